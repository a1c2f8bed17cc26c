/*
 * Copies, assigns, frees and compares tagged values, and keeps the insertion-ordered dictionary
 * whose entries hold further values. The kind tag says which union member is alive, so a replaced
 * value releases its old member before a new one is constructed. Dictionary entries lie in one
 * block; few keys are found by a scan, more through a slot table that names entries by position.
 * Whatever shifts positions must therefore drop or rebuild that table. A tree marked as whole goes
 * back to its arena in one step, and mutable access clears the mark.
 */
#include "vyrspace/json/Value.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <stdexcept>
#include <utility>

namespace VyrSpace {

// What a parse moves and touches: a value and a dictionary entry stay small.
static_assert(sizeof(Value) <= 32 && sizeof(Dictionary::Entry) <= 48);

namespace {

// Keys are short: a word at a time (the last word overlapping), then mixed so
// that the low bits, which pick the slot, depend on every byte.
size_t HashKey(std::string_view key) noexcept {
    constexpr uint64_t K = 0x9E3779B97F4A7C15ull;
    const char* d = key.data();
    size_t n = key.size();
    // The length goes in first: "a" and "a" followed by a zero byte pack into the same word below
    // and differ only here.
    uint64_t h = n * K;
    auto word = [](const char* at) {
        uint64_t w;
        std::memcpy(&w, at, 8);
        return w;
    };
    if (n >= 8) {
        // For 11 bytes this takes bytes 0 to 7, then the line after takes bytes 3 to 10. The
        // overlap needs a key of at least 8 bytes, or it would read before its start.
        for (; n > 8; d += 8, n -= 8) h = (h ^ word(d)) * K;
        h = (h ^ word(d + n - 8)) * K;
    } else {
        uint64_t w = 0;
        // Without the unsigned cast, a byte of 0x80 or more could be sign-extended over the bytes
        // above it.
        for (size_t i = 0; i < n; ++i) w |= uint64_t{static_cast<unsigned char>(d[i])} << (8 * i);
        h = (h ^ w) * K;
    }
    // Multiplying carries bits only upwards, so the high half is folded down before and after the
    // last product.
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    return static_cast<size_t>(h ^ (h >> 32));
}

// Most keys differ in length or first letter: look there before comparing all.
bool SameKey(const TreeText& a, std::string_view b) noexcept {
    const size_t size = a.size();
    if (size != b.size()) return false;
    const char* data = a.data();
    // The size test comes first because an empty text has no first letter to read.
    return size == 0 || (data[0] == b[0] && std::memcmp(data, b.data(), size) == 0);
}

// One of 64 bits picked by a key's length and last letter: keys whose bits
// differ are different keys.
uint64_t KeyBit(std::string_view key) noexcept {
    // For "id" this is 2 * 7 + 100 = 114, and 114 & 63 picks bit 50. Equal bits prove nothing;
    // they only mean that the keys must be compared.
    return uint64_t{1} << ((key.size() * 7 + (key.empty() ? 0 : static_cast<unsigned char>(key.back()))) & 63);
}

// Whether the entries' keys all have different bits, so none repeats.
bool DistinctBits(const Dictionary::Entry* first, const Dictionary::Entry* last) noexcept {
    uint64_t seen = 0;
    for (const Dictionary::Entry* e = first; e != last; ++e) {
        const uint64_t bit = KeyBit(e->key);
        // May also say false for keys that differ but share a bit; the caller then takes a slower
        // path with the same result.
        if (seen & bit) return false;
        seen |= bit;
    }
    return true;
}

[[noreturn]] void WrongKind(const char* wanted) { throw std::logic_error(std::string("Value is not ") + wanted); }

}  // namespace


Value Value::Enum(std::string_view memberName) {
    Value v(memberName);
    // Text and enum names share the TreeText member, so changing the tag is enough, and copying
    // and releasing treat both alike.
    v._kind = Kind::Enum;
    return v;
}

Value::Value(const Value& other) { CopyFrom(other); }

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // A copy that throws also leaves this value as it was, since nothing has been released
        // yet.
        Value copy(other);  // copy first: other may live inside this value
        Release();
        MoveFrom(std::move(copy));
    }
    return *this;
}

// Move assignment comes here when this value holds a text, list or dictionary. MoveFrom constructs
// over the union without destroying what is there, so Release has to run before it.
Value& Value::AssignOwned(Value&& other) noexcept {
    if (this != &other) {
        Value taken(std::move(other));  // other may live inside this value
        Release();
        MoveFrom(std::move(taken));
    }
    return *this;
}

