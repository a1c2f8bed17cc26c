/*
 * Feeds literal texts to the JSON reader and compares the values it returns. A table of texts and
 * expected values covers scalars, strings and containers, well formed or not, and separate tests
 * go deeper into decimals, round trips through the writer, repeated keys and nesting depth. The
 * stepwise tests drive a routine with MoveNext, count its pauses and compare the outcome with the
 * immediate call. That outcome is read through a static call and is cleared when a routine starts,
 * so it has to be read before the next one runs.
 */
#include "vyrspace/json/VyrJson.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Log.h"
#include "tests/vyrjson/ValuePrinter.h"
#include "vyrspace/json/Culture.h"

using VyrSpace::Dictionary;
using VyrSpace::List;
using VyrSpace::Value;
using VyrSpace::VyrJson;

namespace {

struct ReadCase {
    std::string text;
    Value expected;
};

// GoogleTest finds this by argument-dependent lookup and shows the JSON text when a case fails,
// where it would otherwise print the bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.text; }

class Reads : public testing::TestWithParam<ReadCase> {};

TEST_P(Reads, TextGivesValue) { EXPECT_EQ(VyrJson::Deserialize(GetParam().text), GetParam().expected); }

// A point decides the kind of number: 5 is an integer and 5.0 a double. So 1e5, which has no
// point, fails as an integer and gives 0, while 1.5e3 gives 1500. A number runs on to the next
// break: "123 and more" ends at the space, but 123abc is malformed as a whole and gives 0, as do
// twenty nines, which overflow 64 bits. A leading plus or point starts no number and gives null.
INSTANTIATE_TEST_SUITE_P(Scalars, Reads,
                         testing::Values(ReadCase{"", Value()}, ReadCase{"   \t\r\n", Value()}, ReadCase{"null", Value()},
                                         ReadCase{"true", Value(true)}, ReadCase{"false", Value(false)},
                                         ReadCase{"True", Value()}, ReadCase{"NaN", Value()},
                                         ReadCase{"123 and more", Value(123LL)}, ReadCase{"123abc", Value(0LL)},
                                         ReadCase{"5", Value(5LL)}, ReadCase{"5.0", Value(5.0)},
                                         ReadCase{"1e5", Value(0LL)}, ReadCase{"1.5e3", Value(1500.0)},
                                         ReadCase{"-0", Value(0LL)}, ReadCase{"-", Value(0LL)},
                                         ReadCase{"99999999999999999999", Value(0LL)},
                                         ReadCase{"-9223372036854775808", Value(INT64_MIN)},
                                         ReadCase{"1.2.3", Value(0.0)}, ReadCase{"1.0e400", Value(0.0)},
                                         ReadCase{"1.5E-05", Value(1.5e-5)}, ReadCase{"1E-05", Value(0LL)},
                                         ReadCase{"+5", Value()}, ReadCase{".5", Value()},
                                         ReadCase{"\xc2\xa0\xe3\x80\x80 7", Value(7LL)}));

// An unknown escape such as \q vanishes together with its letter, which is why the first text ends
// in Ac. A string without its closing quote keeps what was read up to the end of the text. A high
// and a low surrogate escape in a row join into one character of four UTF-8 bytes.
INSTANTIATE_TEST_SUITE_P(
    Strings, Reads,
    testing::Values(ReadCase{R"("a\/b\u0041\qc")", Value("a/bAc")}, ReadCase{R"("\b\f\n\r\t\"\\")", Value("\b\f\n\r\t\"\\")},
                    ReadCase{R"("\u00e9\u00C9")", Value("\xc3\xa9\xc3\x89")},
                    ReadCase{R"("\ud83d\ude00")", Value("\xf0\x9f\x98\x80")},
                    ReadCase{"\"caf\xc3\xa9 \xf0\x9f\x98\x80\"", Value("caf\xc3\xa9 \xf0\x9f\x98\x80")},
                    ReadCase{"\"unterminated", Value("unterminated")},
                    // Invalid UTF-8 reads as null at its place.
                    ReadCase{"\"bad \xff byte\"", Value()}, ReadCase{"\"cut \xe2\x82\"", Value()},
                    ReadCase{"[\"bad \xff\",1]", Value(List{Value(), 1LL})},
                    // A bad \u escape spoils the whole text, wherever it stands.
                    ReadCase{R"("bad \u12G4 escape")", Value()}, ReadCase{R"("\u12")", Value()},
                    ReadCase{"[\"\\u00zz\",1]", Value()},
                    ReadCase{R"({"name":"Ann\u00zzie","title":"Prince"})", Value()},
                    ReadCase{R"({"sheet":{"name":"ok"},"rolls":[{"k":"\u0_41"}],"more":2})", Value()},
                    ReadCase{R"({"k\u0_41":1})", Value()},
                    // Text after the root value is not read.
                    ReadCase{R"("fine" "\uqqqq")", Value("fine")}));

