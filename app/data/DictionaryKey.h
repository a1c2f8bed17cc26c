#pragma once
// The key of an OrderedDictionary entry: keys of up to INLINE bytes held inside it, longer
// ones in a heap block of their exact size. A record holds hundreds of keys, where a
// std::string takes 32 bytes: DictionaryKey (16 bytes) fits a skill or an attribute,
// NameKey (24 bytes) most roll names and file names.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace NoctavisTools {

template <size_t INLINE>
class InlineKey {
    static_assert(INLINE >= sizeof(char*) + sizeof(uint32_t) && INLINE < 255, "room for the heap form and a length");

public:
    InlineKey() { _bytes[LENGTH_AT] = 0; }
    InlineKey(std::string_view key) { Assign(key); }
    InlineKey(const std::string& key) : InlineKey(std::string_view(key)) {}
    InlineKey(const char* key) : InlineKey(std::string_view(key)) {}
    InlineKey(const InlineKey& other) { Assign(other.View()); }
    InlineKey(InlineKey&& other) noexcept {
        std::memcpy(_bytes, other._bytes, sizeof _bytes);
        other._bytes[LENGTH_AT] = 0;
    }
    InlineKey& operator=(const InlineKey& other) {
        if (this != &other) {
            InlineKey copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    InlineKey& operator=(InlineKey&& other) noexcept {
        if (this != &other) {
            Release();
            std::memcpy(_bytes, other._bytes, sizeof _bytes);
            other._bytes[LENGTH_AT] = 0;
        }
        return *this;
    }
    ~InlineKey() { Release(); }

    std::string_view View() const {
        if (!OnHeap()) return {_bytes, static_cast<unsigned char>(_bytes[LENGTH_AT])};
        const char* text = nullptr;
        uint32_t size = 0;
        std::memcpy(&text, _bytes, sizeof text);
        std::memcpy(&size, _bytes + sizeof text, sizeof size);
        return {text, size};
    }
    operator std::string_view() const { return View(); }
    std::string str() const { return std::string(View()); }
    size_t size() const { return View().size(); }
    bool empty() const { return View().empty(); }

    friend bool operator==(const InlineKey& a, std::string_view b) { return a.View() == b; }

private:
    static constexpr size_t LENGTH_AT = INLINE;  // the inline length, or ON_HEAP
    static constexpr char ON_HEAP = '\xFF';

    bool OnHeap() const { return _bytes[LENGTH_AT] == ON_HEAP; }
    void Assign(std::string_view key) {
        if (key.size() <= INLINE) {
            std::memcpy(_bytes, key.data(), key.size());
            _bytes[LENGTH_AT] = static_cast<char>(key.size());
            return;
        }
        if (key.size() > UINT32_MAX) throw std::length_error("dictionary key too long");
        char* text = new char[key.size()];
        std::memcpy(text, key.data(), key.size());
        const auto size = static_cast<uint32_t>(key.size());
        std::memcpy(_bytes, &text, sizeof text);
        std::memcpy(_bytes + sizeof text, &size, sizeof size);
        _bytes[LENGTH_AT] = ON_HEAP;
    }
    void Release() {
        if (OnHeap()) delete[] View().data();
        _bytes[LENGTH_AT] = 0;
    }

    alignas(8) char _bytes[INLINE + 1];
};

using DictionaryKey = InlineKey<15>;
using NameKey = InlineKey<23>;

}  // namespace NoctavisTools