// Leaves a null value behind, so that a later destructor finds nothing to free. For a whole tree
// the root's storage block is what identifies the arena, and the member destructors are skipped.
void Value::Release() noexcept {
    if (_whole) {
        TreeArena::FreeWhole(StorageBlock());
        _whole = false;
        _kind = Kind::Null;
        _u.i64 = 0;
        return;
    }
    switch (_kind) {
    case Kind::String:
    case Kind::Enum: _u.s.~TreeText(); break;
    case Kind::Array: _u.list.~List(); break;
    case Kind::Object: _u.dic.~Dictionary(); break;
    default: break;
    }
    _kind = Kind::Null;
    _u.i64 = 0;
}

// Expects a value that owns nothing, since it constructs straight into the union. The whole mark
// is not taken over: a copy has storage of its own and is released value by value.
void Value::CopyFrom(const Value& other) {
    switch (other._kind) {
    case Kind::String:
    case Kind::Enum: new (&_u.s) TreeText(other._u.s); break;
    case Kind::Array: new (&_u.list) List(other._u.list); break;
    case Kind::Object: new (&_u.dic) Dictionary(other._u.dic); break;
    // Every scalar fits in the first 8 bytes of the union, so one word carries whichever is set.
    default: _u.u64 = other._u.u64; break;
    }
    _kind = other._kind;
}

// In these accessors the constant after the comma just gives the expression its type; WrongKind
// throws before it could be returned.
bool Value::AsBool() const { return IsBool() ? _u.b : (WrongKind("a boolean"), false); }
int32_t Value::AsInt32() const { return IsInt32() ? _u.i32 : (WrongKind("a 32-bit integer"), 0); }
int64_t Value::AsInt64() const { return IsInt64() ? _u.i64 : (WrongKind("a 64-bit integer"), 0); }
uint64_t Value::AsUInt64() const { return IsUInt64() ? _u.u64 : (WrongKind("an unsigned integer"), 0); }
float Value::AsFloat() const { return IsFloat() ? _u.f : (WrongKind("a float"), 0.f); }
double Value::AsDouble() const { return IsDouble() ? _u.d : (WrongKind("a double"), 0.0); }
char16_t Value::AsChar() const { return IsChar() ? _u.c : (WrongKind("a character"), u'\0'); }

// The result is a view that owns nothing: it must not be used after this value is changed or
// destroyed.
std::string_view Value::AsString() const {
    if (!IsString() && !IsEnum()) WrongKind("a string");
    return _u.s;
}

List& Value::AsList() {
    if (!IsList()) WrongKind("a list");
    // The caller may now put in storage that is not the arena's, so the tree can no longer be
    // freed as one. A non-const value picks this overload even for reading, and loses the mark
    // then too.
    _whole = false;
    return _u.list;
}
const List& Value::AsList() const {
    if (!IsList()) WrongKind("a list");
    return _u.list;
}
Dictionary& Value::AsDictionary() {
    if (!IsDictionary()) WrongKind("a dictionary");
    _whole = false;
    return _u.dic;
}
const Dictionary& Value::AsDictionary() const {
    if (!IsDictionary()) WrongKind("a dictionary");
    return _u.dic;
}

bool operator==(const Value& a, const Value& b) {
    // Kinds are not converted: an Int32 5 differs from an Int64 5, and a string "Red" from an enum
    // member "Red".
    if (a._kind != b._kind) return false;
    switch (a._kind) {
    case Value::Kind::Null: return true;
    case Value::Kind::Bool: return a._u.b == b._u.b;
    case Value::Kind::Int32: return a._u.i32 == b._u.i32;
    case Value::Kind::Int64: return a._u.i64 == b._u.i64;
    case Value::Kind::UInt64: return a._u.u64 == b._u.u64;
    case Value::Kind::Float: return a._u.f == b._u.f;
    case Value::Kind::Double: return a._u.d == b._u.d;
    case Value::Kind::Char: return a._u.c == b._u.c;
    case Value::Kind::String:
    case Value::Kind::Enum: return a._u.s == b._u.s;
    case Value::Kind::Array: return a._u.list == b._u.list;
    case Value::Kind::Object: return a._u.dic == b._u.dic;
    }
    return false;
}

// ---- Dictionary ----


// Delegating, so that the entries copied so far are freed if a copy throws.
Dictionary::Dictionary(const Dictionary& other) : Dictionary() {
    Reserve(other._size);
    for (const Entry& entry : other) std::construct_at(_entries + _size++, entry);
    // The table holds positions rather than pointers, but it is built afresh from the copied
    // entries instead of being copied.
    if (other._slots) RebuildIndex();
}

Dictionary& Dictionary::operator=(const Dictionary& other) {
    if (this != &other) {
        // If the copy throws, this dictionary is still untouched.
        Dictionary copy(other);
        *this = std::move(copy);
    }
    return *this;
}

