/*
 * Checks the default picture and font tables against the key library: each character type must
 * lead to two SVG files that exist, are well formed and are shared with no other type. Lookups
 * that miss must log one error and give an empty asset instead of failing. The keys come from
 * SOKeysLibrary, the paths from SOGameAssetReferences, and the file text goes through SvgProblem,
 * which has a test of its own at the end so that its verdicts mean something.
 */
#include "app/data/KeyTypes.h"
#include "app/data/SOGameAssetReferences.h"
#include "app/data/SOKeysLibrary.h"
#include "engine/services/AssetPath.h"
#include "engine/services/Log.h"
#include "tests/app/data/keys/SvgCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace NoctavisTools {
namespace {

// Joins three lists, as humans, clanless characters and clans are stored under separate types.
// Together they are the keys that need clan pictures.
std::vector<std::string> CharacterTypeKeys(const SOKeysLibrary& library) {
    std::vector<std::string> keys;
    for (const char* type : {KeyTypes::HUMAN_TYPE, KeyTypes::CLANLESS_TYPE, KeyTypes::CLANS})
        for (auto& key : library.GetKeysOfType(type)) keys.push_back(key);
    return keys;
}

// A file that cannot be opened gives an empty string, which SvgProblem reports as a problem.
// ExpectRealSvg tests for the file first, to give a clearer failure.
std::string ReadAsset(const PictureAsset& picture) {
    std::ifstream in(Engine::AssetPath::Of(picture.path), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The ASSERTs leave this helper alone, not the calling test, so the loop there goes on to the next
// picture and one run can list several bad ones.
void ExpectRealSvg(const PictureAsset& picture, const std::string& key) {
    ASSERT_FALSE(picture.IsNone()) << key;
    ASSERT_TRUE(std::filesystem::is_regular_file(Engine::AssetPath::Of(picture.path))) << picture.path;
    EXPECT_EQ(Testing::SvgProblem(ReadAsset(picture)), "") << picture.path;
}

TEST(AssetTablesTest, EveryCharacterTypeHasItsOwnSymbolAndTeethPictures) {
    const auto library = SOKeysLibrary::CreateDefault();
    const auto assets = SOGameAssetReferences::CreateDefault(library);
    const auto keys = CharacterTypeKeys(library);
    // 2 human types, 2 clanless types and 14 clans. A new key changes this count and needs its two
    // pictures.
    ASSERT_EQ(keys.size(), 18u);
    // Starts after the tables are built, so the empty log at the end speaks for the lookups.
    Engine::LogCapture log;
    std::vector<std::string> seen;
    for (const auto& key : keys) {
        const auto symbol = assets.GetClanSprite(key);
        const auto teeth = assets.GetClanTeethSprite(key);
        ExpectRealSvg(symbol, key);
        ExpectRealSvg(teeth, key);
        EXPECT_NE(symbol, teeth) << key;
        seen.push_back(symbol.path);
        seen.push_back(teeth.path);
    }
    // Sorting puts equal paths side by side, where adjacent_find sees them. This covers all 36
    // paths, so a symbol of one type reused as the teeth of another is found too.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "two keys share a picture";
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AssetTablesTest, MissingClanLogsAndGivesNoPicture) {
    const auto assets = SOGameAssetReferences::CreateDefault(SOKeysLibrary::CreateDefault());
    // Near-misses: wrong case, an underscore where the key has a hyphen, no key at all, and a word
    // that is no clan. Matching is exact.
    for (const std::string key : {"brujah", "THIN_BLOOD", "", "ATTRIBUTES"}) {
        for (bool teeth : {false, true}) {
            Engine::LogCapture log;
            EXPECT_TRUE((teeth ? assets.GetClanTeethSprite(key) : assets.GetClanSprite(key)).IsNone()) << key;
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
            EXPECT_EQ(log.Lines()[0].text, "List of DiceV5ResultToSprite do not contain value for : " + key);
        }
    }
}

// A repeated key neither replaces the earlier pair nor fails, so the order of the pairs matters.
TEST(AssetTablesTest, FirstPairOfAClanWins) {
    const ClansToSprites table({{"BRUJAH", {"a.svg"}}, {"BRUJAH", {"b.svg"}}});
    EXPECT_EQ(table.GetSprite("BRUJAH").path, "a.svg");
}

TEST(AssetTablesTest, FontKeysGiveTheirFamilies) {
    const auto assets = SOGameAssetReferences::CreateDefault(SOKeysLibrary::CreateDefault());
    Engine::LogCapture log;
    EXPECT_EQ(assets.GetFont(FontKey::Default).family, "DejaVu Sans");
    EXPECT_EQ(assets.GetFont(FontKey::V5Text).family, "EB Garamond");
    EXPECT_EQ(assets.GetFont(FontKey::V5Title).family, "Blankenburg");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(assets.uiTexts(), "UI Text");
}

TEST(AssetTablesTest, MissingFontLogsTheKeyNameAndGivesNoFont) {
    // Default is listed twice and the two V5 keys are left out, so one table serves both the
    // first-wins check and the misses.
    const SOThemeFonts fonts({{FontKey::Default, {"DejaVu Sans"}}, {FontKey::Default, {"Other"}}});
    EXPECT_EQ(fonts.GetFont(FontKey::Default).family, "DejaVu Sans");
    // 7 stands for a key outside the named ones: it is logged as its number, where the others are
    // logged by name.
    const struct {
        FontKey key;
        const char* name;
    } cases[] = {{FontKey::V5Text, "V5Text"}, {FontKey::V5Title, "V5Title"}, {static_cast<FontKey>(7), "7"}};
    for (const auto& c : cases) {
        Engine::LogCapture log;
        EXPECT_TRUE(fonts.GetFont(c.key).IsNone()) << c.name;
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
        EXPECT_EQ(log.Lines()[0].text, std::string("List of ThemeToPolice do not contain value for : ") + c.name);
    }
}

TEST(AssetTablesTest, SvgCheckRejectsBrokenFiles) {
    const std::string ok = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><circle r="2"/></svg>)";
    ASSERT_EQ(Testing::SvgProblem(ok), "");
    // In order: a <g> left open, an unquoted value, no namespace, a root that is not svg, a second
    // root, a text cut off inside its closing tag ("</s"), and an empty text. Each differs from
    // the good text in one way, so each exercises a different refusal.
    for (const std::string& bad : {
             std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><g></svg>)"),
             std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><circle r=2/></svg>)"),
             std::string(R"(<svg viewBox="0 0 8 8"></svg>)"),
             std::string(R"(<html xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"></html>)"),
             ok + "<svg/>",
             ok.substr(0, ok.size() - 3),
             std::string(),
         })
        EXPECT_NE(Testing::SvgProblem(bad), "") << bad;
}

}  // namespace
}  // namespace NoctavisTools
