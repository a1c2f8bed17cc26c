#pragma once
// The dynamic value of the records: what the JSON reader produces and the
// writer accepts. Value semantics throughout: copying a value copies its whole
// tree; moving is cheap (lists, dictionaries and long texts live behind one
// pointer). Their storage comes from TreeArena: a parsed tree lives in one
// arena, while what the program builds comes from the heap.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vyrspace/json/EnumTraits.h"
#include "vyrspace/json/TreeArena.h"
#include "vyrspace/json/TreeText.h"

namespace VyrSpace {

class Value;
using List = std::vector<Value, TreeAllocator<Value>>;

// String keys in insertion order; setting an existing key replaces its value
// and keeps its place. The entries lie in one block, so that a dictionary
// takes no more room in a value than a list does.
class Dictionary {
public:
    struct Entry;  // {TreeText key; Value value;}, defined below Value
    using const_iterator = const Entry*;

    Dictionary() noexcept;
    Dictionary(std::initializer_list<Entry> entries);
    Dictionary(const Dictionary& other);
    Dictionary(Dictionary&& other) noexcept;
    Dictionary& operator=(const Dictionary& other);
    Dictionary& operator=(Dictionary&& other) noexcept;
    ~Dictionary();

    // The value under the key, a null value appended first when absent.
    Value& operator[](std::string_view key);
    Value& Set(TreeText key, Value value);
    // Sets each entry in turn, as Set would (the entries are moved from).
    void SetAll(Entry* first, Entry* last);
    // nullptr when absent.
    const Value* Find(std::string_view key) const noexcept;
    Value* Find(std::string_view key) noexcept;
    bool Contains(std::string_view key) const noexcept { return Find(key) != nullptr; }
    bool Remove(std::string_view key);
    void Clear() noexcept;
    void Reserve(size_t n);

    size_t size() const noexcept;
    bool empty() const noexcept;
    const_iterator begin() const noexcept;
    const_iterator end() const noexcept;
    const Entry& EntryAt(size_t i) const;
    Value& ValueAt(size_t i);

    friend bool operator==(const Dictionary& a, const Dictionary& b);

private:
    friend class Value;
    const void* StorageBlock() const noexcept { return _entries; }
    static constexpr size_t LINEAR_LIMIT = 8;  // up to this many keys a scan beats hashing
    size_t IndexOf(std::string_view key) const noexcept;  // size() when absent
    void AddToIndex(size_t entry);
    void RebuildIndex(size_t expected = 0);  // room for at least `expected` entries
    // The block of entries: moved into a larger one, filled at its end, emptied.
    void Grow(size_t capacity);
    Entry& Append(Entry&& entry);
    void Erase(size_t i) noexcept;
    void Destroy() noexcept;

    struct FreeSlots {
        void operator()(uint32_t* slots) const noexcept { TreeArena::Free(slots); }
    };
    Entry* _entries = nullptr;
    uint32_t _size = 0;
    uint32_t _capacity = 0;
    // Open addressing over the entries once there are more than LINEAR_LIMIT:
    // [0] holds the slot count, then entry index + 1 per slot, 0 = free.
    std::unique_ptr<uint32_t[], FreeSlots> _slots;
};

class Value {
public:
    // Array holds a List, Object a Dictionary. Int32, Float, UInt64, Char and
    // Enum are kinds the writer accepts; the reader produces only Null, Bool,
    // String, Int64, Double, Array and Object.
    enum class Kind : uint8_t { Null, Bool, Int32, Int64, UInt64, Float, Double, Char, String, Enum, Array, Object };

