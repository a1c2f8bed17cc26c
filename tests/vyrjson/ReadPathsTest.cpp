// The whole-text parse and the stepwise parse are two paths through the same
// reading rules: on any text they must give the same value and log the same
// lines. Compared here on seeded random JSON-ish texts, on random mutations of
// valid records, and on every input the fuzzer keeps.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/services/Log.h"
#include "tests/vyrjson/ValuePrinter.h"
#include "vyrspace/json/VyrJson.h"

namespace fs = std::filesystem;
using VyrSpace::Dictionary;
using VyrSpace::List;
using VyrSpace::Value;
using VyrSpace::VyrJson;

namespace {

struct Outcome {
    Value value;
    std::string text;  // the compact form: tells -0.0 from 0.0
    std::vector<std::string> log;
};

// The capture stays open over both the parse and the write, so lines logged by either end up in
// the outcome, in order. Stepwise() does the same; otherwise the two logs could not be compared.
Outcome Whole(const std::string& input) {
    Engine::LogCapture capture;
    Outcome out{VyrJson::Deserialize(input), {}, {}};
    out.text = VyrJson::Serialize(out.value, false);
    for (const auto& line : capture.Lines()) out.log.push_back(line.text);
    return out;
}

Outcome Stepwise(const std::string& input, int cycle) {
    Engine::LogCapture capture;
    auto routine = VyrJson::DeserializeASync(input, cycle);
    // The loop body is empty because MoveNext() does the work. The result belongs to VyrJson and
    // not to the routine, so it is read after the routine has finished and before another parse
    // starts.
    while (routine.MoveNext()) {
    }
    Outcome out{VyrJson::result(), {}, {}};
    out.text = VyrJson::Serialize(out.value, false);
    for (const auto& line : capture.Lines()) out.log.push_back(line.text);
    return out;
}

// Both paths, the stepwise one in several cycles; true when all agree.
::testing::AssertionResult PathsAgree(const std::string& input) {
    const Outcome whole = Whole(input);
    for (int cycle : {1, 2, 7, 1000}) {
        const Outcome step = Stepwise(input, cycle);
        if (!(step.value == whole.value) || step.text != whole.text || step.log != whole.log)
            return ::testing::AssertionFailure() << "cycle " << cycle << " on input [" << input << "]: whole gives "
                                                 << whole.text << ", stepwise gives " << step.text;
    }
    return ::testing::AssertionSuccess();
}

// Texts built from JSON's pieces and from what breaks it: stray marks, bare
// words, odd numbers, escapes good and bad, invalid and multi-byte UTF-8,
// white space of every kind, deep nesting and repeated keys.
class TextMaker {
public:
    // A fixed seed repeats the same texts from run to run. The sequence depends on the order and
    // number of draws, so one more Below() or Chance() shifts the texts that follow; another
    // standard library may also map the same seed to other numbers.
    explicit TextMaker(uint32_t seed) : _rng(seed) {}

    std::string Text() {
        std::string out;
        if (Chance(5)) out += "\xEF\xBB\xBF";
        Any(out, 0);
        if (Chance(10)) out += Pick(NOISE);
        return out;
    }

    // A valid record: objects with repeated and long keys, lists, numbers, strings.
    std::string Valid() {
        std::string out;
        Object(out, 0, true);
        return out;
    }

