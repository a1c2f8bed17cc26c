#pragma once
// The text of a dictionary key or of a string value, in 16 bytes. Up to 15
// bytes sit inside it; a longer text is a TreeArena block, so the texts of a
// parsed tree come from its arena (no heap call each, none to free when the
// tree goes), and those the program makes come from the heap.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "vyrspace/json/TreeArena.h"

namespace VyrSpace {

class TreeText {
public:
    static constexpr size_t INLINE_LIMIT = 15;

    TreeText() noexcept { _bytes[TAG] = 0; }
    TreeText(std::string_view text) {
        if (text.size() <= INLINE_LIMIT)
            PutInline(text.data(), text.size());
        else
            PutLong(text.data(), text.size());
    }
    TreeText(const char* text) : TreeText(std::string_view(text ? text : "")) {}
    TreeText(const std::string& text) : TreeText(std::string_view(text)) {}
    TreeText(const TreeText& other) : TreeText(other.view()) {}
    TreeText(TreeText&& other) noexcept {
        std::memcpy(_bytes, other._bytes, sizeof _bytes);
        other._bytes[TAG] = 0;
    }
    TreeText& operator=(const TreeText& other) {
        if (this != &other) assign(other.data(), other.size());
        return *this;
    }
    TreeText& operator=(TreeText&& other) noexcept {
        if (this != &other) {
            Release();
            std::memcpy(_bytes, other._bytes, sizeof _bytes);
            other._bytes[TAG] = 0;
        }
        return *this;
    }
    ~TreeText() { Release(); }

    // `text` may lie inside this text.
    void assign(const char* text, size_t size) {
        if (IsInline() && size <= INLINE_LIMIT) {
            PutInline(text, size);
            return;
        }
        TreeText fresh(std::string_view(text, size));
        *this = std::move(fresh);
    }

    // As assign, for a text that lies in a buffer readable up to `readable`
    // (not this text): a short one is taken as sixteen bytes at once where the
    // buffer allows, the bytes past its end unused.
    void AssignWithin(const char* text, size_t size, const char* readable) {
        if (IsInline() && size <= INLINE_LIMIT && readable - text >= static_cast<ptrdiff_t>(sizeof _bytes)) {
            std::memcpy(_bytes, text, sizeof _bytes);
            _bytes[TAG] = static_cast<unsigned char>(size);
            return;
        }
        assign(text, size);
    }

    bool IsInline() const noexcept { return !(_bytes[TAG] & LONG); }
    const char* data() const noexcept { return IsInline() ? reinterpret_cast<const char*>(_bytes) : LongData(); }
    size_t size() const noexcept { return IsInline() ? _bytes[TAG] : LongSize(); }
    bool empty() const noexcept { return size() == 0; }
    std::string_view view() const noexcept { return IsInline() ? std::string_view(reinterpret_cast<const char*>(_bytes), _bytes[TAG]) : std::string_view(LongData(), LongSize()); }
    operator std::string_view() const noexcept { return view(); }

    friend bool operator==(const TreeText& a, std::string_view b) noexcept { return a.view() == b; }

private:
    static constexpr size_t TAG = 15;  // the inline length, or LONG
    static constexpr unsigned char LONG = 0x80;
    static constexpr unsigned SIZE_BYTES = 7;  // a long text's size, after its address

    // Most texts are short: copied in at most two overlapping loads and stores,
    // all loads first, so that the text may overlap this one.
    void PutInline(const char* text, size_t size) noexcept {
        auto copy = [&](auto word) {
            decltype(word) head, tail;
            std::memcpy(&head, text, sizeof word);
            std::memcpy(&tail, text + size - sizeof word, sizeof word);
            std::memcpy(_bytes, &head, sizeof word);
            std::memcpy(_bytes + size - sizeof word, &tail, sizeof word);
        };
        if (size >= 8)
            copy(uint64_t{});
        else if (size >= 4)
            copy(uint32_t{});
        else if (size > 0) {
            const unsigned char first = static_cast<unsigned char>(text[0]), middle = static_cast<unsigned char>(text[size / 2]),
                                last = static_cast<unsigned char>(text[size - 1]);
            _bytes[0] = first;
            _bytes[size / 2] = middle;
            _bytes[size - 1] = last;
        }
        _bytes[TAG] = static_cast<unsigned char>(size);
    }
    void PutLong(const char* text, size_t size);
    void Release() noexcept {
        if (!IsInline()) TreeArena::Free(const_cast<char*>(LongData()));
    }
    const char* LongData() const noexcept {
        const char* data;
        std::memcpy(&data, _bytes, sizeof data);
        return data;
    }
    size_t LongSize() const noexcept {
        uint64_t size = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&size, _bytes + 8, 8);
            return static_cast<size_t>(size & ((uint64_t{1} << (8 * SIZE_BYTES)) - 1));
        } else {
            for (unsigned i = SIZE_BYTES; i-- > 0;) size = size << 8 | _bytes[8 + i];
            return static_cast<size_t>(size);
        }
    }

    static_assert(sizeof(char*) <= 8, "a long text's address fits before its size");
    alignas(8) unsigned char _bytes[16];
};

}  // namespace VyrSpace
