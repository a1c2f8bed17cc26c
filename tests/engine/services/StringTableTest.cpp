#include "engine/services/Log.h"
#include "engine/services/StringTable.h"
#include "engine/services/TextEscape.h"

#include <gtest/gtest.h>

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::StringTable;
using Engine::TextEscape;

TEST(StringTable, ParsesEntriesSkippingCommentsAndBlankLines) {
    LogCapture log;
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
    // The line of spaces has no TAB: it is reported, not taken as a key.
    EXPECT_EQ(log.Count("test line 4"), 1u);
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
    EXPECT_EQ(TextEscape::Unescape("\\q \\"), "\\q \\");
    EXPECT_EQ(TextEscape::Unescape("\\\\n"), "\\n");
}
