#pragma once
// What the app's text rules ask of a character: UTF-8 read one code point at a time, and
// the Unicode classes of a code point (from the Unicode data the text stack carries).

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Engine {

class Unicode {
public:
    // A code point of UTF-8 text and the bytes it takes; `value` is negative for a byte
    // that starts no well-formed sequence (overlong, a surrogate, past U+10FFFF, cut
    // short), which then takes that one byte.
    struct CodePoint {
        int32_t value;
        size_t size;
    };
    // The code point that starts at text[at]; at must lie inside text.
    static CodePoint Next(std::string_view text, size_t at);

    // The White_Space property: space and line separators, tab to carriage return, U+0085.
    static bool IsWhiteSpace(int32_t c);
    // General category L: upper, lower, title case, modifier and other letters.
    static bool IsLetter(int32_t c);
    // General category Nd.
    static bool IsDecimalDigit(int32_t c);
    // General category N: decimal digits, letter numerals (Ⅻ) and other numerals (²).
    static bool IsNumber(int32_t c);
};

}  // namespace Engine
