/*
 * Checks how lines of key, tab and value become a lookup table, and how values are escaped to fit
 * on one line. Parse works on text in memory and puts the name it is given into its warnings. Load
 * takes a file and returns an empty table on failure, so the log is what tells a missing file from
 * an unreadable one.
 */
#include "engine/services/Log.h"
#include "engine/services/StringTable.h"
#include "engine/services/Storage.h"
#include "engine/services/TextEscape.h"
#include "tests/engine/services/NonRootRun.h"
#include "tests/engine/services/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::StringTable;
using Engine::TextEscape;

TEST(StringTable, ParsesEntriesSkippingCommentsAndBlankLines) {
    LogCapture log;
    // The byte order mark must go before the first line is recognised as a comment; otherwise that
    // line, having no tab, would cause a warning. The last line has no line break and still
    // counts.
    auto table = StringTable::Parse(
        "\xEF\xBB\xBF# a comment\r\n"
        "TITLE\tDice roller\r\n"
        "\n"
        "   \n"
        "BODY\tLine one\\nLine two\\tend \\\\ slash\n"
        "EMPTY\t\n"
        "HASH\t# not a comment\n"
        "TITLE\tLast one wins",
        "test");
    EXPECT_EQ(table.Find("TITLE"), "Last one wins");
    EXPECT_EQ(table.Find("BODY"), "Line one\nLine two\tend \\ slash");
    EXPECT_EQ(table.Find("EMPTY"), "");
    EXPECT_EQ(table.Find("HASH"), "# not a comment");
    EXPECT_FALSE(table.Find("# a comment"));
    EXPECT_FALSE(table.Find("title")) << "keys are case-sensitive";
    EXPECT_TRUE(log.Lines().empty()) << "a line of spaces is blank, not a broken entry";
    // Five entries give four keys, because the second TITLE replaces the first.
    EXPECT_EQ(table.size(), 4u);
}

TEST(StringTable, LinesWithoutKeyAreSkippedWithAWarning) {
    LogCapture log;
    auto table = StringTable::Parse("NO_TAB_HERE\n\tno key\nGOOD\tyes\n", "broken.txt");
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.Find("GOOD"), "yes");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "broken.txt line 1"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "broken.txt line 2"));
}

TEST(StringTable, AFileThatCannotBeReadIsNotReportedAsMissing) {
    RUN_AS_NON_ROOT();
    TempFolder folder;
    ASSERT_TRUE(Engine::Storage::WriteFileAtomic(folder / "en.txt", "key\tvalue\n"));
    ASSERT_EQ(::chmod((folder / "en.txt").c_str(), 0), 0);
    LogCapture log;
    EXPECT_EQ(StringTable::Load(folder / "en.txt").size(), 0u);
    EXPECT_EQ(log.Count("Could not read string table : " + (folder / "en.txt").string() +
                        " (cannot open it: Permission denied)"),
              1u);
    EXPECT_EQ(log.Count("String table not found"), 0u);
}

TEST(StringTable, MissingFileGivesAnEmptyTableAndOneError) {
    LogCapture log;
    auto table = StringTable::Load("/nonexistent/strings/xx.txt");
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(log.Count("/nonexistent/strings/xx.txt"), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "String table not found"));
}

TEST(TextEscape, RoundTripsAndKeepsUnknownEscapes) {
    const std::string tricky = "tab\there\nnew line \\n literal, trailing \\";
    EXPECT_EQ(TextEscape::Escape(tricky).find_first_of("\n\t"), std::string::npos);
    EXPECT_EQ(TextEscape::Unescape(TextEscape::Escape(tricky)), tricky);
    // An unknown escape and a lone backslash at the end stay as they are.
    EXPECT_EQ(TextEscape::Unescape("\\q \\"), "\\q \\");
    // Escapes are read from left to right: the two backslashes become one, and the n after them is
    // plain text, not part of a line break.
    EXPECT_EQ(TextEscape::Unescape("\\\\n"), "\\n");
}