// Commas are lenient: stray ones are skipped, and [1 2] does without. Structure is not: a missing
// colon or closing bracket turns the container into null. A repeated key takes the last value but
// keeps its first place, so a:1, b:2, a:3 gives a:3, b:2. A zero byte where a member value should
// stand reads as null there.
INSTANTIATE_TEST_SUITE_P(
    Containers, Reads,
    testing::Values(ReadCase{"{}", Value(Dictionary{})}, ReadCase{"[]", Value(List{})},
                    ReadCase{R"({,"a":1,,"b":2,})", Value(Dictionary{{"a", 1LL}, {"b", 2LL}})},
                    ReadCase{"[1 2]", Value(List{1LL, 2LL})}, ReadCase{"[,1,,2,]", Value(List{1LL, 2LL})},
                    ReadCase{R"({"a":1,"b":2,"a":3})", Value(Dictionary{{"a", 3LL}, {"b", 2LL}})},
                    ReadCase{R"({"a" 1})", Value()}, ReadCase{R"({"a":1)", Value()}, ReadCase{"[1,2", Value()},
                    // An unknown word is null as a member value, but spoils an array it sits in.
                    ReadCase{R"({"a":[1,{"b":True}],"c":2})",
                             Value(Dictionary{{"a", List{1LL, Dictionary{{"b", nullptr}}}}, {"c", 2LL}})},
                    ReadCase{R"({"a":[1,True],"c":2})", Value()},
                    // The parent reads on from where the fault stopped, which spoils it too.
                    ReadCase{R"({"a":{"b" 1},"c":2})", Value()},
                    ReadCase{R"([{"a":1}, [], "x", null, true])",
                             Value(List{Dictionary{{"a", 1LL}}, List{}, "x", nullptr, true})},
                    // A colon has no place in an array: the array is lost (and here its parent).
                    ReadCase{"[1:2]", Value()}, ReadCase{"[[1,2]:3]", Value()}, ReadCase{R"({"a":[1:2],"b":3})", Value()},
                    ReadCase{"\xef\xbb\xbf{\"bom\":true}", Value(Dictionary{{"bom", true}})},
                    ReadCase{std::string("{\"a\":\0}", 7), Value(Dictionary{{"a", nullptr}})},
                    ReadCase{std::string("\"a\0b\"", 5), Value(std::string("a\0b", 3))}));

