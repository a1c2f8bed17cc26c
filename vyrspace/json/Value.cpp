#include "vyrspace/json/Value.h"

#include <stdexcept>
#include <utility>

namespace VyrSpace {

namespace {

// FNV-1a: keys are short, and this beats the general string hash on them.
size_t HashKey(std::string_view key) noexcept {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
    return static_cast<size_t>(h ^ (h >> 29));
}

[[noreturn]] void WrongKind(const char* wanted) { throw std::logic_error(std::string("Value is not ") + wanted); }

}  // namespace

Value::Value(List list) : _kind(Kind::Array) { _u.list = new List(std::move(list)); }
Value::Value(Dictionary dictionary) : _kind(Kind::Object) { _u.dic = new Dictionary(std::move(dictionary)); }

Value Value::Enum(std::string memberName) {
    Value v(std::move(memberName));
    v._kind = Kind::Enum;
    return v;
}

Value::Value(const Value& other) { CopyFrom(other); }
Value::Value(Value&& other) noexcept { MoveFrom(std::move(other)); }

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        Value copy(other);  // copy first: other may live inside this value
        Release();
        MoveFrom(std::move(copy));
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        Value taken(std::move(other));  // other may live inside this value
        Release();
        MoveFrom(std::move(taken));
    }
    return *this;
}

void Value::Release() noexcept {
    switch (_kind) {
    case Kind::String:
    case Kind::Enum: _u.s.~basic_string(); break;
    case Kind::Array: delete _u.list; break;
    case Kind::Object: delete _u.dic; break;
    default: break;
    }
    _kind = Kind::Null;
    _u.i64 = 0;
}

void Value::CopyFrom(const Value& other) {
    switch (other._kind) {
    case Kind::String:
    case Kind::Enum: new (&_u.s) std::string(other._u.s); break;
    case Kind::Array: _u.list = new List(*other._u.list); break;
    case Kind::Object: _u.dic = new Dictionary(*other._u.dic); break;
    default: _u.u64 = other._u.u64; break;
    }
    _kind = other._kind;
}

void Value::MoveFrom(Value&& other) noexcept {
    if (other._kind == Kind::String || other._kind == Kind::Enum) {
        new (&_u.s) std::string(std::move(other._u.s));
        other._u.s.~basic_string();
    } else {
        _u.u64 = other._u.u64;  // scalars and the list / dictionary pointer
    }
    _kind = other._kind;
    other._kind = Kind::Null;
    other._u.i64 = 0;
}

bool Value::AsBool() const { return IsBool() ? _u.b : (WrongKind("a boolean"), false); }
int32_t Value::AsInt32() const { return IsInt32() ? _u.i32 : (WrongKind("a 32-bit integer"), 0); }
int64_t Value::AsInt64() const { return IsInt64() ? _u.i64 : (WrongKind("a 64-bit integer"), 0); }
uint64_t Value::AsUInt64() const { return IsUInt64() ? _u.u64 : (WrongKind("an unsigned integer"), 0); }
float Value::AsFloat() const { return IsFloat() ? _u.f : (WrongKind("a float"), 0.f); }
double Value::AsDouble() const { return IsDouble() ? _u.d : (WrongKind("a double"), 0.0); }
char16_t Value::AsChar() const { return IsChar() ? _u.c : (WrongKind("a character"), u'\0'); }

const std::string& Value::AsString() const {
    if (!IsString() && !IsEnum()) WrongKind("a string");
    return _u.s;
}

List& Value::AsList() {
    if (!IsList()) WrongKind("a list");
    return *_u.list;
}
const List& Value::AsList() const {
    if (!IsList()) WrongKind("a list");
    return *_u.list;
}
Dictionary& Value::AsDictionary() {
    if (!IsDictionary()) WrongKind("a dictionary");
    return *_u.dic;
}
const Dictionary& Value::AsDictionary() const {
    if (!IsDictionary()) WrongKind("a dictionary");
    return *_u.dic;
}