    // The text with a few random edits.
    std::string Mutate(std::string text) {
        const int edits = 1 + Below(4);
        // The check for an empty text is needed on each turn: an edit can remove the last byte,
        // and Below(0) would ask for a range from 0 to -1.
        for (int i = 0; i < edits && !text.empty(); ++i) {
            const size_t at = static_cast<size_t>(Below(static_cast<int>(text.size())));
            switch (Below(5)) {
            case 0: text.erase(at, 1 + static_cast<size_t>(Below(3))); break;
            case 1: text.insert(at, Pick(NOISE)); break;
            // This may put a byte in the middle of a multi-byte character, which leaves invalid
            // UTF-8.
            case 2: text[at] = static_cast<char>(Below(256)); break;
            // Cuts the text off at a random place; at 0 nothing is left and the loop ends.
            case 3: text.resize(at); break;
            // Repeats up to 11 bytes in place. substr makes its own copy first, so the insertion
            // does not read from the string it is changing.
            default: text.insert(at, text.substr(at, static_cast<size_t>(Below(12)))); break;
            }
        }
        return text;
    }

private:
    static constexpr const char* NOISE[] = {",", ":", "]", "}", "[", "{", "\"", "\\", "\\u12G4", "\\ud800", "\\udc00",
                                            "\xff", "\xe2\x82", "\xc2\xa0", "\xe3\x80\x80", " ", "\t\n", "True", "nul",
                                            "1e5", "-", ".5", "+5", "0x1F", "1.2.3", "\x00", ",,", "\"\":"};
    static constexpr const char* WORDS[] = {"true", "false", "null", "nulll", "tru", "NaN", "Infinity"};
    // Several sit on an edge: the two ends of int64, 2^64, which is one more than uint64 holds,
    // the smallest positive double, and 1.0e400, which is beyond the range of double.
    static constexpr const char* NUMBERS[] = {"0", "-0", "7", "-12", "3.25", "0.1", "-0.5", "1.5e3", "1.5E-05", "1E-05",
                                              "99999999999999999999", "-9223372036854775808", "9223372036854775807",
                                              "18446744073709551616", "1.0e400", "123456789012345678.5", "0.30000000000000004",
                                              "4.9406564584124654e-324", "12345678901234567890.25", "007", "5."};
    static constexpr const char* PIECES[] = {"a", "Jet n\xc2\xb0", "\\\"", "\\\\", "\\/", "\\n", "\\t", "\\b", "\\q",
                                             "\\u00e9", "\\u00C9", "\\ud83d\\ude00", "\\ud83d", "\\ude00x",
                                             "caf\xc3\xa9", "\xf0\x9f\xa6\x87", "\xe6\x9c\x88", "STRENGHT", " ",
                                             "a long piece of text over fifteen bytes"};
    static constexpr const char* SPACES[] = {"", "", "", " ", "\n\t", "\xc2\x85", "\xe2\x80\xa8", "\xe1\x9a\x80"};

    // Gives 0 to n - 1, both included, so n must be at least 1.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_rng); }
    bool Chance(int percent) { return Below(100) < percent; }
    // Taking the array by reference lets the compiler deduce N, so a table can grow without a
    // count to keep in step. An entry listed twice is drawn twice as often.
    template <size_t N>
    const char* Pick(const char* const (&items)[N]) {
        return items[Below(static_cast<int>(N))];
    }

    void String(std::string& out) {
        out += '"';
        // n is drawn once, before the first turn; a draw inside the condition would move the limit
        // on every turn. The pieces are already written as JSON escapes and go in unchanged.
        for (int i = 0, n = Below(5); i < n; ++i) out += Pick(PIECES);
        if (Chance(3)) out += Pick(NOISE);
        if (!Chance(3)) out += '"';
    }

    void Scalar(std::string& out) {
        switch (Below(3)) {
        case 0: out += Pick(NUMBERS); break;
        case 1: out += Pick(WORDS); break;
        default: String(out); break;
        }
    }

    void Object(std::string& out, int depth, bool valid) {
        out += '{';
        // Up to 13 members at the top and up to 5 further down. The names come from n + 2 numbers:
        // six members choose among k0 to k7, so repeats are common.
        for (int i = 0, n = Below(depth == 0 ? 14 : 6); i < n; ++i) {
            if (i > 0) out += ',';
            out += Pick(SPACES);
            // Few names, so that some repeat, in small and large objects alike.
            out += "\"k" + std::to_string(Below(n + 2)) + (Chance(20) ? "_a_name_longer_than_fifteen\"" : "\"");
            out += ':';
            // The flag picks the generator for the members' values and is passed down through
            // Valid(), so a record from Valid() does not mix in parts from Any().
            if (valid)
                Valid(out, depth + 1);
            else
                Any(out, depth + 1);
            if (!valid && Chance(3)) out += Pick(NOISE);
        }
        out += '}';
    }

    void Valid(std::string& out, int depth) {
        // The depth test ends the recursion: from depth 5 on only a number or a string is written.
        // Above that, half the values are scalars and the rest are split between objects and
        // lists.
        if (depth > 4 || Chance(50)) {
            // String() returns nothing, so the other branch is cast to void to give both sides of
            // the conditional one type.
            Below(2) == 0 ? (void)(out += Pick(NUMBERS)) : String(out);
        } else if (Chance(50)) {
            Object(out, depth, true);
        } else {
            out += '[';
            for (int i = 0, n = Below(5); i < n; ++i) {
                if (i > 0) out += ',';
                Valid(out, depth + 1);
            }
            out += ']';
        }
    }