// Short decimals take a quicker road than the general conversion: both must
// give the same double, bit for bit, on either side of where the quick one stops.
TEST(VyrJsonReader, DecimalsReadAsTheGeneralConversionReadsThem) {
    // 9007199254740993 is 2^53 + 1, which no double holds: it lies halfway between two of them and
    // rounds to the even one, 9007199254740992. The texts with many digits or long runs of zeros
    // test where the quick road has to hand over.
    for (const char* text : {"0.3764706", "-0.0", "0.0", "1.", "-1.", "01.5", "0.1", "0.2", "0.30000000000000004",
                             "9007199254740992.0", "9007199254740993.0", "9007199254740.993", "123456789012345678.9",
                             "1.2345678901234567890", "0.0000000000000000000001", "0.00000000000000000000001",
                             "4.35", "255.99999999999997", "3.4028234663852886e38", "-2.5", "1.7976931348623157"}) {
        double expected = 0;
        const std::string_view view(text);
        ASSERT_EQ(std::from_chars(view.data(), view.data() + view.size(), expected).ec, std::errc()) << text;
        for (const std::string& wrapped : {std::string(text), std::string("[").append(text).append("]"),
                                           std::string("{\"a\":").append(text).append("}")}) {
            Value read = VyrJson::Deserialize(wrapped);
            if (const List* list = read.GetList()) read = list->front();
            if (const Dictionary* dic = read.GetDictionary()) read = *dic->Find("a");
            ASSERT_TRUE(read.IsDouble()) << wrapped;
            // Equality of doubles would let -0.0 pass for 0.0; their bit patterns differ in the
            // sign.
            EXPECT_EQ(std::bit_cast<uint64_t>(read.AsDouble()), std::bit_cast<uint64_t>(expected)) << wrapped;
        }
    }
    // A decimal followed by anything but a break is malformed, whichever road it took.
    for (const char* text : {"0.5x", "1.25-", "-1.5.", "0.1234567890123456789012x"})
        EXPECT_EQ(VyrJson::Deserialize(text), Value(0.0)) << text;
}

TEST(VyrJsonReader, ReadsWhatTheWriterWrote) {
    Dictionary record{{"saveVersion", 3},
                      {"name", "Ana\xc3\xafs \"la Rouge\"\n\xf0\x9f\xa6\x87"},
                      {"color", List{0.5f, 100.f / 255.f, 1.f, 1.5e-5f}},
                      {"nested", Dictionary{{"list", List{List{}, Dictionary{}, nullptr, false}}, {"big", 1.5e300}}}};
    std::string text = VyrJson::Serialize(record, false);
    Value back = VyrJson::Deserialize(text);
    ASSERT_TRUE(back.IsDictionary());
    const Dictionary& dic = back.AsDictionary();
    EXPECT_EQ(dic.Find("name")->AsString(), record.Find("name")->AsString());
    const List& color = dic.Find("color")->AsList();
    // The writer gave this float nine digits, 0.392156869. They read back as a double that differs
    // from the widened float, but narrowing it recovers the float exactly.
    EXPECT_EQ(static_cast<float>(color[1].AsDouble()), 100.f / 255.f);
    EXPECT_EQ(color[2], Value(1LL));       // no point in the text: an integer
    EXPECT_EQ(color[3], Value(1.5e-5));
    // The texts are compared, not the values, because 1.f came back as an integer and the other
    // floats as doubles.
    EXPECT_EQ(VyrJson::Serialize(back, false), text);
    // The pretty form reads back to the same value.
    EXPECT_EQ(VyrJson::Deserialize(VyrJson::Serialize(back, true)), back);
}

TEST(VyrJsonReader, RepeatedKeysKeepTheirFirstPlaceInSmallAndLargeObjects) {
    for (int size : {3, 8, 9, 40}) {
        std::string text = "{";
        auto member = [&](int key, int value) {
            text.append("\"k").append(std::to_string(key)).append("\":").append(std::to_string(value)).append(",");
        };
        for (int i = 0; i < size; ++i) member(i, i);
        // Repeats the second and the last key, which are different keys only from size 3 on. With
        // size 3 the object ends as k0:0, k1:-1, k2:-2, new:0, so six members leave four entries.
        member(1, -1);
        member(size - 1, -2);
        text.append("\"new\":0}");
        Value v = VyrJson::Deserialize(text);
        ASSERT_TRUE(v.IsDictionary()) << size;
        const Dictionary& dic = v.AsDictionary();
        ASSERT_EQ(dic.size(), static_cast<size_t>(size + 1)) << size;
        EXPECT_EQ(dic.EntryAt(1).key, "k1");
        EXPECT_EQ(dic.EntryAt(1).value, Value(-1LL));
        EXPECT_EQ(dic.EntryAt(static_cast<size_t>(size - 1)).value, Value(-2LL));
        EXPECT_EQ(dic.EntryAt(static_cast<size_t>(size)).key, "new");
        for (int i = 0; i < size; ++i) EXPECT_NE(dic.Find(std::string("k").append(std::to_string(i))), nullptr);
    }
}