bool operator==(const Value& a, const Value& b) {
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
    case Value::Kind::Array: return *a._u.list == *b._u.list;
    case Value::Kind::Object: return *a._u.dic == *b._u.dic;
    }
    return false;
}

// ---- Dictionary ----

Dictionary::Dictionary(std::initializer_list<Entry> entries) {
    _entries.reserve(entries.size());
    for (const auto& entry : entries) Set(entry.key, entry.value);
}

Value& Dictionary::operator[](std::string_view key) {
    size_t i = IndexOf(key);
    if (i < _entries.size()) return _entries[i].value;
    return Set(std::string(key), Value());
}

Value& Dictionary::Set(std::string key, Value value) {
    size_t i = IndexOf(key);
    if (i < _entries.size()) {
        _entries[i].value = std::move(value);
        return _entries[i].value;
    }
    _entries.push_back({std::move(key), std::move(value)});
    if (!_slots.empty())
        AddToIndex(_entries.size() - 1);
    else if (_entries.size() > LINEAR_LIMIT)
        RebuildIndex();
    return _entries.back().value;
}

void Dictionary::SetAll(Entry* first, Entry* last) {
    _entries.reserve(_entries.size() + static_cast<size_t>(last - first));
    for (Entry* e = first; e != last; ++e) {
        size_t i = IndexOf(e->key);
        if (i < _entries.size()) {
            _entries[i].value = std::move(e->value);
            continue;
        }
        _entries.push_back(std::move(*e));
        if (!_slots.empty())
            AddToIndex(_entries.size() - 1);
        else if (_entries.size() > LINEAR_LIMIT)
            RebuildIndex();
    }
}

const Value* Dictionary::Find(std::string_view key) const noexcept {
    size_t i = IndexOf(key);
    return i < _entries.size() ? &_entries[i].value : nullptr;
}

Value* Dictionary::Find(std::string_view key) noexcept {
    size_t i = IndexOf(key);
    return i < _entries.size() ? &_entries[i].value : nullptr;
}

bool Dictionary::Remove(std::string_view key) {
    size_t i = IndexOf(key);
    if (i >= _entries.size()) return false;
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
    _slots.clear();
    if (_entries.size() > LINEAR_LIMIT) RebuildIndex();
    return true;
}

void Dictionary::Clear() noexcept {
    _entries.clear();
    _slots.clear();
}

size_t Dictionary::IndexOf(std::string_view key) const noexcept {
    if (_slots.empty()) {
        for (size_t i = 0; i < _entries.size(); ++i)
            if (_entries[i].key == key) return i;
        return _entries.size();
    }
    size_t mask = _slots.size() - 1;
    for (size_t s = HashKey(key) & mask;; s = (s + 1) & mask) {
        uint32_t slot = _slots[s];
        if (slot == 0) return _entries.size();
        if (_entries[slot - 1].key == key) return slot - 1;
    }
}

void Dictionary::AddToIndex(size_t entry) {
    if ((_entries.size()) * 2 > _slots.size()) {
        RebuildIndex();
        return;
    }
    size_t mask = _slots.size() - 1;
    size_t s = HashKey(_entries[entry].key) & mask;
    while (_slots[s] != 0) s = (s + 1) & mask;
    _slots[s] = static_cast<uint32_t>(entry + 1);
}

void Dictionary::RebuildIndex() {
    size_t capacity = 32;
    while (capacity < _entries.size() * 4) capacity *= 2;
    _slots.assign(capacity, 0);
    size_t mask = capacity - 1;
    for (size_t i = 0; i < _entries.size(); ++i) {
        size_t s = HashKey(_entries[i].key) & mask;
        while (_slots[s] != 0) s = (s + 1) & mask;
        _slots[s] = static_cast<uint32_t>(i + 1);
    }
}

}  // namespace VyrSpace
