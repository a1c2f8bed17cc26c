/*
 * Walks the text once by recursive descent, building nothing from it. Value picks a rule by the
 * first character, and Container calls Value again for each member, so a single position moves
 * forward through the whole text. A rule that meets an error records it through Fail and returns
 * false, which its callers pass straight up to Run. Duplicate keys and invalid UTF-8 are not
 * looked for.
 */
#include "app/data/JsonSyntaxCheck.h"

namespace NoctavisTools {

namespace {

class Checker {
public:
    explicit Checker(std::string_view text) : _text(text) {}

    std::optional<std::string> Run() {
        SkipSpace();
        if (!Value(0)) return _error;
        SkipSpace();
        if (_at != _text.size()) Fail("text after the value");
        return _error;
    }

private:
    // Keeps only the first message and returns false, so a rule can report and give up in one
    // statement.
    bool Fail(const char* what) {
        if (!_error) _error = std::string(what) + " at byte " + std::to_string(_at);
        return false;
    }
    void SkipSpace() {
        while (_at < _text.size() &&
               (_text[_at] == ' ' || _text[_at] == '\t' || _text[_at] == '\n' || _text[_at] == '\r'))
            ++_at;
    }
    bool Eat(char c) {
        if (_at < _text.size() && _text[_at] == c) {
            ++_at;
            return true;
        }
        return false;
    }
    bool Word(std::string_view word) {
        // Near the end substr gives a shorter piece, so a cut-off "tru" compares unequal instead
        // of being read past the text.
        if (_text.substr(_at, word.size()) != word) return Fail("unexpected character");
        _at += word.size();
        return true;
    }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    bool Digits() {
        const size_t start = _at;
        while (_at < _text.size() && IsDigit(_text[_at])) ++_at;
        return _at > start || Fail("digit expected");
    }
    bool Number() {
        Eat('-');
        // A leading zero must be the whole integer part: 0.5 passes, while 01 fails at byte 1.
        if (Eat('0')) {
            if (_at < _text.size() && IsDigit(_text[_at])) return Fail("leading zero");
        } else if (!Digits()) {
            return false;
        }
        if (Eat('.') && !Digits()) return false;
        if (Eat('e') || Eat('E')) {
            if (!Eat('+')) Eat('-');
            if (!Digits()) return false;
        }
        return true;
    }
    bool String() {
        ++_at;  // the opening quote
        while (_at < _text.size()) {
            // Where char is signed, bytes from 0x80 up would be negative and be refused as control
            // characters without this cast.
            const unsigned char c = static_cast<unsigned char>(_text[_at]);
            if (c == '"') {
                ++_at;
                return true;
            }
            if (c < 0x20) return Fail("control character in a string");
            if (c == '\\') {
                ++_at;
                if (_at >= _text.size()) break;
                const char e = _text[_at];
                if (e == 'u') {
                    for (int i = 1; i <= 4; ++i) {
                        const char h = _at + i < _text.size() ? _text[_at + i] : ' ';
                        if (!IsDigit(h) && !(h >= 'a' && h <= 'f') && !(h >= 'A' && h <= 'F'))
                            return Fail("bad \\u escape");
                    }
                    // Stops on the last hex digit; the shared step below then moves past it.
                    _at += 4;
                } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return Fail("bad escape");
                }
            }
            ++_at;
        }
        return Fail("unterminated string");
    }
    bool Value(int depth) {
        // Bounds the recursion: the outermost value has depth 0, so a number inside 512 arrays
        // passes and one inside 513 fails.
        if (depth > JsonSyntaxCheck::MAX_DEPTH) return Fail("nested too deep");
        if (_at >= _text.size()) return Fail("value expected");
        const char c = _text[_at];
        if (c == '{') return Container(depth, '}', true);
        if (c == '[') return Container(depth, ']', false);
        if (c == '"') return String();
        if (c == 't') return Word("true");
        if (c == 'f') return Word("false");
        if (c == 'n') return Word("null");
        if (c == '-' || IsDigit(c)) return Number();
        return Fail("unexpected character");
    }
    bool Container(int depth, char close, bool object) {
        ++_at;
        SkipSpace();
        // Only here may the closing character come with no value before it: [] passes, but [1,]
        // fails at byte 3, where Value meets the bracket.
        if (Eat(close)) return true;
        while (true) {
            SkipSpace();
            if (object) {
                if (_at >= _text.size() || _text[_at] != '"') return Fail("key expected");
                if (!String()) return false;
                SkipSpace();
                if (!Eat(':')) return Fail("':' expected");
                SkipSpace();
            }
            if (!Value(depth + 1)) return false;
            SkipSpace();
            if (Eat(close)) return true;
            if (!Eat(',')) return Fail("',' expected");
        }
    }

    std::string_view _text;
    size_t _at = 0;
    std::optional<std::string> _error;
};

}  // namespace

std::optional<std::string> JsonSyntaxCheck::FirstError(std::string_view text) { return Checker(text).Run(); }

}  // namespace NoctavisTools