    Value() noexcept {}
    Value(std::nullptr_t) noexcept {}
    Value(bool b) noexcept : _kind(Kind::Bool) { _u.b = b; }
    Value(int n) noexcept : _kind(Kind::Int32) { _u.i32 = n; }
    Value(long n) noexcept : _kind(Kind::Int64) { _u.i64 = n; }
    Value(long long n) noexcept : _kind(Kind::Int64) { _u.i64 = n; }
    Value(unsigned n) noexcept : _kind(Kind::UInt64) { _u.u64 = n; }
    Value(unsigned long n) noexcept : _kind(Kind::UInt64) { _u.u64 = n; }
    Value(unsigned long long n) noexcept : _kind(Kind::UInt64) { _u.u64 = n; }
    Value(float f) noexcept : _kind(Kind::Float) { _u.f = f; }
    Value(double d) noexcept : _kind(Kind::Double) { _u.d = d; }
    Value(char c) noexcept : _kind(Kind::Char) { _u.c = static_cast<char16_t>(static_cast<unsigned char>(c)); }
    Value(char16_t c) noexcept : _kind(Kind::Char) { _u.c = c; }
    Value(const char* s) : Value(std::string_view(s ? s : "")) {}
    Value(std::string_view s) : _kind(Kind::String) { new (&_u.s) TreeText(s); }
    Value(const std::string& s) : Value(std::string_view(s)) {}
    Value(TreeText s) noexcept : _kind(Kind::String) { new (&_u.s) TreeText(std::move(s)); }
    Value(List list);
    Value(Dictionary dictionary);
    // An enumeration value: kept as its member name, written as a string.
    template <NamedEnum E>
    Value(E e) : Value(Enum(EnumName(e))) {}
    static Value Enum(std::string_view memberName);

    Value(const Value& other);
    Value(Value&& other) noexcept { MoveFrom(std::move(other)); }
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept {
        if (_kind < Kind::String) {  // nothing owned here, so other cannot live inside
            MoveFrom(std::move(other));
            return *this;
        }
        return AssignOwned(std::move(other));
    }
    ~Value() {
        if (_kind >= Kind::String) Release();
    }

    Kind kind() const noexcept { return _kind; }
    bool IsNull() const noexcept { return _kind == Kind::Null; }
    bool IsBool() const noexcept { return _kind == Kind::Bool; }
    bool IsInt32() const noexcept { return _kind == Kind::Int32; }
    bool IsInt64() const noexcept { return _kind == Kind::Int64; }
    bool IsUInt64() const noexcept { return _kind == Kind::UInt64; }
    bool IsInteger() const noexcept { return _kind == Kind::Int32 || _kind == Kind::Int64 || _kind == Kind::UInt64; }
    bool IsFloat() const noexcept { return _kind == Kind::Float; }
    bool IsDouble() const noexcept { return _kind == Kind::Double; }
    bool IsFloating() const noexcept { return _kind == Kind::Float || _kind == Kind::Double; }
    bool IsNumber() const noexcept { return IsInteger() || IsFloating(); }
    bool IsChar() const noexcept { return _kind == Kind::Char; }
    bool IsString() const noexcept { return _kind == Kind::String; }
    bool IsEnum() const noexcept { return _kind == Kind::Enum; }
    bool IsList() const noexcept { return _kind == Kind::Array; }
    bool IsDictionary() const noexcept { return _kind == Kind::Object; }

    // Exact accessors: each throws std::logic_error when the kind differs
    // (AsString also serves Enum, the member name).
    bool AsBool() const;
    int32_t AsInt32() const;
    int64_t AsInt64() const;
    uint64_t AsUInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    char16_t AsChar() const;
    std::string_view AsString() const;
    List& AsList();
    const List& AsList() const;
    Dictionary& AsDictionary();
    const Dictionary& AsDictionary() const;

    // The list or dictionary, or nullptr for a value of another kind. Reaching
    // into a parsed tree for change makes it one to free value by value.
    List* GetList() noexcept {
        _whole = false;
        return IsList() ? &_u.list : nullptr;
    }
    const List* GetList() const noexcept { return IsList() ? &_u.list : nullptr; }
    Dictionary* GetDictionary() noexcept {
        _whole = false;
        return IsDictionary() ? &_u.dic : nullptr;
    }
    const Dictionary* GetDictionary() const noexcept { return IsDictionary() ? &_u.dic : nullptr; }

