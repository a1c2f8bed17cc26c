#pragma once
// A block of bytes that lives inside its owner up to INLINE bytes and on the heap past
// that. Records keep many small packed tables (a skill's ratings, a roll's pieces): most
// fit inline, so a loaded record takes fewer and smaller heap blocks, and frees faster.
// Also the variable-length numbers those tables use for their lengths.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace NoctavisTools {

template <size_t INLINE>
class PackedBytes {
    static_assert(INLINE >= sizeof(char*) + sizeof(size_t), "the heap pointer and capacity live in the inline room");

public:
    PackedBytes() = default;
    PackedBytes(const PackedBytes& other) { Splice(0, 0, other.View()); }
    PackedBytes(PackedBytes&& other) noexcept { TakeFrom(other); }
    PackedBytes& operator=(const PackedBytes& other) {
        if (this != &other) Splice(0, size(), other.View());
        return *this;
    }
    PackedBytes& operator=(PackedBytes&& other) noexcept {
        if (this != &other) {
            Release();
            TakeFrom(other);
        }
        return *this;
    }
    ~PackedBytes() { Release(); }

    size_t size() const { return _size & SIZE_MASK; }
    bool empty() const { return size() == 0; }
    const char* data() const { return OnHeap() ? HeapBytes() : _local; }
    char* data() { return OnHeap() ? HeapBytes() : _local; }
    std::string_view View() const { return {data(), size()}; }

    // Room for this many bytes in all, so the appends that follow do not move the block.
    void Reserve(size_t capacity) {
        if (capacity > Capacity()) MoveTo(capacity);
    }
    // Replaces `removed` bytes at `at` with `inserted` (which may lie in this block); the
    // bytes after them move along. Returns where the inserted bytes now start.
    char* Splice(size_t at, size_t removed, std::string_view inserted) {
        if (IsInside(inserted)) {
            const std::string own(inserted);
            return Splice(at, removed, own);
        }
        char* gap = Open(at, removed, inserted.size());
        if (!inserted.empty()) std::memcpy(gap, inserted.data(), inserted.size());
        return gap;
    }
    // Appends `count` zero bytes for the caller to fill; returns where they start.
    char* Grow(size_t count) {
        char* gap = Open(size(), 0, count);
        std::memset(gap, 0, count);
        return gap;
    }
    void Append(std::string_view bytes) { Splice(size(), 0, bytes); }
    // Back to no bytes, held inline.
    void Clear() {
        Release();
        _size = 0;
    }

    friend bool operator==(const PackedBytes& a, const PackedBytes& b) { return a.View() == b.View(); }

    // Lengths below 128 take one byte, as nearly every key and text of a record does.
    static size_t LengthSize(size_t length) {
        size_t bytes = 1;
        for (; length >= 0x80; length >>= 7) ++bytes;
        return bytes;
    }
    static void PutLength(std::string& out, size_t length) {
        for (; length >= 0x80; length >>= 7) out.push_back(static_cast<char>((length & 0x7F) | 0x80));
        out.push_back(static_cast<char>(length));
    }
    // The length stored at `at`; `at` moves past it.
    static size_t ReadLength(const char* bytes, size_t& at) {
        size_t length = 0;
        for (unsigned shift = 0;; shift += 7) {
            const auto byte = static_cast<unsigned char>(bytes[at++]);
            length |= static_cast<size_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80)) return length;
        }
    }
    // Whether the text lies in these bytes (and so moves when they grow).
    bool IsInside(std::string_view text) const {
        const char* bytes = data();
        return !text.empty() && std::less_equal<>()(bytes, text.data()) && std::less<>()(text.data(), bytes + size());
    }

private:
    static constexpr uint32_t ON_HEAP = 0x80000000u;
    static constexpr uint32_t SIZE_MASK = ON_HEAP - 1;

    bool OnHeap() const { return (_size & ON_HEAP) != 0; }
    // On the heap, the inline room holds the block's address and its capacity.
    char* HeapBytes() const {
        char* bytes = nullptr;
        std::memcpy(&bytes, _local, sizeof bytes);
        return bytes;
    }
    size_t Capacity() const {
        if (!OnHeap()) return INLINE;
        size_t capacity = 0;
        std::memcpy(&capacity, _local + sizeof(char*), sizeof capacity);
        return capacity;
    }
    void SetSize(size_t size) { _size = static_cast<uint32_t>(size) | (_size & ON_HEAP); }
    // Makes `removed` bytes at `at` into `count` bytes, the rest moved along; returns them.
    char* Open(size_t at, size_t removed, size_t count) {
        const size_t old = size();
        const size_t grown = old - removed + count;
        if (grown > SIZE_MASK) throw std::length_error("packed table too large");
        if (grown > Capacity()) MoveTo(std::max(grown, Capacity() + Capacity() / 2));
        char* bytes = data();
        std::memmove(bytes + at + count, bytes + at + removed, old - at - removed);
        SetSize(grown);
        return bytes + at;
    }
    void MoveTo(size_t capacity) {
        char* bytes = new char[capacity];
        const size_t used = size();
        std::memcpy(bytes, data(), used);
        Release();
        std::memcpy(_local, &bytes, sizeof bytes);
        std::memcpy(_local + sizeof(char*), &capacity, sizeof capacity);
        _size = static_cast<uint32_t>(used) | ON_HEAP;
    }
    void Release() {
        if (OnHeap()) delete[] HeapBytes();
        _size &= SIZE_MASK;
    }
    void TakeFrom(PackedBytes& other) {
        _size = other._size;
        std::memcpy(_local, other._local, INLINE);
        other._size = 0;
    }

    uint32_t _size = 0;  // the top bit is set while the bytes live on the heap
    alignas(int32_t) char _local[INLINE] = {};
};

}  // namespace NoctavisTools
