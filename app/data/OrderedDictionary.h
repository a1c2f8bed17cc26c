#pragma once
// A string-keyed map that keeps insertion order, as the records and the store need:
// the files keep the order of their entries and lists show records in loading order.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/data/DictionaryKey.h"

namespace NoctavisTools {

template <class V, class Key = DictionaryKey>
class OrderedDictionary {
public:
    using Entry = std::pair<Key, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedDictionary() = default;
    OrderedDictionary(const OrderedDictionary& other) : _entries(other._entries) { RebuildIndex(); }
    OrderedDictionary(OrderedDictionary&&) noexcept = default;
    OrderedDictionary& operator=(const OrderedDictionary& other) {
        if (this != &other) {
            _entries = other._entries;
            RebuildIndex();
        }
        return *this;
    }
    OrderedDictionary& operator=(OrderedDictionary&&) noexcept = default;

    // Stores value under key; an existing key keeps its place and takes the new value.
    V& Set(std::string_view key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        return Append(key, std::move(value));
    }
    // Adds an entry whose key is known to be absent, without looking: for keys taken
    // from one VyrSpace::Dictionary, which holds each key once.
    V& Append(std::string_view key, V value) {
        _entries.emplace_back(Key(key), std::move(value));
        if (_index && 2 * _entries.size() <= Buckets()) Insert(_entries.size() - 1);
        else if (_entries.size() > LINEAR_LIMIT) RebuildIndex();
        return _entries.back().second;
    }
    // nullptr when absent.
    V* Find(std::string_view key) {
        const size_t at = IndexOf(key);
        return at == _entries.size() ? nullptr : &_entries[at].second;
    }
    const V* Find(std::string_view key) const { return const_cast<OrderedDictionary*>(this)->Find(key); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    bool Remove(std::string_view key) {
        const size_t at = IndexOf(key);
        if (at == _entries.size()) return false;
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(at));
        RebuildIndex();
        return true;
    }
    void Clear() {
        _entries.clear();
        _index.reset();
    }
    void Reserve(size_t n) { _entries.reserve(n); }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

private:
    // Records hold many small dictionaries (the skills, one per skill): up to this size a
    // scan is cheaper than building and keeping a hash index, and a small one keeps only
    // the pointer to an index it does not have.
    static constexpr size_t LINEAR_LIMIT = 32;

    // The index is open addressing over entry positions, in one block whatever the number
    // of entries: [0] holds the bucket count (a power of two, at least twice the entries),
    // each bucket an entry's position + 1, or 0 when empty.
    size_t Buckets() const { return _index ? _index[0] : 0; }
    static size_t HashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }

    size_t IndexOf(std::string_view key) const {
        if (!_index) {
            for (size_t i = 0; i < _entries.size(); ++i)
                if (_entries[i].first == key) return i;
            return _entries.size();
        }
        const size_t mask = Buckets() - 1;
        for (size_t bucket = HashOf(key) & mask;; bucket = (bucket + 1) & mask) {
            const size_t slot = _index[1 + bucket];
            if (slot == 0) return _entries.size();
            if (_entries[slot - 1].first == key) return slot - 1;
        }
    }
    void Insert(size_t at) {
        const size_t mask = Buckets() - 1;
        size_t bucket = HashOf(_entries[at].first) & mask;
        while (_index[1 + bucket] != 0) bucket = (bucket + 1) & mask;
        _index[1 + bucket] = at + 1;
    }
    void RebuildIndex() {
        _index.reset();
        if (_entries.size() <= LINEAR_LIMIT) return;
        size_t buckets = 64;
        while (buckets < 2 * _entries.capacity()) buckets *= 2;
        _index = std::make_unique<size_t[]>(1 + buckets);  // zeroed: every bucket empty
        _index[0] = buckets;
        for (size_t i = 0; i < _entries.size(); ++i) Insert(i);
    }

    std::vector<Entry> _entries;
    std::unique_ptr<size_t[]> _index;  // null while small
};

}  // namespace NoctavisTools
