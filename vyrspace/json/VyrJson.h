#pragma once
// The JSON codec of the records. The reader is lenient and never fails: a
// malformed object or array (or a string with bad UTF-8) reads as null at its
// place, text after the root value is ignored, and no input can make it throw,
// loop or exhaust the stack (containers nested deeper than MAX_DEPTH read as
// null). A \u escape whose four characters are not hexadecimal makes the whole
// text read as null: read as null at its place, it would let a name vanish from
// a record that is then saved again. The writer's compact form is exact to the byte.

#include <memory>
#include <string>
#include <string_view>

#include "vyrspace/json/Value.h"

namespace VyrSpace {

class VyrJson {
public:
    class Parser;
    class Serializer;
    class Routine;

    static constexpr int MAX_DEPTH = 512;

    // Null for empty text; otherwise the immediate parse.
    static Value Deserialize(std::string_view sJSON);
    // The stepwise parse, `cycle` counted values per frame; on completion
    // result() holds the value.
    static Routine DeserializeASync(std::string sJSON, int cycle);
    // The outcome of the last DeserializeASync; null until one completes.
    static const Value& result();
    static std::string Serialize(const Value& obj, bool bPretty);
};

// A frame-stepped routine: its owner calls MoveNext once per frame.
class VyrJson::Routine {
public:
    // Runs up to the next pause (true: call again next frame) or to the end (false).
    bool MoveNext();
    bool isDone() const { return _done; }

    Routine(Routine&&) noexcept;
    Routine& operator=(Routine&&) noexcept;
    ~Routine();

private:
    friend class VyrJson;
    struct Machine;
    explicit Routine(std::unique_ptr<Machine> machine, bool fillsVyrJsonResult);

    std::unique_ptr<Machine> _machine;
    bool _fillsVyrJsonResult = false;
    bool _started = false;
    bool _done = false;
};

class VyrJson::Parser {
public:
    // NULL_TOKEN is the word "null" (NULL itself is taken by the C library).
    enum class Token : int {
        NONE = 0,
        CURLY_OPEN = 1,
        CURLY_CLOSE = 2,
        SQUARED_OPEN = 3,
        SQUARED_CLOSE = 4,
        COLON = 5,
        COMMA = 6,
        STRING = 7,
        NUMBER = 8,
        TRUE = 9,
        FALSE = 10,
        NULL_TOKEN = 11,
    };
    static constexpr std::string_view WORD_BREAK = "{}[],:\"";

    static Value Parse(std::string_view sJSON);
    // Counted values are the root and every object member value, numbered from
    // counter + 1; before value n with n % cycle == 0 the routine pauses.
    // A cycle below 1 is taken as 1.
    static Routine ParseASync(std::string sJSON, int cycle, int counter);
    // The outcome of the last stepwise parse; null until one completes.
    static const Value& result();

private:
    friend class VyrJson;
    Parser() = delete;
};

class VyrJson::Serializer {
public:
    // A NaN float or double is written as 0 and an infinity as the largest
    // finite value of its type, each with a warning in the log.
    static std::string Serialize(const Value& obj, bool bPretty);
    static void SerializeTo(std::string& out, const Value& obj, bool bPretty);

private:
    // The text grows inside `out`, sized ahead and cut to what was written at the end.
    Serializer(std::string& out, bool bPretty) : _builder(out), _at(out.size()), _bPretty(bPretty) {}
    ~Serializer() { _builder.resize(_at); }
    Serializer(const Serializer&) = delete;
    Serializer& operator=(const Serializer&) = delete;
    // At least n bytes of room from the write position on.
    char* Room(size_t n) {
        if (_builder.size() - _at < n) Grow(n);
        return _builder.data() + _at;
    }
    void Grow(size_t n);
    void Put(char c) {
        *Room(1) = c;
        ++_at;
    }
    void Put(std::string_view text);
    void SerializeValue(const Value& value);
    void SerializeObject(const Dictionary& dic);
    void SerializeArray(const List& list);
    void SerializeString(std::string_view text);
    void SerializeOther(const Value& value);
    template <class Integer>
    void PutInteger(Integer value);
    void AddTabs();

    std::string& _builder;
    size_t _at;  // the end of the text written so far
    bool _bPretty;
    int _nTabs = 0;
};

}  // namespace VyrSpace
