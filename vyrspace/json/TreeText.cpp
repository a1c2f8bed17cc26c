/*
 * Moves a text too long for the inline bytes into a TreeArena block that the TreeText then owns.
 */
#include "vyrspace/json/TreeText.h"

#include <stdexcept>

namespace VyrSpace {

void TreeText::PutLong(const char* text, size_t size) {
    if constexpr (sizeof(size_t) > SIZE_BYTES)
        if (size >> (8 * SIZE_BYTES)) throw std::length_error("TreeText: text too long");
    char* data = static_cast<char*>(TreeArena::Allocate(size));
    std::memcpy(data, text, size);
    std::memcpy(_bytes, &data, sizeof data);
    uint64_t rest = size;
    // Lowest byte first, the order LongSize expects: size 300 is stored as 44, 1 and five zeros.
    for (unsigned i = 0; i < SIZE_BYTES; ++i, rest >>= 8) _bytes[8 + i] = static_cast<unsigned char>(rest);
    _bytes[TAG] = LONG;
}

}  // namespace VyrSpace