    // Same kind and same content, recursively; dictionaries compare in order.
    friend bool operator==(const Value& a, const Value& b);

private:
    friend class TreeArena;
    void Release() noexcept;
    // The arena block of a list's or dictionary's storage; null for a scalar or an empty container.
    const void* StorageBlock() const noexcept {
        return IsList() ? static_cast<const void*>(_u.list.data()) : IsDictionary() ? _u.dic.StorageBlock() : nullptr;
    }
    void CopyFrom(const Value& other);
    // Scalars move inline; what owns memory moves in MoveOwned.
    void MoveFrom(Value&& other) noexcept {
        if (other._kind >= Kind::String)
            MoveOwned(std::move(other));
        else
            _u.u64 = other._u.u64;
        _kind = other._kind;
        _whole = other._whole;
        other._kind = Kind::Null;
        other._whole = false;
        other._u.i64 = 0;
    }
    void MoveOwned(Value&& other) noexcept;
    Value& AssignOwned(Value&& other) noexcept;

    Kind _kind = Kind::Null;
    // The root of a parsed tree that nobody changed: freed with its arena in one go.
    bool _whole = false;
    union Storage {
        Storage() noexcept : words() {}  // all of it, so that no move reads unset bytes
        ~Storage() {}
        uint64_t words[3];
        bool b;
        int32_t i32;
        int64_t i64;
        uint64_t u64;
        float f;
        double d;
        char16_t c;
        TreeText s;  // String and Enum
        List list;
        Dictionary dic;
    } _u;
};

struct Dictionary::Entry {
    TreeText key;
    Value value;
    friend bool operator==(const Entry&, const Entry&) = default;
};

inline Value::Value(List list) : _kind(Kind::Array) { new (&_u.list) List(std::move(list)); }
inline Value::Value(Dictionary dictionary) : _kind(Kind::Object) { new (&_u.dic) Dictionary(std::move(dictionary)); }

inline Dictionary::Dictionary() noexcept = default;
inline Dictionary::Dictionary(Dictionary&& other) noexcept
    : _entries(std::exchange(other._entries, nullptr)),
      _size(std::exchange(other._size, 0)),
      _capacity(std::exchange(other._capacity, 0)),
      _slots(std::move(other._slots)) {}
inline Dictionary& Dictionary::operator=(Dictionary&& other) noexcept {
    if (this != &other) {
        if (_entries) Destroy();
        _entries = std::exchange(other._entries, nullptr);
        _size = std::exchange(other._size, 0);
        _capacity = std::exchange(other._capacity, 0);
        _slots = std::move(other._slots);
    }
    return *this;
}
inline Dictionary::~Dictionary() {
    if (_entries) Destroy();  // most dictionaries that go were moved from
}

// Inline: it runs for every value the reader moves into its container.
inline void Value::MoveOwned(Value&& other) noexcept {
    switch (other._kind) {
    case Kind::String:
    case Kind::Enum:
        new (&_u.s) TreeText(std::move(other._u.s));
        other._u.s.~TreeText();
        break;
    case Kind::Array:
        new (&_u.list) List(std::move(other._u.list));
        other._u.list.~List();
        break;
    case Kind::Object:
        new (&_u.dic) Dictionary(std::move(other._u.dic));
        other._u.dic.~Dictionary();
        break;
    default: break;
    }
}

inline size_t Dictionary::size() const noexcept { return _size; }
inline bool Dictionary::empty() const noexcept { return _size == 0; }
inline Dictionary::const_iterator Dictionary::begin() const noexcept { return _entries; }
inline Dictionary::const_iterator Dictionary::end() const noexcept { return _entries + _size; }

}  // namespace VyrSpace