    void Any(std::string& out, int depth) {
        out += Pick(SPACES);
        // Past depth 6 only scalars are written, which bounds the recursion. Otherwise 40% are
        // scalars, about 1% are very deep nests, and the remainder is split evenly between objects
        // and lists.
        if (depth > 6 || Chance(40)) {
            Scalar(out);
        } else if (Chance(2)) {
            // Beyond the depth limit, closed or not.
            const int levels = VyrJson::MAX_DEPTH + Below(3) - 1;
            // levels is one below, at, or one above MAX_DEPTH, and containers already open around
            // this value add to it, so both sides of the limit are reached.
            for (int i = 0; i < levels; ++i) out += Chance(50) ? "[" : "{\"d\":";
            // Closes with list marks alone, so levels opened as objects meet the wrong closing
            // mark.
            if (Chance(50)) out += std::string(static_cast<size_t>(levels), ']');
        } else if (Chance(50)) {
            Object(out, depth, false);
        } else {
            out += '[';
            for (int i = 0, n = Below(6); i < n; ++i) {
                if (i > 0) out += Chance(90) ? "," : Pick(NOISE);
                Any(out, depth + 1);
            }
            if (!Chance(5)) out += ']';
        }
        out += Pick(SPACES);
    }

    std::mt19937 _rng;
};

TEST(ReadPaths, AgreeOnRandomTexts) {
    TextMaker maker(20261225);
    for (int i = 0; i < 3000; ++i) {
        const std::string text = maker.Text();
        // ASSERT stops at the first disagreement. Text i depends on the draws before it, so
        // getting it again means making the earlier texts first.
        ASSERT_TRUE(PathsAgree(text)) << "text " << i;
    }
}

TEST(ReadPaths, AgreeOnMutatedRecords) {
    TextMaker maker(7);
    for (int i = 0; i < 1500; ++i) {
        const std::string valid = maker.Valid();
        ASSERT_TRUE(PathsAgree(valid)) << "record " << i;
        ASSERT_TRUE(PathsAgree(maker.Mutate(valid))) << "mutation of record " << i;
    }
}

TEST(ReadPaths, AgreeOnEveryKeptFuzzInputAndItsMutations) {
    const fs::path data = NOCTAVIS_TEST_DATA;
    TextMaker maker(99);
    int files = 0;
    for (const fs::path& folder : {data / "fuzz", data / ".." / ".." / "fuzz" / "corpus"}) {
        // Checked before the loop because directory_iterator throws when the folder does not
        // exist.
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            ++files;
            ASSERT_TRUE(PathsAgree(text.str())) << entry.path();
            // One maker serves all the files, so the edits a file gets depend on the order in
            // which the directory is listed, and that order is not specified.
            for (int i = 0; i < 20; ++i) ASSERT_TRUE(PathsAgree(maker.Mutate(text.str()))) << entry.path();
        }
    }
    // Keeps the test from passing with hardly anything compared when the folders are nearly empty.
    EXPECT_GE(files, 10);
}

// The maker must reach the reader's corners, or agreement proves little.
TEST(ReadPaths, RandomTextsReachEveryOutcome) {
    // The same seed and the same calls as in AgreeOnRandomTexts, so these counts describe the very
    // 3000 texts compared there. Change the seed in both tests together.
    TextMaker maker(20261225);
    int nullRoots = 0, objects = 0, lists = 0, nullInside = 0, strings = 0, numbers = 0;
    for (int i = 0; i < 3000; ++i) {
        const Value value = VyrJson::Deserialize(maker.Text());
        const std::string text = VyrJson::Serialize(value, false);
        nullRoots += value.IsNull();
        objects += value.IsDictionary();
        lists += value.IsList();
        strings += value.IsString();
        numbers += value.IsNumber();
        // Searches the written text instead of walking the tree, so a null at any depth counts
        // once per text.
        nullInside += !value.IsNull() && text.find("null") != std::string::npos;
    }
    EXPECT_GT(nullRoots, 100);
    EXPECT_GT(objects, 100);
    EXPECT_GT(lists, 100);
    EXPECT_GT(strings, 100);
    EXPECT_GT(numbers, 100);
    EXPECT_GT(nullInside, 100);
}

}  // namespace
