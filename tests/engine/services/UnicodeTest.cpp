#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/services/Unicode.h"

using Engine::Unicode;

namespace {

TEST(UnicodeTest, ClassesFollowTheUnicodeData) {
    struct Case {
        int32_t c;
        bool whiteSpace, letter, decimalDigit, number;
    };
    const Case cases[] = {
        {'a', false, true, false, false},     {'Z', false, true, false, false},
        {'5', false, false, true, true},      {' ', true, false, false, false},
        {'\t', true, false, false, false},    {0x0B, true, false, false, false},   // line tabulation
        {0x85, true, false, false, false},    {0xA0, true, false, false, false},   // next line, no-break space
        {0x2028, true, false, false, false},  {0x3000, true, false, false, false}, // line separator, ideographic space
        {0x200B, false, false, false, false}, {0xFEFF, false, false, false, false}, // zero-width space, BOM
        {0xDF, false, true, false, false},    {0x1C5, false, true, false, false},  // ß, ǅ (title case)
        {0x2B0, false, true, false, false},   {0x4E2D, false, true, false, false}, // ʰ (modifier), 中
        {0x663, false, false, true, true},    {0x216B, false, false, false, true}, // Arabic-Indic three, Ⅻ
        {0xB2, false, false, false, true},    {'-', false, false, false, false},   // ²
        {0x1F9DB, false, false, false, false}, {0xD800, false, false, false, false}, // 🧛, a surrogate
        {-1, false, false, false, false},     {0x110000, false, false, false, false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << t.c);
        EXPECT_EQ(Unicode::IsWhiteSpace(t.c), t.whiteSpace);
        EXPECT_EQ(Unicode::IsLetter(t.c), t.letter);
        EXPECT_EQ(Unicode::IsDecimalDigit(t.c), t.decimalDigit);
        EXPECT_EQ(Unicode::IsNumber(t.c), t.number);
    }
}

// Each code point read in turn: its value (-1 for ill-formed bytes) and the bytes it took.
std::vector<std::pair<int32_t, size_t>> Read(const std::string& text) {
    std::vector<std::pair<int32_t, size_t>> points;
    for (size_t at = 0; at < text.size();) {
        const Unicode::CodePoint point = Unicode::Next(text, at);
        points.emplace_back(point.value < 0 ? -1 : point.value, point.size);
        at += point.size;
    }
    return points;
}

TEST(UnicodeTest, IllFormedBytesTakeTheirLongestWellFormedStart) {
    using Points = std::vector<std::pair<int32_t, size_t>>;
    const std::pair<std::string, Points> cases[] = {
        {"A\xC3\xA9\xE2\x82\xAC\xF0\x9F\xA7\x9B", {{'A', 1}, {0xE9, 2}, {0x20AC, 3}, {0x1F9DB, 4}}},  // Aé€🧛
        {std::string("a\0b", 3), {{'a', 1}, {0, 1}, {'b', 1}}},
        {"\xC0\x80", {{-1, 1}, {-1, 1}}},                      // an overlong NUL
        {"\xE0\x80\x80", {{-1, 1}, {-1, 1}, {-1, 1}}},         // an overlong three-byte form
        {"\xED\xA0\x80", {{-1, 1}, {-1, 1}, {-1, 1}}},         // a surrogate
        {"\xF4\x90\x80\x80", {{-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}}},  // past U+10FFFF
        {"\xE2\x82" "A", {{-1, 2}, {'A', 1}}},                 // cut short by a letter
        {"\xF0\x9F\xA7", {{-1, 3}}},                           // cut short by the end
        {"\x80\xF5\xFF", {{-1, 1}, {-1, 1}, {-1, 1}}},         // no lead byte at all
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(Read(text), expected);
    }
}

}  // namespace
