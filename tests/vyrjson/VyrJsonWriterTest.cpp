/*
 * Checks the text that the JSON writer gives for single values and for whole trees, in compact and
 * in pretty form. Hand-picked numbers and strings fix the exact output. Wider tests then put
 * escapes at each position of texts of up to 40 characters, and compare many random floats and
 * doubles with a reference made by snprintf and read back by the C library. Numbers that are not
 * finite are expected to be replaced and logged.
 */
#include "vyrspace/json/VyrJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "engine/services/Log.h"

using VyrSpace::Dictionary;
using VyrSpace::List;
using VyrSpace::Value;
using VyrSpace::VyrJson;

namespace {

std::string Compact(const Value& v) { return VyrJson::Serialize(v, false); }

struct FloatCase {
    float value;
    const char* text;
};

class FloatDigits : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatDigits, WritesSevenDigitsWhenTheyReadBackElseNine) {
    EXPECT_EQ(Compact(Value(GetParam().value)), GetParam().text);
}

// At seven digits 100/255 is 0.3921569, which reads back as another float, so nine are written.
// 16777216 goes the same way, since seven digits would give 16777220. Trailing zeros are dropped.
// Small and large values switch to an exponent of at least two digits: 0.0001 stays plain but
// 0.00001 is 1E-05. Minus zero loses its sign.
INSTANTIATE_TEST_SUITE_P(VyrJsonWriter, FloatDigits,
                         testing::Values(FloatCase{1.f, "1"}, FloatCase{0.5f, "0.5"}, FloatCase{0.1f, "0.1"},
                                         FloatCase{100.f / 255.f, "0.392156869"}, FloatCase{1e-5f, "1E-05"},
                                         FloatCase{1.5e-5f, "1.5E-05"}, FloatCase{0.0001f, "0.0001"},
                                         FloatCase{16777216.f, "16777216"}, FloatCase{1234567.f, "1234567"},
                                         FloatCase{12345678.f, "12345678"}, FloatCase{1e10f, "1E+10"},
                                         FloatCase{-2.5e-20f, "-2.5E-20"},
                                         FloatCase{std::numeric_limits<float>::max(), "3.40282347E+38"},
                                         FloatCase{253.f / 255.f, "0.992156863"}, FloatCase{-0.f, "0"},
                                         FloatCase{0.f, "0"}));

TEST(VyrJsonWriter, DoublesUseFifteenDigitsWhenTheyReadBackElseSeventeen) {
    EXPECT_EQ(Compact(Value(0.1)), "0.1");
    EXPECT_EQ(Compact(Value(1.0 / 3.0)), "0.33333333333333331");
    EXPECT_EQ(Compact(Value(1500.0)), "1500");
    EXPECT_EQ(Compact(Value(1e21)), "1E+21");
    EXPECT_EQ(Compact(Value(123456789012345.0)), "123456789012345");
    // Plain digits end here: the fifteen of the number above are still written out, but 10^15
    // would need sixteen and takes an exponent.
    EXPECT_EQ(Compact(Value(1e15)), "1E+15");
    EXPECT_EQ(Compact(Value(1e-300)), "1E-300");
}

TEST(VyrJsonWriter, IntegersArePlainDigits) {
    EXPECT_EQ(Compact(Value(42)), "42");
    EXPECT_EQ(Compact(Value(-7)), "-7");
    EXPECT_EQ(Compact(Value(std::numeric_limits<int64_t>::min())), "-9223372036854775808");
    EXPECT_EQ(Compact(Value(std::numeric_limits<uint64_t>::max())), "18446744073709551615");
}

TEST(VyrJsonWriter, EscapesEveryUnitOutsidePrintableAscii) {
    // The printable range runs from the space to the tilde, so 0x7f is escaped although it is
    // ASCII, while the slash stays as it is.
    EXPECT_EQ(Compact(Value("a\nb\"c\\d/e\xc3\xa9\x7f")), R"("a\nb\"c\\d/e\u00e9\u007f")");
    EXPECT_EQ(Compact(Value("\b\t\f\r\x01\x1f ~")), R"("\b\t\f\r\u0001\u001f ~")");
    // A character beyond U+FFFF is its two surrogates.
    EXPECT_EQ(Compact(Value("\xf0\x9f\x98\x80")), R"("\ud83d\ude00")");
    EXPECT_EQ(Compact(Value("\xe2\x82\xac")), R"("\u20ac")");
    // A byte that starts no character cannot be written as it is.
    EXPECT_EQ(Compact(Value("a\xff")), R"("a\ufffd")");
    EXPECT_EQ(Compact(Value('q')), R"("q")");
    EXPECT_EQ(Compact(Value(u'\xe9')), R"("\u00e9")");
    EXPECT_EQ(Compact(Value(std::string("a\0b", 3))), R"("a\u0000b")");
}

