// The file-name rules: which characters make a file name, trailing numbers, numbering.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/data/PathTools.h"

namespace NoctavisTools {
namespace {

// Cleaning drops a character without putting anything in its place, so "../x" becomes "x.json".
// Only a lowercase ".json" counts as an ending already there. In "Theme.JSON" the dot is dropped
// like any other and a new ending is added. A name with nothing left to keep, such as "?!.,;",
// gives a bare ".json".
TEST(PathToolsTest, FileNamesKeepLettersDigitsSpacesHyphensAndUnderscores) {
    struct Case {
        // Held as std::string because one case contains a zero byte. Its length of 5 is passed
        // explicitly, and a plain C string would end at "NUL".
        std::string name;
        std::string file;
    };
    const Case cases[] = {
        {"Ann", "Ann.json"},
        {"O'Neil", "ONeil.json"},
        {"Theme.json", "Theme.json"},
        {"Theme", "Theme.json"},
        {"Theme.JSON", "ThemeJSON.json"},
        {"Jean-Luc_2 x", "Jean-Luc_2 x.json"},
        {"Éloïse Müller", "Éloïse Müller.json"},
        {"日本語", "日本語.json"},
        {"../x", "x.json"},
        {"a/b", "ab.json"},
        {"..\\..\\etc", "etc.json"},
        {std::string("NUL\0x", 5), "NULx.json"},
        {"\xE2\x80\x8F"
         "abc\xE2\x80\x8E",
         "abc.json"},  // right-to-left and left-to-right marks
        {"bad\xFF\xFEutf8", "badutf8.json"},
        {"?!.,;", ".json"},
        // Any other white space becomes the ordinary space.
        {"Ann\tMarie", "Ann Marie.json"},
        {"Ann\nMarie\r\n", "Ann Marie  .json"},
        {"\v\fAnn", "  Ann.json"},
        {"Ann\xC2\xA0Marie\xC2\x85", "Ann Marie .json"},          // no-break space, next line
        {"Ann\xE2\x80\xA8Marie\xE3\x80\x80", "Ann Marie .json"},  // line separator, ideographic space
    };
    // White space is neither merged nor trimmed: each character becomes one space, so the "\r\n"
    // after "Marie" leaves two before ".json".
    for (const Case& c : cases) EXPECT_EQ(PathTools::GetFileNameAndExtentionFromString(c.name), c.file) << c.name;
}

// The directory is ignored, but the rest must agree in full, including letter case and extension.
TEST(PathToolsTest, ListedFilesMatchByExactFileName) {
    const std::vector<std::filesystem::path> files = {"/data/Characters/Ann.json", "/data/Characters/Bob.json"};
    EXPECT_TRUE(PathTools::ExistFileNameInList(files, "Ann.json"));
    EXPECT_FALSE(PathTools::ExistFileNameInList(files, "ann.json"));
    EXPECT_FALSE(PathTools::ExistFileNameInList(files, "Ann"));
}

// The digits must be ASCII, end the name and fit an int32_t. 2147483647 is the largest that fits,
// and one more yields no number instead of wrapping round. "Ann007" reads as 7, so the value alone
// does not tell how many zeros stood before it.
TEST(PathToolsTest, TrailingNumbersReadOnlyWhenTheyAreDecimal) {
    struct Case {
        const char* name;
        std::optional<int32_t> number;
    };
    for (const Case& c : {Case{"Ann", std::nullopt}, Case{"Ann12", 12}, Case{"Ann007", 7}, Case{"Ann 2", 2},
                          Case{"12", 12}, Case{"", std::nullopt}, Case{"Ann2147483647", 2147483647},
                          Case{"Ann2147483648", std::nullopt}, Case{"Ann\xC2\xB2", std::nullopt},  // superscript two
                          Case{"Ann1\xC2\xBD", std::nullopt},                                      // 1 and a half
                          Case{"Ann\xD9\xA3", std::nullopt}}) {                                    // Arabic-Indic three
        EXPECT_EQ(PathTools::ExtractIntEndname(c.name), c.number) << c.name;
    }
}

// The set stands in for the files already stored. It holds complete names with their extension,
// because the callback is asked about "Ann.json", not "Ann".
std::string Numbered(const std::string& name, const std::set<std::string>& taken,
                     const std::string& fallback = "Character") {
    return PathTools::NumberedFileName(name, fallback, [&](const std::string& file) { return taken.contains(file); });
}

TEST(PathToolsTest, NumberingSkipsEveryTakenName) {
    struct Case {
        const char* name;
        std::set<std::string> taken;
        const char* file;
    };
    // Cleaning comes before numbering, so "Ann\xC2\xB2" turns into "Ann" and collides with
    // "Ann.json". A name without a readable number continues at 2, while one with a number counts
    // on and keeps its leading zeros. Once 2147483648 is taken too, it is past the int32_t range
    // and is treated as text, so a 2 is appended to it.
    const Case cases[] = {
        {"Ann", {}, "Ann.json"},
        {"Ann", {"Ann.json"}, "Ann2.json"},
        {"Ann", {"Ann.json", "Ann2.json"}, "Ann3.json"},
        {"Ann9", {"Ann9.json"}, "Ann10.json"},
        {"Ann007", {"Ann007.json"}, "Ann008.json"},
        {"Ann 2", {"Ann 2.json"}, "Ann 3.json"},
        {"Ann\xC2\xB2", {"Ann.json"}, "Ann2.json"},  // a superscript is no digit
        {"Ann\xD9\xA3",
         {"Ann\xD9\xA3.json"},
         "Ann\xD9\xA3"
         "2.json"},  // an Arabic-Indic digit is kept, not counted
        {"?!", {}, "Character.json"},
        {"   ", {"Character.json"}, "Character2.json"},
        {"O'Neil", {"ONeil.json"}, "ONeil2.json"},
        {"Ann2147483647", {"Ann2147483647.json"}, "Ann2147483648.json"},
        {"Ann2147483647", {"Ann2147483647.json", "Ann2147483648.json"}, "Ann21474836482.json"},
    };
    for (const Case& c : cases) EXPECT_EQ(Numbered(c.name, c.taken), c.file) << c.name;
    EXPECT_EQ(Numbered("...", {}, "Theme"), "Theme.json");
}

// Twelve rounds take the numbering from one digit to two. That moves the cut by a byte, so a cut
// that ignored characters would split a two-byte letter in one of the two cases.
TEST(PathToolsTest, LongNamesAreShortenedOnACharacterBoundary) {
    const std::string e(300 * 2, 'x');
    std::string accented;
    for (int i = 0; i < 300; ++i) accented += "\xC3\xA9";  // é, two bytes each
    for (const std::string& name : {e, accented}) {
        std::set<std::string> taken;
        for (int i = 0; i < 12; ++i) {
            const std::string file = Numbered(name, taken);
            EXPECT_LE(file.size(), PathTools::MAX_FILE_NAME_BYTES);
            // Cleaning the result again must change nothing. Half of a split letter would be an
            // invalid byte, which cleaning drops, and the two names would differ.
            EXPECT_EQ(PathTools::GetFileNameAndExtentionFromString(file), file) << "not valid UTF-8 any more";
            EXPECT_FALSE(taken.contains(file));
            taken.insert(file);
        }
    }
}

// The digit 2 is the hard case: cutting the last byte from a full-length run of twos and appending
// 2 gives back the very name that was taken.
TEST(PathToolsTest, NumberingEndsForLongUnreadableNumbers) {
    // A name of digits too long to read, at the length limit: numbering must still end.
    std::string digits(PathTools::MAX_BASE_BYTES, '2');
    std::set<std::string> taken;
    for (int i = 0; i < 5; ++i) {
        const std::string file = Numbered(digits, taken);
        EXPECT_LE(file.size(), PathTools::MAX_FILE_NAME_BYTES);
        EXPECT_FALSE(taken.contains(file));
        taken.insert(file);
    }
}

}  // namespace
}  // namespace NoctavisTools
