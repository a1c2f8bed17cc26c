#pragma once
// Key to rating in insertion order, as a sheet's attributes, disciplines, advantages and
// each skill hold them. The entries are packed in one block: a skill's {"Main": n} with a
// specialty fits inside the table itself, a whole attribute table takes one heap block.
// Pointers and references to ratings last until the table next changes its entries.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "app/data/PackedBytes.h"

namespace NoctavisTools {

class Ratings {
public:
    struct Entry {
        std::string_view first;  // the key
        int32_t& second;         // its rating
    };
    struct ConstEntry {
        std::string_view first;
        const int32_t& second;
    };

    template <class E, class Byte>
    class Iterator {
    public:
        Iterator(Byte* bytes, size_t at) : _bytes(bytes), _at(at) {}
        const E& operator*() const {
            _entry.emplace(Read(_bytes, _at));
            return *_entry;
        }
        const E* operator->() const { return &**this; }
        Iterator& operator++() {
            _at = Next(_bytes, _at);
            return *this;
        }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        static E Read(Byte* bytes, size_t at) {
            size_t key = at + sizeof(int32_t);
            const size_t length = Bytes::ReadLength(bytes, key);
            using Rating = std::remove_reference_t<decltype(std::declval<E&>().second)>;
            return E{std::string_view(bytes + key, length), *reinterpret_cast<Rating*>(bytes + at)};
        }
        Byte* _bytes;
        size_t _at;
        mutable std::optional<E> _entry;  // what the last dereference gave
    };
    using iterator = Iterator<Entry, char>;
    using const_iterator = Iterator<ConstEntry, const char>;

    // nullptr when absent.
    int32_t* Find(std::string_view key);
    const int32_t* Find(std::string_view key) const { return const_cast<Ratings*>(this)->Find(key); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Stores the rating under key; an existing key keeps its place and takes the new rating.
    int32_t& Set(std::string_view key, int32_t rating);
    // Adds an entry whose key is known to be absent, without looking: for keys taken from
    // one VyrSpace::Dictionary, which holds each key once.
    int32_t& Append(std::string_view key, int32_t rating);
    bool Remove(std::string_view key);
    void Clear() { _bytes.Clear(); }

    // The room an entry with a key of this length takes; reserving the sum for the entries
    // to come lets them be added without moving the table.
    static size_t EntrySize(size_t keyLength);
    void Reserve(size_t bytes) { _bytes.Reserve(bytes); }

    size_t size() const;
    bool empty() const { return _bytes.empty(); }
    iterator begin() { return {_bytes.data(), 0}; }
    iterator end() { return {_bytes.data(), _bytes.size()}; }
    const_iterator begin() const { return {_bytes.data(), 0}; }
    const_iterator end() const { return {_bytes.data(), _bytes.size()}; }

private:
    using Bytes = PackedBytes<20>;
    // Where the entry after the one at `at` starts.
    static size_t Next(const char* bytes, size_t at);

    // Per entry, each starting 4-aligned: the rating, the key's length, the key, padding.
    Bytes _bytes;
};

}  // namespace NoctavisTools
