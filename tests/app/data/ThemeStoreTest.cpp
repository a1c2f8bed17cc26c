// Themes in the store by their key: the key query, names that end in ".json", user
// files that hold a built-in name or share a name, and edits through copies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/data/GameDataManager.h"
#include "app/data/PathTools.h"
#include "tests/app/data/StoreFixture.h"

namespace NoctavisTools {
namespace {

using Engine::LogLevel;

// Keeps in _activated the themes the store passes to its listener, in order, so a test can tell a
// repaint of the active theme from an edit that should stay silent. The listener captures this, so
// a watched store has to go before the fixture does; the tests hold it in a local, which ends
// first.
class ThemeStoreTest : public StoreFixture {
protected:
    // Records every theme the store hands to the interface.
    std::unique_ptr<GameDataManager> LoadWatched() {
        auto store = std::make_unique<GameDataManager>();
        store->SetActiveThemeListener([this](const std::shared_ptr<ThemeData>& theme) { _activated.push_back(theme); });
        store->InitializeDataFromFile();
        // Whatever the load itself passed to the listener is dropped here, so a later count of 1
        // means one activation caused by the test's own calls.
        _activated.clear();
        return store;
    }
    static std::shared_ptr<ThemeData> NewTheme(const std::string& name) {
        // Starts from a built-in theme's values and changes the name alone. The record is new, so
        // the store does not know it until AddThemeData.
        auto theme = std::make_shared<ThemeData>(ThemeData::BlueAndYellowTheme());
        theme->name = name;
        return theme;
    }

    std::vector<std::shared_ptr<ThemeData>> _activated;
};

// A theme's key is worked out from its name in several places: the path helper, the add, the file
// on disk and the two lookups. If one of them cleaned the name differently, a theme could be saved
// under one key and looked for under another.
TEST_F(ThemeStoreTest, NumberingAndLookupsAgreeOnAName) {
    struct Case {
        std::string name;
        std::string key;
    };
    // Longer than a key may be: the expected key keeps MAX_BASE_BYTES of the 300 letters and then
    // adds ".json".
    const std::string longName(300, 'x');
    const std::vector<Case> cases{
        {"Theme.json", "Theme.json"},            // not Themejson.json
        {"Night.json.json", "Nightjson.json"},   // one trailing ".json" only
        {"O'Neil", "ONeil.json"},
        {longName, std::string(PathTools::MAX_BASE_BYTES, 'x') + ".json"},
    };
    const auto store = Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.substr(0, 20));
        EXPECT_EQ(PathTools::GetFileNameAndExtentionFromString(c.name), c.key);
        // Has to miss before the add, or the hit after it would prove nothing.
        EXPECT_FALSE(store->ExistThemeData(c.name));
        auto theme = NewTheme(c.name);
        ASSERT_TRUE(store->AddThemeData(theme, true));
        EXPECT_EQ(store->GetThemeKey(*theme), c.key);
        EXPECT_TRUE(Exists("Theme/" + c.key));
        EXPECT_TRUE(store->ExistThemeData(c.name));
        // Compares pointers: the lookup gives back the very record that was added, not an equal
        // copy.
        EXPECT_EQ(store->GetThemeData(c.name), theme);
    }
    // The same name again is numbered past the first.
    auto again = NewTheme("Theme.json");
    // The first case still holds Theme.json, so the number goes into the base name, before the
    // extension.
    ASSERT_TRUE(store->AddThemeData(again, true));
    EXPECT_EQ(store->GetThemeKey(*again), "Theme2.json");
}

TEST_F(ThemeStoreTest, TheKeyQueryGoesByIdentity) {
    Put("Theme/Mine.json", ThemeFile("Mine"));
    const auto store = Load();
    const auto mine = store->GetThemeData("Mine");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(store->GetThemeKey(*mine), "Mine.json");
    // The front of the list is a built-in theme, and it has a key too although no file was laid
    // out for it.
    EXPECT_EQ(store->GetThemeKey(*store->GenerateThemeDataList().front()), "RedAndBlack.json");
    EXPECT_EQ(store->GetThemeKey(mine->GetClone()), std::nullopt);  // a copy is not stored
}