// Plain runs are scanned and copied in blocks: an escape must come out right at
// every place of a text, whatever its length, and no byte past the run may stay.
TEST(VyrJsonWriter, EscapesLandRightAtEveryPlaceOfTextsOfEveryLength) {
    struct Special {
        std::string raw;
        std::string written;
    };
    const Special specials[] = {{"\"", "\\\""}, {"\\", "\\\\"}, {"\n", "\\n"}, {"\x01", "\\u0001"},
                                {"\x7f", "\\u007f"}, {"\xc3\xa9", "\\u00e9"}, {"\xf0\x9f\x98\x80", "\\ud83d\\ude00"}};
    for (size_t length = 1; length <= 40; ++length)
        for (size_t at = 0; at < length; ++at)
            for (const Special& special : specials) {
                std::string text(length, 'x');
                // Neighbouring letters differ, so a byte that is lost, shifted or copied twice
                // shows up, which a row of equal letters would hide.
                for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
                // Has to be built before the replacement below, which can change the length of the
                // text and so move what follows the place. With length 3, place 1 and a line feed,
                // the expected text is "a\nc" with the escape written out.
                std::string expected = '"' + text.substr(0, at) + special.written + text.substr(at + 1) + '"';
                text.replace(at, 1, special.raw);
                ASSERT_EQ(Compact(Value(text)), expected) << "length " << length << ", escape at " << at;
            }
}

// The writer appends to what the text holds already.
TEST(VyrJsonWriter, SerializeToAppendsAfterTheExistingText) {
    std::string out = "prefix:";
    VyrJson::Serializer::SerializeTo(out, Value(Dictionary{{"k", Value(List{Value(1), Value("v")})}}), false);
    EXPECT_EQ(out, R"(prefix:{"k":[1,"v"]})");
}

enum class Mood { Calm = 0, Angry = 1 };

}  // namespace

// Stands outside the unnamed namespace because a specialization must be declared in VyrSpace or in
// a namespace around it, and before its first use with Mood. Through it the writer gives the name
// Angry and not the number 1.
template <>
struct VyrSpace::EnumTraits<Mood> {
    static constexpr std::array<EnumMember<Mood>, 2> members{{{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}}};
};

namespace {

TEST(VyrJsonWriter, CompactFormKeepsKeyOrderAndNoWhiteSpace) {
    Dictionary dic;
    dic.Set("b", 1);
    dic.Set("a", List{true, false, nullptr, Mood::Angry});
    dic.Set("c", Dictionary{});
    dic.Set("d", List{});
    dic.Set("b", "again");  // replaces in place
    EXPECT_EQ(Compact(dic), R"({"b":"again","a":[true,false,null,"Angry"],"c":{},"d":[]})");
    EXPECT_EQ(Compact(Value()), "null");
}

TEST(VyrJsonWriter, PrettyFormIndentsObjectsWithTabs) {
    Dictionary inner{{"x", 1}};
    Dictionary dic{{"name", "N"}, {"inner", inner}, {"list", List{1, Dictionary{}}}, {"empty", Dictionary{}}};
    // An object starts on a new line at its own depth, even at the root or inside an array, while
    // array elements stay on the line. An empty object keeps both of its breaks, which leaves a
    // blank line between the braces.
    EXPECT_EQ(VyrJson::Serialize(dic, true),
              "\n{\n"
              "\t\"name\":\"N\",\n"
              "\t\"inner\":\n\t{\n\t\t\"x\":1\n\t},\n"
              "\t\"list\":[1,\n\t{\n\n\t}],\n"
              "\t\"empty\":\n\t{\n\n\t}\n"
              "}");
    EXPECT_EQ(VyrJson::Serialize(Dictionary{}, true), "\n{\n\n}");
}

TEST(VyrJsonWriter, NonFiniteNumbersBecomeTheNearestFiniteValueWithAWarning) {
    Engine::LogCapture log;
    float inf = std::numeric_limits<float>::infinity();
    // The substitute follows the type: an infinite float becomes the largest float, an infinite
    // double the largest double. The three values here and the one below make up the four
    // warnings.
    EXPECT_EQ(Compact(List{std::nanf(""), inf, -inf}), "[0,3.40282347E+38,-3.40282347E+38]");
    EXPECT_EQ(Compact(Value(std::numeric_limits<double>::infinity())), "1.7976931348623157E+308");
    EXPECT_EQ(log.Count("VyrJson : non-finite", nullptr), 4u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "VyrJson : non-finite float NaN written as 0"));
    // What is written reads back as a number.
    Value back = VyrJson::Deserialize("[3.40282347E+38]");
    EXPECT_FLOAT_EQ(static_cast<float>(back.AsList()[0].AsDouble()), std::numeric_limits<float>::max());
}

}  // namespace