bool operator==(const Dictionary& a, const Dictionary& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

void Dictionary::Reserve(size_t n) {
    if (n > _capacity) Grow(n);
}

const Dictionary::Entry& Dictionary::EntryAt(size_t i) const {
    if (i >= _size) throw std::out_of_range("Dictionary::EntryAt: no entry " + std::to_string(i));
    return _entries[i];
}

// Hands out the value but not the key: a key changed in place would no longer match its slot in
// the index.
Value& Dictionary::ValueAt(size_t i) {
    if (i >= _size) throw std::out_of_range("Dictionary::ValueAt: no entry " + std::to_string(i));
    return _entries[i].value;
}

// Needs a capacity of at least _size. Pointers and references to entries end here, while the index
// stays valid because it holds positions.
void Dictionary::Grow(size_t capacity) {
    // Sizes and slots are 32 bits wide, and a slot holds the position plus 1, which still fits at
    // this limit.
    if (capacity > UINT32_MAX) throw std::length_error("Dictionary: too many entries");
    auto* entries = static_cast<Entry*>(TreeArena::Allocate(capacity * sizeof(Entry)));
    for (uint32_t i = 0; i < _size; ++i) {  // moving an entry cannot throw
        std::construct_at(entries + i, std::move(_entries[i]));
        std::destroy_at(_entries + i);
    }
    TreeArena::Free(_entries);
    _entries = entries;
    _capacity = static_cast<uint32_t>(capacity);
}

// Checks for no duplicate and leaves the index to the caller. The entry must not lie in this
// dictionary's own block, since Grow would destroy it before it is moved. Capacity goes 0, 4, 8,
// 16 and so on.
inline Dictionary::Entry& Dictionary::Append(Entry&& entry) {
    if (_size == _capacity) [[unlikely]]
        Grow(std::max<size_t>(4, size_t{_capacity} * 2));
    return *std::construct_at(_entries + _size++, std::move(entry));
}

// Needs i below _size. With 4 entries and i = 1, entry 1 is destroyed, 2 moves to 1 and 3 to 2, so
// the order holds. The index is stale afterwards, and Remove sees to that.
void Dictionary::Erase(size_t i) noexcept {
    for (std::destroy_at(_entries + i); i + 1 < _size; ++i) {  // each entry moves into the place before it
        std::construct_at(_entries + i, std::move(_entries[i + 1]));
        std::destroy_at(_entries + i + 1);
    }
    --_size;
}

void Dictionary::Destroy() noexcept {
    Clear();
    TreeArena::Free(std::exchange(_entries, nullptr));
    _capacity = 0;
}

Dictionary::Dictionary(std::initializer_list<Entry> entries) : Dictionary() {
    Reserve(entries.size());
    // Set makes a repeated key keep its first place and take the last value: a=1, b=2, a=3 gives
    // a=3, b=2.
    for (const auto& entry : entries) Set(entry.key, entry.value);
}

// The reference lasts until the block grows or an entry is removed.
Value& Dictionary::operator[](std::string_view key) {
    size_t i = IndexOf(key);
    if (i < _size) return _entries[i].value;
    return Set(TreeText(key), Value());
}

Value& Dictionary::Set(TreeText key, Value value) {
    // The search has to come before the key is moved away.
    size_t i = IndexOf(key);
    if (i < _size) {
        _entries[i].value = std::move(value);
        return _entries[i].value;
    }
    Append({std::move(key), std::move(value)});
    // The new entry is already in the block, as both index methods read its key from there. The
    // first 8 keys are scanned; the ninth builds the table.
    if (_slots)
        AddToIndex(_size - 1);
    else if (_size > LINEAR_LIMIT)
        RebuildIndex();
    return _entries[_size - 1].value;
}

// Takes one of three ways: a bulk move for a few keys with distinct bits, a bulk move for many
// keys proved distinct by the index, or entry by entry. Both bulk moves need an empty dictionary,
// because they compare the new keys only with each other.
void Dictionary::SetAll(Entry* first, Entry* last) {
    const size_t count = static_cast<size_t>(last - first);
    auto moveAllIn = [&] {
        Reserve(count);
        for (Entry* e = first; e != last; ++e) std::construct_at(_entries + _size++, std::move(*e));
    };
    if (_size == 0 && count <= LINEAR_LIMIT && DistinctBits(first, last)) {
        moveAllIn();  // no name can repeat
        return;
    }
    // Many entries are indexed where they lie, before they move in: as long as
    // no name repeats, their places there are their places here.
    auto indexWithoutRepeats = [&] {
        // Nothing has moved in yet, so this gives an empty table sized for what is coming: 9
        // entries ask for 36 slots and get 64.
        RebuildIndex(count);
        const size_t mask = _slots[0] - 1;
        for (const Entry* e = first; e != last; ++e) {
            size_t s = HashKey(e->key) & mask;
            for (;; s = (s + 1) & mask) {
                const uint32_t slot = _slots[s + 1];
                if (slot == 0) break;
                if (SameKey(first[slot - 1].key, e->key)) {
                    // The table refers to entries that are not here yet, so it must go before the
                    // fallback looks up anything. The entries themselves have not been moved.
                    _slots.reset();
                    return false;
                }
            }
            _slots[s + 1] = static_cast<uint32_t>(e - first + 1);
        }
        return true;
    };
    if (_size == 0 && count > LINEAR_LIMIT && indexWithoutRepeats()) {
        moveAllIn();
        return;
    }
    // Else entry by entry. While the keys are few and scanned, a key whose
    // bit was never seen is new without a scan.
    Reserve(_size + count);
    uint64_t seen = 0;
    // The bits seen cover just the keys of this call, so they can rule out a repeat only if the
    // dictionary began empty.
    bool filtering = _size == 0;
    for (Entry* e = first; e != last; ++e) {
        const std::string_view key = e->key;
        const uint64_t bit = KeyBit(key);
        bool known = !filtering || _slots || (seen & bit) != 0;
        seen |= bit;
        size_t i = known ? IndexOf(key) : _size;
        if (i < _size) {
            _entries[i].value = std::move(e->value);
            continue;
        }
        Append(std::move(*e));
        if (_slots)
            AddToIndex(_size - 1);
        else if (_size > LINEAR_LIMIT)
            RebuildIndex();
    }
}

const Value* Dictionary::Find(std::string_view key) const noexcept {
    size_t i = IndexOf(key);
    return i < _size ? &_entries[i].value : nullptr;
}

Value* Dictionary::Find(std::string_view key) noexcept {
    size_t i = IndexOf(key);
    return i < _size ? &_entries[i].value : nullptr;
}

bool Dictionary::Remove(std::string_view key) {
    size_t i = IndexOf(key);
    if (i >= _size) return false;
    Erase(i);
    // Later entries have moved down by one, so their slots name the wrong places. Going from 9
    // keys to 8 returns to scanning.
    _slots.reset();
    if (_size > LINEAR_LIMIT) RebuildIndex();
    return true;
}

void Dictionary::Clear() noexcept {
    std::destroy(_entries, _entries + _size);
    _size = 0;
    // Slots left behind would lead a lookup to destroyed entries. The block itself stays for
    // reuse.
    _slots.reset();
}

size_t Dictionary::IndexOf(std::string_view key) const noexcept {
    if (!_slots) {
        for (size_t i = 0; i < _size; ++i)
            if (SameKey(_entries[i].key, key)) return i;
        return _size;
    }
    size_t mask = _slots[0] - 1;
    // Ends because the table is at most half full, so a probe always meets a free slot.
    for (size_t s = HashKey(key) & mask;; s = (s + 1) & mask) {
        uint32_t slot = _slots[s + 1];
        if (slot == 0) return _size;
        if (SameKey(_entries[slot - 1].key, key)) return slot - 1;
    }
}

void Dictionary::AddToIndex(size_t entry) {
    // _size already counts the new entry, and the rebuild indexes it too. With 64 slots the 33rd
    // entry triggers it, and 33 * 4 = 132 leads to 256 slots.
    if (size_t{_size} * 2 > _slots[0]) {
        RebuildIndex();
        return;
    }
    size_t mask = _slots[0] - 1;
    size_t s = HashKey(_entries[entry].key) & mask;
    while (_slots[s + 1] != 0) s = (s + 1) & mask;
    _slots[s + 1] = static_cast<uint32_t>(entry + 1);
}

void Dictionary::RebuildIndex(size_t expected) {
    // Starting at 32 and doubling keeps the count a power of two, which the mask needs.
    size_t capacity = 32;
    while (capacity < std::max<size_t>(_size, expected) * 4) capacity *= 2;
    _slots.reset(static_cast<uint32_t*>(TreeArena::Allocate((capacity + 1) * sizeof(uint32_t))));
    std::memset(_slots.get(), 0, (capacity + 1) * sizeof(uint32_t));
    _slots[0] = static_cast<uint32_t>(capacity);
    size_t mask = capacity - 1;
    // No keys are compared, since the entries already hold each key once.
    for (size_t i = 0; i < _size; ++i) {
        size_t s = HashKey(_entries[i].key) & mask;
        while (_slots[s + 1] != 0) s = (s + 1) & mask;
        _slots[s + 1] = static_cast<uint32_t>(i + 1);
    }
}

}  // namespace VyrSpace
