/*
 * Keeps ratings by key in one packed block of bytes. An entry is a 4-byte rating, the key's
 * length, the key and padding, and entries stand in the order they were appended. Lookups walk
 * them from the start. Appending or removing can move entries, so a pointer or reference to a
 * rating must not be kept across such a change.
 */
#include "app/data/Ratings.h"

#include <cstring>
#include <string>

namespace NoctavisTools {

size_t Ratings::EntrySize(size_t keyLength) {
    const size_t size = sizeof(int32_t) + Bytes::LengthSize(keyLength) + keyLength;
    // Rounded up to a multiple of 4 to keep the next rating aligned: an 8-byte key needs 4 + 1 + 8
    // = 13 bytes and takes 16.
    return (size + alignof(int32_t) - 1) & ~(alignof(int32_t) - 1);
}

size_t Ratings::Next(const char* bytes, size_t at) {
    size_t key = at + sizeof(int32_t);
    const size_t length = Bytes::ReadLength(bytes, key);
    return at + EntrySize(length);
}

int32_t* Ratings::Find(std::string_view key) {
    for (auto& [entryKey, rating] : *this)
        if (entryKey == key) return &rating;
    return nullptr;
}

int32_t& Ratings::Set(std::string_view key, int32_t rating) {
    if (int32_t* existing = Find(key)) return *existing = rating;
    return Append(key, rating);
}

// Does not look for an existing entry; Set does that first.
int32_t& Ratings::Append(std::string_view key, int32_t rating) {
    // A key read from this table would move as the table grows.
    if (_bytes.IsInside(key)) return Append(std::string(key), rating);
    // Grow's zeros also fill the padding, so equal entries match byte for byte.
    char* entry = _bytes.Grow(EntrySize(key.size()));
    std::string length;
    Bytes::PutLength(length, key.size());
    std::memcpy(entry + sizeof(int32_t), length.data(), length.size());
    std::memcpy(entry + sizeof(int32_t) + length.size(), key.data(), key.size());
    int32_t& stored = *reinterpret_cast<int32_t*>(entry);
    stored = rating;
    return stored;
}

bool Ratings::Remove(std::string_view key) {
    const char* bytes = _bytes.data();
    for (size_t at = 0; at < _bytes.size(); at = Next(bytes, at)) {
        size_t start = at + sizeof(int32_t);
        const size_t length = Bytes::ReadLength(bytes, start);
        if (std::string_view(bytes + start, length) != key) continue;
        _bytes.Splice(at, EntrySize(length), {});
        return true;
    }
    return false;
}

size_t Ratings::size() const {
    size_t count = 0;
    for (size_t at = 0; at < _bytes.size(); at = Next(_bytes.data(), at)) ++count;
    return count;
}

}  // namespace NoctavisTools