TEST(VyrJsonReader, LoneSurrogatesSurviveARoundTrip) {
    // A high surrogate alone, a low one before a letter, two high ones, and a pair in the wrong
    // order. They are spelled as the writer spells them, in lower-case hex, so input and output
    // can be compared as text.
    for (std::string text : {R"("\ud800")", R"("\udc00x")", R"("\ud83d\ud83d")", R"("\ude00\ud83d")"}) {
        Value v = VyrJson::Deserialize(text);
        ASSERT_TRUE(v.IsString()) << text;
        EXPECT_EQ(VyrJson::Serialize(v, false), text);
    }
}

TEST(VyrJsonReader, TheLocaleNeverChangesReadingOrWriting) {
    VyrSpace::ScopedCulture french({",", " ", "-"});
    EXPECT_EQ(VyrJson::Deserialize("[1.5,-2.25]"), Value(List{1.5, -2.25}));
    EXPECT_EQ(VyrJson::Serialize(List{1.5f, -2.25}, false), "[1.5,-2.25]");
}

std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

// Follows the first element down in a loop, without recursion. An empty list counts as a level and
// ends the walk, so [[]] gives 2; a null in place of a list ends it uncounted.
int DepthOf(const Value& v) {
    int depth = 0;
    const Value* at = &v;
    while (at->IsList()) {
        ++depth;
        if (at->AsList().empty()) break;
        at = &at->AsList()[0];
    }
    return depth;
}

TEST(VyrJsonReader, NestingBeyondTheLimitReadsAsNullAtItsPlace) {
    EXPECT_EQ(DepthOf(VyrJson::Deserialize(Nested(VyrJson::MAX_DEPTH))), VyrJson::MAX_DEPTH);
    // The list that lies one level too deep becomes a null inside the last allowed list, so the
    // measured depth stays at the limit.
    Value deep = VyrJson::Deserialize(Nested(VyrJson::MAX_DEPTH + 1));
    EXPECT_EQ(DepthOf(deep), VyrJson::MAX_DEPTH);
    // A million levels neither exhausts the stack nor spoils the siblings that follow.
    std::string huge = "{\"deep\":" + std::string(1000000, '[') + "\"]\"" + std::string(1000000, ']') + ",\"after\":1}";
    // The quoted bracket between the two runs must not count as a closing one: it would end the
    // skipped part one level early and leave a bracket over in the object.
    Value v = VyrJson::Deserialize(huge);
    ASSERT_TRUE(v.IsDictionary());
    EXPECT_NE(v.AsDictionary().Find("after"), nullptr);
    EXPECT_EQ(*v.AsDictionary().Find("after"), Value(1LL));
    // Unbalanced: the rest of the text is swallowed, nothing hangs.
    EXPECT_TRUE(VyrJson::Deserialize(std::string(100000, '{')).IsNull());
}

TEST(VyrJsonParser, TokenNumbersAreFixed) {
    using T = VyrJson::Parser::Token;
    // These are anchors along the enumeration: a token slipped in before one of them would move
    // its number and fail here, unless the numbers are written out.
    EXPECT_EQ(static_cast<int>(T::NONE), 0);
    EXPECT_EQ(static_cast<int>(T::COLON), 5);
    EXPECT_EQ(static_cast<int>(T::NUMBER), 8);
    EXPECT_EQ(static_cast<int>(T::NULL_TOKEN), 11);
}

