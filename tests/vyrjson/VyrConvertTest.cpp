/*
 * Exercises the conversions from loosely typed records to C++ types: numbers, booleans,
 * characters, text, enums, lists, colours, vectors and dates. VyrDic looks a key up and converts
 * its value, VyrParse works directly on text, and VyrConvert is called here for dates and
 * weekdays. A missing key gives the caller's default, while a value that is present but unreadable
 * often raises an error whose type tells bad text, a wrong kind and a number out of range apart.
 * The current culture affects how some numbers are read and written, so the tests that depend on
 * it set their own.
 */
#include "vyrspace/json/VyrConvert.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/services/Log.h"
#include "vyrspace/json/ConversionError.h"
#include "vyrspace/json/Culture.h"
#include "vyrspace/json/VyrDic.h"
#include "vyrspace/json/VyrJson.h"

using namespace VyrSpace;

namespace {

// The fields are the decimal mark, the group mark and the minus sign, so "1 234,5" reads as
// 1234.5.
const Culture FRENCH{",", " ", "-"};

// One record shared by the scalar tests, with values picked for their edges: 2.5 and 3.5 are ties
// for rounding, 1e20 is beyond int64, and "99999" fits 32 bits but not 16.
Dictionary Record() {
    return Dictionary{{"half", 2.5},        {"half3", 3.5},       {"yes", true},        {"spaced", " 7 "},
                      {"abc", "abc"},       {"one", 1LL},         {"pointHalf", "0.5"}, {"commaHalf", "0,5"},
                      {"TRUE", "TRUE"},     {"zero", 0LL},        {"list", List{1, 2}}, {"big", 1e20},
                      {"null", nullptr},    {"grouped", "1 234,5"}, {"x", 'x'},        {"huge", "99999"}};
}

TEST(VyrDicScalars, NumbersRoundHalfToEvenAndTextIsTrimmed) {
    Dictionary dic = Record();
    EXPECT_EQ(VyrDic::GetValueInt32(dic, "half", 0), 2);
    // A tie goes to the even neighbour: 3.5 gives 4, while 2.5 above gives 2 and not 3.
    EXPECT_EQ(VyrDic::GetValueInt32(dic, "half3", 0), 4);
    EXPECT_EQ(VyrDic::GetValueInt32(dic, "yes", 0), 1);
    EXPECT_EQ(VyrDic::GetValueInt32(dic, "spaced", 0), 7);
    // A character converts to its code, and 'x' is 120.
    EXPECT_EQ(VyrDic::GetValueInt32(dic, "x", 0), 120);
    EXPECT_EQ(VyrDic::GetValueUInt32(dic, "half", 0), 2u);
    // Ties work the same way below zero: -5.5 lies between -5 and -6, and -6 is even.
    EXPECT_EQ(VyrDic::GetValueLong(Dictionary{{"n", -5.5f}}, "n", 0), -6);
}

TEST(VyrDicScalars, MissingNullOrAbsentDictionaryGivesTheDefault) {
    Dictionary dic = Record();
    EXPECT_EQ(VyrDic::GetValueInt32(dic, "missing", 9), 9);
    EXPECT_EQ(VyrDic::GetValueInt32(dic, "null", 9), 9);
    // A null dictionary counts as one without the key, so callers need no check of their own.
    EXPECT_EQ(VyrDic::GetValueInt32(nullptr, "half", 9), 9);
    EXPECT_EQ(VyrDic::GetValueFloat(dic, "missing", 1.5f), 1.5f);
    EXPECT_EQ(VyrDic::GetValueString(dic, "missing", "def"), "def");
    EXPECT_EQ(VyrDic::GetValueBool(dic, "missing", true), true);
    EXPECT_EQ(VyrDic::GetValueChar(dic, "missing", u'?'), u'?');
    EXPECT_TRUE(VyrDic::GetValue(dic, "null").IsNull());
    EXPECT_EQ(VyrDic::GetValueList(dic, "missing"), nullptr);
    // A value of the wrong kind gives null here just as a missing key does; the caller cannot tell
    // the two apart.
    EXPECT_EQ(VyrDic::GetValueList(dic, "abc"), nullptr);
    EXPECT_EQ(VyrDic::GetValueDictionary(dic, "list"), nullptr);
}

TEST(VyrDicScalars, BadTextLogsAndRaises) {
    Dictionary dic = Record();
    Engine::LogCapture log;
    EXPECT_THROW(VyrDic::GetValueInt32(dic, "abc", 0), FormatError);
    EXPECT_TRUE(log.Contains("oValue : abc"));
    EXPECT_THROW(VyrDic::GetValueInt16(dic, "abc", 0), FormatError);
    EXPECT_EQ(log.Count("oValue : abc"), 2u);
    // Cleared so that the check below sees just what the long and float getters log, not the lines
    // from the two calls above.
    log.Clear();
    EXPECT_THROW(VyrDic::GetValueLong(dic, "abc", 0), FormatError);
    EXPECT_THROW(VyrDic::GetValueFloat(dic, "abc", 0), FormatError);
    EXPECT_FALSE(log.Contains("oValue"));  // only the 16- and 32-bit getters log
    // A list has no numeric form, so the error is about the kind of the value and not about its
    // text.
    EXPECT_THROW(VyrDic::GetValueInt32(dic, "list", 0), InvalidCastError);
    EXPECT_THROW(VyrDic::GetValueFloat(dic, "list", 0), InvalidCastError);
    EXPECT_THROW(VyrDic::GetValueInt32(dic, "big", 0), OverflowError);
    // The text is a valid number, but 99999 is above 32767, so this is an overflow and not a
    // format error.
    EXPECT_THROW(VyrDic::GetValueInt16(dic, "huge", 0), OverflowError);
    EXPECT_THROW(VyrDic::GetValueLong(dic, "big", 0), OverflowError);
    EXPECT_THROW(VyrDic::GetValueUInt32(Dictionary{{"n", -1}}, "n", 0), OverflowError);
    EXPECT_THROW(VyrDic::GetValueBool(dic, "abc", false), FormatError);
}

TEST(VyrDicScalars, FloatsAndBooleans) {
    Dictionary dic = Record();
    EXPECT_EQ(VyrDic::GetValueFloat(dic, "one", 0), 1.f);
    EXPECT_EQ(VyrDic::GetValueFloat(dic, "pointHalf", 0), 0.5f);
    EXPECT_EQ(VyrDic::GetValueDouble(dic, "yes", 0), 1.0);
    EXPECT_TRUE(VyrDic::GetValueBool(dic, "TRUE", false));
    EXPECT_FALSE(VyrDic::GetValueBool(dic, "zero", true));
    EXPECT_TRUE(VyrDic::GetValueBool(dic, "half", false));
    EXPECT_TRUE(VyrDic::GetValueBool(dic, "list", true));   // a list: the default
    EXPECT_FALSE(VyrDic::GetValueBool(dic, "list", false));
    EXPECT_TRUE(VyrDic::GetValueBool(dic, "x", false));     // a character: its code is not 0
    // As text, "1" is not accepted as a boolean here, unlike in ParseBoolSafe, which reads it as
    // true.
    EXPECT_THROW(VyrDic::GetValueBool(Dictionary{{"t", "1"}}, "t", false), FormatError);
}

TEST(VyrDicScalars, CharactersAndTextForms) {
    Dictionary dic = Record();
    EXPECT_EQ(VyrDic::GetValueChar(dic, "x", u'?'), u'x');
    // An integer is taken as a character code, so 1 gives the control character U+0001 and not the
    // digit.
    EXPECT_EQ(VyrDic::GetValueChar(dic, "one", u'?'), u'\x01');
    // Text longer than one character gives the default instead of its first letter.
    EXPECT_EQ(VyrDic::GetValueChar(dic, "abc", u'?'), u'?');
    EXPECT_EQ(VyrDic::GetValueChar(dic, "yes", u'?'), u'?');
    // The two UTF-8 bytes make up one character, so the text counts as a single one.
    EXPECT_EQ(VyrDic::GetValueChar(Dictionary{{"e", "\xc3\xa9"}}, "e", u'?'), u'\xe9');
    EXPECT_EQ(VyrDic::GetValueString(dic, "yes", ""), "True");
    EXPECT_EQ(VyrDic::GetValueString(dic, "half", ""), "2.5");
    EXPECT_EQ(VyrDic::GetValueString(dic, "x", ""), "x");
    // A float is written with seven significant digits and a double, below, with fifteen.
    EXPECT_EQ(VyrDic::GetValueString(Dictionary{{"f", 100.f / 255.f}}, "f", ""), "0.3921569");
    EXPECT_EQ(VyrDic::GetValueString(Dictionary{{"d", 1.0 / 3.0}}, "d", ""), "0.333333333333333");
    EXPECT_EQ(VyrDic::GetValueString(Dictionary{{"n", -12}}, "n", ""), "-12");
}

TEST(VyrDicCulture, CurrentCultureFirstThenInvariant) {
    ScopedCulture french(FRENCH);
    Dictionary dic = Record();
    EXPECT_EQ(VyrDic::GetValueFloat(dic, "pointHalf", 0), 0.5f);  // the invariant retry
    EXPECT_EQ(VyrDic::GetValueFloat(dic, "commaHalf", 0), 0.5f);
    EXPECT_EQ(VyrDic::GetValueDouble(dic, "grouped", 0), 1234.5);
    EXPECT_EQ(VyrDic::GetValueString(dic, "half", ""), "2,5");
    EXPECT_EQ(VyrDic::GetValueString(Dictionary{{"f", -1e-5f}}, "f", ""), "-1E-05");
    // The last argument decides whether the current culture is tried. With true the space groups
    // digits and the comma is the decimal mark; with false the same text cannot be read and the
    // default comes back.
    EXPECT_EQ(VyrParse::ParseFloatSafe("1 000,25", 0, true), 1000.25f);
    EXPECT_EQ(VyrParse::ParseFloatSafe("1 000,25", -1, false), -1.f);
    EXPECT_EQ(VyrParse::ParseFloatSafe("0.25", -1, false), 0.25f);
    EXPECT_EQ(VyrParse::ParseDoubleSafe("0,25", -1), 25.0);  // always invariant: the comma groups digits
}

TEST(VyrDicCulture, InvariantCultureUsesPointCommaAndMinus) {
    const Culture& c = Culture::Invariant();
    EXPECT_EQ(c.decimalSeparator, ".");
    EXPECT_EQ(c.groupSeparator, ",");
    EXPECT_EQ(c.minusSign, "-");
    // The group comma is dropped and the exponent applied: -1234.5 * 10 = -12345.
    EXPECT_EQ(VyrParse::ParseDoubleSafe("-1,234.5e1", 0), -12345.0);
}

enum class Font : int32_t { Default = 0, V5Text = 1, V5Title = 2 };
// The members are single bits, so they can be combined, and the one-byte type limits numbers to 0
// to 255.
enum class Flags : uint8_t { None = 0, A = 1, B = 2, C = 4 };

}  // namespace