namespace {

// Significant digits of a number text, without sign, point, exponent and the
// zeros that carry no digit.
std::string SignificantDigits(std::string text) {
    // The exponent goes first, or its digits would be counted too: 1E-05 would give 105 and not 1.
    if (auto e = text.find_first_of("eE"); e != std::string::npos) text.resize(e);
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return digits.empty() ? "0" : digits;
}

// The rule as stated: 7 significant digits when they read back, else 9.
std::string ReferenceDigits(float f) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(f));
    if (std::strtof(buffer, nullptr) != f) std::snprintf(buffer, sizeof buffer, "%.8e", static_cast<double>(f));
    return SignificantDigits(buffer);
}

TEST(VyrJsonWriter, FloatDigitsFollowTheSevenOrNineRuleOverManyValues) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<uint32_t> bits;
    std::vector<float> values;
    for (int k = 0; k <= 255; ++k) values.push_back(static_cast<float>(k) / 255.f);
    for (int i = 0; i < 200000; ++i) {
        // Random bits spread the values over the whole range of exponents, which a uniform range
        // of numbers would not. Infinities and NaN are left out below, because the writer replaces
        // them and they would not read back.
        uint32_t b = bits(rng);
        float f;
        std::memcpy(&f, &b, sizeof f);
        if (std::isfinite(f)) values.push_back(f);
    }
    // Around powers of two just above 8.4 x 10^n the shortest digits may not be the rounded ones.
    for (int e = -30; e <= 30; ++e) {
        float p = std::ldexp(1.f, e * 3);
        values.push_back(p);
        values.push_back(std::nextafter(p, 2 * p));
    }
    for (float f : values) {
        std::string text = VyrJson::Serialize(Value(f), false);
        ASSERT_EQ(std::strtof(text.c_str(), nullptr), f) << text;
        ASSERT_EQ(SignificantDigits(text), ReferenceDigits(f)) << text;
    }
}

TEST(VyrJsonWriter, DoubleDigitsFollowTheFifteenOrSeventeenRuleOverManyValues) {
    std::mt19937_64 rng(11);
    for (int i = 0; i < 100000; ++i) {
        uint64_t b = rng();
        double d;
        std::memcpy(&d, &b, sizeof d);
        // fmod keeps the magnitude below 1e30, inside the range of a float, so the cast cannot
        // overflow. It gives NaN for an infinite d, so the finite check has to come after it.
        if (i % 2) d = static_cast<double>(static_cast<float>(std::fmod(d, 1e30)));  // the doubles read from float text
        if (!std::isfinite(d)) continue;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.14e", d);
        if (std::strtod(buffer, nullptr) != d) std::snprintf(buffer, sizeof buffer, "%.16e", d);
        std::string text = VyrJson::Serialize(Value(d), false);
        ASSERT_EQ(std::strtod(text.c_str(), nullptr), d) << text;
        // Both sides are reduced to their digits because the layouts differ: 1500 and
        // 1.50000000000000e+03 both give 15.
        ASSERT_EQ(SignificantDigits(text), SignificantDigits(buffer)) << text;
    }
}

}  // namespace