TEST_F(ThemeStoreTest, AUserFileHoldingABuiltInNameIsAUserTheme) {
    Put("Theme/Fake.json", ThemeFile("RedAndBlack"));
    const auto store = LoadWatched();
    const auto themes = store->GenerateThemeDataList();
    // One user file was laid out, so the other four are the built-in themes, and the user theme
    // comes after them.
    ASSERT_EQ(themes.size(), 5u);
    const auto fake = themes.back();
    // The key comes from the file name and the displayed name from the JSON inside, so the two may
    // differ.
    ASSERT_EQ(store->GetThemeKey(*fake), "Fake.json");
    ASSERT_EQ(fake->name, "RedAndBlack");

    fake->primaryColor = Engine::Color::White();
    ASSERT_TRUE(store->EditThemeData(*fake, true));
    // Searches the raw file text, so the check also depends on the colour being written as four
    // numbers without spaces.
    EXPECT_NE(Get("Theme/Fake.json").find(R"("primaryColor":[1,1,1,1])"), std::string::npos);
    ASSERT_TRUE(store->SetApplicationTheme(*fake, false));
    EXPECT_EQ(store->GetApplicationTheme(), "Fake.json");
    // Moves the application to a built-in theme first, so the theme deleted next is not the active
    // one.
    ASSERT_TRUE(store->SetApplicationTheme(*themes.front(), false));
    ASSERT_TRUE(store->DeleteThemeData(*fake, true));
    EXPECT_FALSE(Exists("Theme/Fake.json"));

    // The built-in theme itself is untouched and still refused, by identity or by a copy's name.
    const auto builtIn = store->GetThemeData("RedAndBlack");
    ASSERT_NE(builtIn, nullptr);
    EXPECT_EQ(builtIn->primaryColor, ThemeData::RedAndBlackTheme().primaryColor);
    ThemeData copy = builtIn->GetClone();
    copy.primaryColor = Engine::Color::White();
    // The copy is not a stored record, so it is found by its name. Fake.json is gone by now, which
    // leaves the built-in theme as the one that name can lead to.
    EXPECT_FALSE(store->EditThemeData(copy, true));
    EXPECT_FALSE(store->EditThemeData("RedAndBlack.json", copy, true));
    EXPECT_FALSE(store->DeleteThemeData(*builtIn, true));
    EXPECT_EQ(builtIn->primaryColor, ThemeData::RedAndBlackTheme().primaryColor);
    EXPECT_EQ(_log.Count("Can't Edit default Theme ! "), 2u);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Can't Delete default Theme ! "));
    EXPECT_FALSE(Exists("Theme/RedAndBlack.json"));
}

TEST_F(ThemeStoreTest, AnEditByKeyTouchesThatThemeOnlyAndRepaintsOnlyTheActiveOne) {
    Put("Theme/Mine.json", ThemeFile("Mine"));
    Put("Theme/Mine2.json", ThemeFile("Mine"));
    // The active theme is saved by key. The name "Mine" could not tell the two files apart.
    Put("Application/applicationData.json", SettingsFile("Mine2.json"));
    const auto store = LoadWatched();
    const auto first = store->GetThemeData("Mine.json");
    const auto second = store->GetThemeData("Mine2.json");
    const std::string firstFile = Get("Theme/Mine.json");

    // The copy carries the name "Mine", which both themes share, so the key passed to
    // EditThemeData has to decide which one changes.
    ThemeData values = second->GetClone();
    values.primaryColor = Engine::Color::White();
    ASSERT_TRUE(store->EditThemeData("Mine2.json", values, true));
    EXPECT_EQ(second->primaryColor, Engine::Color::White());
    EXPECT_NE(Get("Theme/Mine2.json").find(R"("primaryColor":[1,1,1,1])"), std::string::npos);
    EXPECT_EQ(Get("Theme/Mine.json"), firstFile);
    EXPECT_TRUE(_log.Contains(LogLevel::Info, "Theme Mine2.json updated with path : "));
    ASSERT_EQ(_activated.size(), 1u);
    // The listener gets the stored record itself, already edited, and not the values object passed
    // in.
    EXPECT_EQ(_activated[0], second);

    // The other theme of the same name is not the active one: no repaint, no switch.
    ASSERT_TRUE(store->EditThemeData("Mine.json", first->GetClone(), true));
    EXPECT_EQ(_activated.size(), 1u);
    EXPECT_EQ(store->GetApplicationTheme(), "Mine2.json");

    EXPECT_FALSE(store->EditThemeData("Absent.json", values, true));
    // The message names the theme from the values passed in, 'Mine', and not the key that was not
    // found.
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Could not find theme 'Mine' to edit !"));
}

TEST_F(ThemeStoreTest, AFailedEditLeavesRecordAndFileAsTheyWere) {
    Put("Theme/Mine.json", ThemeFile("Mine"));
    const auto store = LoadWatched();
    const auto mine = store->GetThemeData("Mine");
    const ThemeData before = mine->GetClone();
    const std::string file = Get("Theme/Mine.json");
    // Set after the load and after the file was read, so the edits below are what meets the
    // failing writes.
    SetReadOnly(true);
    _log.Clear();

    ThemeData values = before;
    values.primaryColor = Engine::Color::White();
    EXPECT_FALSE(store->EditThemeData("Mine.json", values, true));
    EXPECT_FALSE(store->EditThemeData(values, true));  // found by its name: the same
    // mine points at the live record, so this would show a colour that was changed in memory
    // although the file could not be written.
    EXPECT_EQ(mine->primaryColor, before.primaryColor);
    EXPECT_EQ(Get("Theme/Mine.json"), file);
    EXPECT_FALSE(_log.Contains("updated with path"));
    EXPECT_TRUE(_activated.empty());
}

}  // namespace
}  // namespace NoctavisTools