// A specialization has to stand in a namespace that encloses the template's own, so the unnamed
// namespace is closed for these two and opened again after them.
template <>
struct VyrSpace::EnumTraits<Font> {
    static constexpr std::array<EnumMember<Font>, 3> members{
        {{Font::Default, "Default"}, {Font::V5Text, "V5Text"}, {Font::V5Title, "V5Title"}}};
};
template <>
struct VyrSpace::EnumTraits<Flags> {
    static constexpr std::array<EnumMember<Flags>, 4> members{
        {{Flags::None, "None"}, {Flags::A, "A"}, {Flags::B, "B"}, {Flags::C, "C"}}};
};

namespace {

TEST(VyrDicEnum, NamesNumbersAndDefaults) {
    Dictionary dic{{"two", "2"}, {"empty", ""}, {"lower", "v5text"}, {"name", " V5Text "}, {"nine", "9"}};
    EXPECT_EQ(VyrDic::GetValueStringAsEnum(dic, "two", Font::Default), Font::V5Title);
    EXPECT_EQ(VyrDic::GetValueStringAsEnum(dic, "empty", Font::V5Text), Font::V5Text);
    // Names are compared with their case here, so "v5text" matches nothing and the default is
    // returned.
    EXPECT_EQ(VyrDic::GetValueStringAsEnum(dic, "lower", Font::V5Title), Font::V5Title);
    EXPECT_EQ(VyrDic::GetValueStringAsEnum(dic, "name", Font::Default), Font::V5Text);
    EXPECT_EQ(static_cast<int>(VyrDic::GetValueStringAsEnum(dic, "nine", Font::Default)), 9);  // numbers need no member
    EXPECT_EQ(VyrDic::GetValueStringAsEnum(dic, "missing", Font::V5Text), Font::V5Text);
    // With a text as the default there is no enum to parse into, so the stored text comes back as
    // it is, even though it names no member.
    EXPECT_EQ(VyrDic::GetValueStringAsEnum(dic, "lower", std::string("x")), "v5text");
    EXPECT_EQ(VyrDic::GetValueStringAsEnum(dic, "missing", std::string("x")), "x");
}

TEST(VyrDicEnum, ParseVariants) {
    Flags flags{};
    // Names separated by commas are combined bit by bit, with blanks around them ignored: A is 1,
    // C is 4, together 5.
    EXPECT_TRUE(VyrParse::TryParseEnum("A, C", flags));
    EXPECT_EQ(static_cast<int>(flags), 5);
    // One empty item makes the whole text fail. The output is then reset to zero, not left at the
    // 5 it held before.
    EXPECT_FALSE(VyrParse::TryParseEnum("A,,C", flags));
    EXPECT_EQ(flags, Flags::None);
    EXPECT_FALSE(VyrParse::TryParseEnum("300", flags));  // out of the underlying range
    EXPECT_FALSE(VyrParse::TryParseEnum("-1", flags));
    EXPECT_EQ(VyrParse::ParseEnumSafe("Bogus", Font::V5Title), Font::V5Title);
    EXPECT_EQ(VyrParse::ParseEnumSafeNoCase("V5TITLE", Font::Default), Font::V5Title);
    EXPECT_EQ(VyrParse::ParseEnumSafeNoCase("1", Font::Default), Font::V5Text);
    // This form does not trim: the leading blank alone makes the name unknown, although case is
    // ignored.
    EXPECT_EQ(VyrParse::ParseEnumSafeNoCase(" v5text", Font::Default), Font::Default);
}

TEST(VyrParseSafe, TextWithDefaults) {
    EXPECT_TRUE(VyrParse::ParseBoolSafe("1", false));
    EXPECT_FALSE(VyrParse::ParseBoolSafe("0", true));
    // An unknown word gives the default, so this result comes from the second argument and not
    // from the word.
    EXPECT_TRUE(VyrParse::ParseBoolSafe("yes", true));
    EXPECT_FALSE(VyrParse::ParseBoolSafe(" FALSE\t", true));
    EXPECT_FALSE(VyrParse::ParseBoolSafe(" 1", false));  // "1" counts only as it stands
    EXPECT_EQ(VyrParse::ParseIntSafe("1.0", 5), 5);
    EXPECT_EQ(VyrParse::ParseIntSafe(" -42 ", 5), -42);
    // One more than the largest int32, so the default is returned instead of a wrapped number; the
    // smallest int32 below still fits.
    EXPECT_EQ(VyrParse::ParseIntSafe("2147483648", 5), 5);
    EXPECT_EQ(VyrParse::ParseIntSafe("-2147483648", 5), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(VyrParse::ParseUIntSafe("4294967295", 5), 4294967295u);
    EXPECT_EQ(VyrParse::ParseUIntSafe("-3", 5), 5u);
    EXPECT_EQ(VyrParse::ParseLongSafe("+9223372036854775807", 5), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(VyrParse::ParseLongSafe("", 5), 5);
    EXPECT_EQ(VyrParse::ParseDoubleSafe(" 1.5e3 ", 0), 1500.0);
    EXPECT_EQ(VyrParse::ParseDoubleSafe("NaN", -1), -1.0);
    // The exponent puts this beyond the largest double, about 1.8e308. Infinity is not passed on;
    // the default is.
    EXPECT_EQ(VyrParse::ParseDoubleSafe("1e999", -1), -1.0);
    // Digits may be missing on one side of the point, as here and in "-.5", but an exponent needs
    // at least one digit.
    EXPECT_EQ(VyrParse::ParseDoubleSafe("1.", -1), 1.0);
    EXPECT_EQ(VyrParse::ParseDoubleSafe("-.5", -1), -0.5);
    EXPECT_EQ(VyrParse::ParseDoubleSafe("1e", -1), -1.0);
    EXPECT_EQ(VyrParse::ParseDoubleSafe("(1)", -1), -1.0);
    EXPECT_EQ(VyrParse::ParseDoubleSafe("1-", -1), -1.0);
}

TEST(VyrDicLists, ArraysAndStructures) {
    Dictionary dic{{"three", List{1, 2.5, "3"}},
                   {"five", List{0.1f, 0.2f, 0.3f, 0.4f, 0.5f}},
                   {"mixed", List{nullptr, "a", 2, true}},
                   {"scalar", 4}};
    // Items are converted one by one by the scalar rules: 2.5 rounds to the even 2 and the text
    // "3" is parsed.
    EXPECT_EQ(VyrDic::GetValueListAsIntArray(dic, "three"), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(VyrDic::GetValueListAsFloatArray(dic, "three"), (std::vector<float>{1.f, 2.5f, 3.f}));
    List flags{0, 1, true, nullptr};
    EXPECT_EQ(VyrDic::GetValueListAsBoolArray(&flags), (std::vector<bool>{false, true, true, false}));
    auto strings = VyrDic::GetValueListAsStringArray(dic, "mixed");
    ASSERT_TRUE(strings);
    // A null item stays as an empty optional instead of being dropped, so the positions still
    // match the source list.
    EXPECT_EQ(*strings, (std::vector<std::optional<std::string>>{std::nullopt, "a", "2", "True"}));
    EXPECT_EQ(VyrDic::GetValueListAsIntArray(dic, "scalar"), std::nullopt);
    EXPECT_EQ(VyrDic::GetValueListAsIntArray(static_cast<const List*>(nullptr)), std::nullopt);

    Engine::Color fallback{0.9f, 0.8f, 0.7f, 0.6f};
    // A colour needs four numbers; with three the whole fallback is used and no channel is filled
    // in on its own.
    EXPECT_EQ(VyrDic::GetValueListAsColor(dic, "three", fallback), fallback);
    // Items past the fourth are ignored, and the fallback plays no part.
    EXPECT_EQ(VyrDic::GetValueListAsColor(dic, "five", fallback), (Engine::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(VyrDic::GetValueListAsVector3(dic, "three"), (Engine::Vector3{1.f, 2.5f, 3.f}));
    EXPECT_EQ(VyrDic::GetValueListAsQuaternion(dic, "three"), std::nullopt);
    EXPECT_EQ(VyrDic::GetValueListAsVector2(dic, "five"), (Engine::Vector2{0.1f, 0.2f}));
}

TEST(VyrDicLists, ColourStoredAsFourFloatsReadsBackFromItsJson) {
    Engine::Color c{253.f / 255.f, 66.f / 255.f, 61.f / 255.f, 1.f};
    List stored = VyrDic::GetColorAsValueList(c);
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_TRUE(stored[0].IsFloat());
    Dictionary dic{{"color", stored}};
    // The channels go in as floats and come back from text, so the written digits must be enough
    // to restore an equal colour.
    Value back = VyrJson::Deserialize(VyrJson::Serialize(dic, false));
    EXPECT_EQ(VyrDic::GetValueListAsColor(back.AsDictionary(), "color", Engine::Color::Clear()), c);
}

TEST(VyrConvertMisc, DatesAndWeekdays) {
    using namespace std::chrono;
    // The standard library counts weekdays from Sunday as 0; here the week starts on Monday, so
    // Sunday moves to the end as 6.
    EXPECT_EQ(VyrConvert::ToMondayIdx(Sunday), 6);
    EXPECT_EQ(VyrConvert::ToMondayIdx(Monday), 0);
    EXPECT_EQ(VyrConvert::ToMondayIdx(Saturday), 5);
    // A null value gives the first day of year 1 and raises nothing, unlike a number, which is
    // refused below.
    EXPECT_EQ(VyrConvert::ToDateTime(Value()), sys_days(year(1) / January / 1));
    EXPECT_EQ(VyrConvert::ToDateTime(Value("2024-02-29T13:45:10.5Z")),
              sys_days(year(2024) / February / 29) + hours(13) + minutes(45) + seconds(10) + milliseconds(500));
    // The month comes first in this form: 5/1 is the first of May, not the fifth of January.
    EXPECT_EQ(VyrConvert::ToDateTime(Value("5/1/2024")), sys_days(year(2024) / May / 1));
    // 2023 is not a leap year, so the day does not exist. It is refused and not carried over to
    // the first of March.
    EXPECT_THROW(VyrConvert::ToDateTime(Value("2023-02-29")), FormatError);
    EXPECT_THROW(VyrConvert::ToDateTime(Value(5)), InvalidCastError);
}

}  // namespace