// ---- stepwise parse ----

int StepToEnd(VyrJson::Routine& routine) {
    // Each true from MoveNext is one pause; the false that ends the parse is not counted. The
    // extra call below shows that a finished routine stays finished.
    int pauses = 0;
    while (routine.MoveNext()) ++pauses;
    EXPECT_TRUE(routine.isDone());
    EXPECT_FALSE(routine.MoveNext());
    return pauses;
}

TEST(VyrJsonStepwise, PausesBeforeEveryCountedValue) {
    const std::string text = R"({"a":1,"b":"two","c":true})";
    auto everyValue = VyrJson::DeserializeASync(text, 1);
    EXPECT_EQ(StepToEnd(everyValue), 4);  // the root and each member
    EXPECT_EQ(VyrJson::result(), VyrJson::Deserialize(text));

    auto never = VyrJson::DeserializeASync(text, 100);
    EXPECT_EQ(StepToEnd(never), 0);
    EXPECT_EQ(VyrJson::result(), VyrJson::Deserialize(text));
}

TEST(VyrJsonStepwise, CountsMemberValuesInsideArraysButNotElements) {
    // Counted: root 1, "list" 2, "x" 3, "y" 4, "z" 5.
    const std::string text = R"({"list":[1,2,{"x":1,"y":[3]},4],"z":{}})";
    auto cycle2 = VyrJson::DeserializeASync(text, 2);
    EXPECT_EQ(StepToEnd(cycle2), 2);  // before 2 and before 4
    EXPECT_EQ(VyrJson::result(), VyrJson::Deserialize(text));

    // The third argument is the count already reached, so the root is number 5. Pauses fall on
    // multiples of the cycle, and 10 would be the next.
    auto fromCounter = VyrJson::Parser::ParseASync(text, 5, 4);  // counts 5..9: one pause, before the root
    EXPECT_EQ(StepToEnd(fromCounter), 1);
    EXPECT_EQ(VyrJson::Parser::result(), VyrJson::Deserialize(text));
}

TEST(VyrJsonStepwise, ResultIsClearedAtTheStartAndFilledAtTheEnd) {
    auto first = VyrJson::DeserializeASync("[1]", 1);
    StepToEnd(first);
    ASSERT_EQ(VyrJson::result(), Value(List{1LL}));

    auto second = VyrJson::DeserializeASync(R"({"a":{"b":2}})", 1);
    // This step pauses before the root, yet it has already dropped the [1] that the first routine
    // left.
    ASSERT_TRUE(second.MoveNext());
    EXPECT_TRUE(VyrJson::result().IsNull());
    StepToEnd(second);
    EXPECT_EQ(VyrJson::result(), Value(Dictionary{{"a", Dictionary{{"b", 2LL}}}}));

    auto empty = VyrJson::DeserializeASync("", 1);
    EXPECT_FALSE(empty.MoveNext());
    EXPECT_TRUE(VyrJson::result().IsNull());
}

TEST(VyrJsonStepwise, MalformedTextAndABadCycleGiveTheImmediateResult) {
    // Has to exist before the routines run: the count at the end expects one warning from each of
    // the four texts.
    Engine::LogCapture log;
    for (const std::string& text : std::vector<std::string>{"[1:2]", R"({"a":[1,{"b":True}],"c":2})", "{\"a\":" + Nested(600) + "}",
                                                            R"({"a":1,"b":{"c":"\u00zz"},"d":2})"}) {
        auto routine = VyrJson::DeserializeASync(text, 0);  // taken as 1
        StepToEnd(routine);
        EXPECT_EQ(VyrJson::result(), VyrJson::Deserialize(text)) << text;
    }
    EXPECT_TRUE(VyrJson::result().IsNull()) << "the last text holds a bad escape";
    EXPECT_EQ(log.Count("ParseASync : cycle 0 taken as 1"), 4u);
}

}  // namespace
