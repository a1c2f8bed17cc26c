#pragma once
// A string-keyed map that keeps insertion order, as the records and the store need:
// the files keep the order of their entries and lists show records in loading order.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/data/DictionaryKey.h"

namespace NoctavisTools {

template <class V>
class OrderedDictionary {
public:
    using Entry = std::pair<DictionaryKey, V>;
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
        _entries.emplace_back(DictionaryKey(key), std::move(value));
        if (_index) _index->emplace(_entries.back().first, _entries.size() - 1);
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

    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };

    size_t IndexOf(std::string_view key) const {
        if (!_index) {
            for (size_t i = 0; i < _entries.size(); ++i)
                if (_entries[i].first == key) return i;
            return _entries.size();
        }
        const auto it = _index->find(key);
        return it == _index->end() ? _entries.size() : it->second;
    }
    void RebuildIndex() {
        _index.reset();
        if (_entries.size() <= LINEAR_LIMIT) return;
        _index = std::make_unique<Index>();
        _index->reserve(_entries.size());
        for (size_t i = 0; i < _entries.size(); ++i) _index->emplace(_entries[i].first, i);
    }

    using Index = std::unordered_map<DictionaryKey, size_t, KeyHash, std::equal_to<>>;

    std::vector<Entry> _entries;
    std::unique_ptr<Index> _index;  // null while small
};

}  // namespace NoctavisTools
