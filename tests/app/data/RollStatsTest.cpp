// The packed pieces of a stat roll: order, null against empty against absent, replacing
// in place, texts of any length and content.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/data/RollStats.h"

namespace NoctavisTools {
namespace {

using Entries = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Copies each piece into strings of its own, since ForEach hands out views, and keeps null apart
// from empty text so that whole lists can be compared.
Entries All(const RollStats& stats) {
    Entries entries;
    stats.ForEach([&](std::string_view key, std::optional<std::string_view> value) {
        entries.emplace_back(std::string(key), value ? std::optional<std::string>(*value) : std::nullopt);
    });
    return entries;
}

TEST(RollStatsTest, KeepsEntriesInOrderAndTellsNullEmptyAndAbsentApart) {
    // Longer than 65535 characters, so a length kept in 16 bits could not hold it.
    const std::string longText(70000, 'x');
    // The length is given because a string built from the literal alone would end at the zero,
    // after "a".
    const std::string withZero("a\0b", 3);
    RollStats stats;
    stats.Append("ATTRIBUTES", "WITS");
    stats.Append("SKILLS", std::nullopt);
    stats.Append("SITUATIONAL", "");
    stats.Append("NOTE", longText);
    stats.Append(withZero, withZero);

    EXPECT_EQ(All(stats), (Entries{{"ATTRIBUTES", "WITS"},
                                   {"SKILLS", std::nullopt},
                                   {"SITUATIONAL", ""},
                                   {"NOTE", longText},
                                   {withZero, withZero}}));
    EXPECT_EQ(stats.size(), 5u);
    EXPECT_EQ(stats.Get("ATTRIBUTES"), "WITS");
    // Get answers the same for a null entry and for an absent one; only Contains tells them apart,
    // as the checks on DISCIPLINES show.
    EXPECT_EQ(stats.Get("SKILLS"), std::nullopt);
    EXPECT_TRUE(stats.Contains("SKILLS"));
    EXPECT_EQ(stats.Get("SITUATIONAL"), "");
    EXPECT_EQ(stats.Get("DISCIPLINES"), std::nullopt);
    EXPECT_FALSE(stats.Contains("DISCIPLINES"));
    // "a" is what the last key would look like to a comparison that stops at the zero character.
    EXPECT_FALSE(stats.Contains("a"));
}

TEST(RollStatsTest, SettingAnEntryKeepsItsPlaceAndANewOneGoesLast) {
    RollStats stats;
    stats.Append("ATTRIBUTES", "WITS");
    stats.Append("SKILLS", "BRAWL");
    stats.Append("SITUATIONAL", "0");
    // A longer text in the middle and then a null at the front both change the packed size, so the
    // entries after them must be moved intact.
    stats.Set("SKILLS", "A much longer skill name than before");
    stats.Set("ATTRIBUTES", std::nullopt);
    stats.Set("ADVANTAGES", "Herd");
    EXPECT_EQ(All(stats), (Entries{{"ATTRIBUTES", std::nullopt},
                                   {"SKILLS", "A much longer skill name than before"},
                                   {"SITUATIONAL", "0"},
                                   {"ADVANTAGES", "Herd"}}));

    // The copy must own its packed text: changing it leaves the original alone, and putting the
    // old value back makes the two equal again.
    RollStats copy = stats;
    copy.Set("SITUATIONAL", "-2");
    EXPECT_EQ(stats.Get("SITUATIONAL"), "0");
    EXPECT_FALSE(copy == stats);
    copy.Set("SITUATIONAL", "0");
    EXPECT_TRUE(copy == stats);

    // Entries taken from the stats themselves, as the packed text grows.
    for (int i = 0; i < 50; ++i) stats.Set("SKILLS" + std::to_string(i), stats.Get("SKILLS"));
    // The last of 50 additions, each passing a value read from the same stats that Set is about to
    // grow; a damaged value would have been passed on from SKILLS.
    EXPECT_EQ(stats.Get("SKILLS49"), "A much longer skill name than before");
}

}  // namespace
}  // namespace NoctavisTools
