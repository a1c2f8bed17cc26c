#pragma once
// The dynamic value of the records: what the JSON reader produces and the
// writer accepts. Value semantics throughout: copying a value copies its whole
// tree; moving is cheap (lists and dictionaries live behind one pointer).

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "vyrspace/json/EnumTraits.h"

namespace VyrSpace {

class Value;
class Dictionary;
using List = std::vector<Value>;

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
    Value(std::string_view s) : _kind(Kind::String) { new (&_u.s) std::string(s); }
    Value(std::string&& s) noexcept : _kind(Kind::String) { new (&_u.s) std::string(std::move(s)); }
    Value(const std::string& s) : _kind(Kind::String) { new (&_u.s) std::string(s); }
    Value(List list);
    Value(Dictionary dictionary);
    // An enumeration value: kept as its member name, written as a string.
    template <NamedEnum E>
    Value(E e) : Value(Enum(EnumName(e))) {}
    static Value Enum(std::string memberName);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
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
    const std::string& AsString() const;
    List& AsList();
    const List& AsList() const;
    Dictionary& AsDictionary();
    const Dictionary& AsDictionary() const;

    // The list or dictionary, or nullptr for a value of another kind.
    List* GetList() noexcept { return IsList() ? _u.list : nullptr; }
    const List* GetList() const noexcept { return IsList() ? _u.list : nullptr; }
    Dictionary* GetDictionary() noexcept { return IsDictionary() ? _u.dic : nullptr; }
    const Dictionary* GetDictionary() const noexcept { return IsDictionary() ? _u.dic : nullptr; }

    // Same kind and same content, recursively; dictionaries compare in order.
    friend bool operator==(const Value& a, const Value& b);

private:
    void Release() noexcept;
    void CopyFrom(const Value& other);
    void MoveFrom(Value&& other) noexcept;

    Kind _kind = Kind::Null;
    union Storage {
        Storage() noexcept : i64(0) {}
        ~Storage() {}
        bool b;
        int32_t i32;
        int64_t i64;
        uint64_t u64;
        float f;
        double d;
        char16_t c;
        std::string s;  // String and Enum
        List* list;
        Dictionary* dic;
    } _u;
};

// String keys in insertion order; setting an existing key replaces its value
// and keeps its place.
class Dictionary {
public:
    struct Entry {
        std::string key;
        Value value;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    using const_iterator = std::vector<Entry>::const_iterator;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries);

    // The value under the key, a null value appended first when absent.
    Value& operator[](std::string_view key);
    Value& Set(std::string key, Value value);
    // nullptr when absent.
    const Value* Find(std::string_view key) const noexcept;
    Value* Find(std::string_view key) noexcept;
    bool Contains(std::string_view key) const noexcept { return Find(key) != nullptr; }
    bool Remove(std::string_view key);
    void Clear() noexcept;
    void Reserve(size_t n) { _entries.reserve(n); }
    // Sets each entry in turn, as Set would (the entries are moved from).
    void SetAll(Entry* first, Entry* last);

    size_t size() const noexcept { return _entries.size(); }
    bool empty() const noexcept { return _entries.empty(); }
    const_iterator begin() const noexcept { return _entries.begin(); }
    const_iterator end() const noexcept { return _entries.end(); }
    const Entry& EntryAt(size_t i) const { return _entries.at(i); }
    Value& ValueAt(size_t i) { return _entries.at(i).value; }

    friend bool operator==(const Dictionary& a, const Dictionary& b) { return a._entries == b._entries; }

private:
    static constexpr size_t LINEAR_LIMIT = 8;  // below this a scan beats hashing
    size_t IndexOf(std::string_view key) const noexcept;  // size() when absent
    void AddToIndex(size_t entry);
    void RebuildIndex();

    std::vector<Entry> _entries;
    std::vector<uint32_t> _slots;  // open addressing: entry index + 1, 0 = free
};

}  // namespace VyrSpace
