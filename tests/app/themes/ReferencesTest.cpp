// Colour, clan-dice, theme and font references resolved through the root service object.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/data/ApplicationData.h"
#include "app/data/DiceData.h"
#include "app/data/SOGameAssetReferences.h"
#include "app/data/SOKeysLibrary.h"
#include "app/shell/ApplicationManager.h"
#include "app/themes/ApplicationThemeData.h"
#include "app/themes/ThemeExtentions.h"
#include "tests/app/data/StoreFixture.h"

namespace NoctavisTools {
namespace {

// Three distinct colours, so that a resolved value tells its source: grey is the stored character
// colour, teal the stored hunger dice colour, and pink is only ever carried by the reference under
// test.
const Engine::Color GREY{0.5f, 0.5f, 0.5f, 1.f};
const Engine::Color TEAL{0.f, 0.5f, 0.5f, 1.f};
const Engine::Color PINK{1.f, 0.75f, 0.8f, 1.f};

class ReferencesTest : public StoreFixture {
protected:
    // The store is filled through the manager after InitializeData. "Mine" and "Whatever" are not
    // palette names, so those two settings resolve to the grey and teal they carry.
    ReferencesTest()
        : _manager(std::make_unique<SOGameAssetReferences>(
              SOGameAssetReferences::CreateDefault(SOKeysLibrary::CreateDefault()))) {
        _manager.InitializeData();
        GameDataManager& store = *_manager.gameDataManager;
        store.SetApplicationDefaultCharacterColor(ColorData("Mine", GREY), false);
        DiceData dice = DiceData::GetDefaultCustom();
        dice.hungerDiceColor = ColorData("Whatever", TEAL);
        dice.useClanDice = DiceData::USE_CLAN_DICE_YES;
        store.SetApplicationDefaultDiceColor(dice, false);
    }

    // Starts from the stored dice and replaces only the clan choice, so the teal hunger colour set
    // in the constructor survives.
    void SetApplicationClanDice(const char* choice) {
        DiceData dice = _manager.gameDataManager->GetApplicationDiceData();
        dice.useClanDice = choice;
        _manager.gameDataManager->SetApplicationDefaultDiceColor(dice, false);
    }

    ApplicationManager _manager;
};

TEST_F(ReferencesTest, GetColorsResolvesOneStep) {
    struct Case {
        ColorData color;
        std::vector<Engine::Color> drawn;
    };
    // A palette name wins over the colour carried with it: "Pride" and "Black" both carry pink,
    // yet give the palette's colours. An unknown name such as "Unnamed" falls back to the carried
    // pink. The APP_DEFAULT names are looked up in the stored settings, which gives grey for the
    // character and teal for the hunger dice.
    const Case cases[] = {
        {ColorData("Pride", PINK), *ApplicationThemeData::PRIDE.colors},
        {ColorData("Black", PINK), {Engine::Color::Black()}},
        {ColorData(PINK), {PINK}},
        {ColorData::GetAppDefault(), {GREY}},
        {ColorData("HUNGER_DICE_APP_DEFAULT"), {TEAL}},
        {ColorData("NORMAL_DICE_APP_DEFAULT"), {Engine::Color::White()}},
        {ColorData("SELECTED_DICE_APP_DEFAULT"), *ApplicationThemeData::YELLOW.colors},
        {ColorData("NORMAL_SYMBOL_DICE_APP_DEFAULT"), {Engine::Color::Black()}},
        {ColorData("Unnamed", PINK), {PINK}},
    };
    for (const Case& c : cases) EXPECT_EQ(ThemeExtentions::GetColors(c.color), c.drawn) << *c.color.colorName;
    // Kept out of the table because the loop's failure message dereferences colorName, which is
    // empty here.
    ColorData nameless(PINK);
    nameless.colorName.reset();
    EXPECT_EQ(ThemeExtentions::GetColors(nameless), std::vector<Engine::Color>{PINK});
}

TEST_F(ReferencesTest, ClanDiceFollowTheSettingsOnce) {
    struct Case {
        std::optional<std::string> own;
        const char* application;
        bool used;
        const char* logged;
    };
    // The dice's own TRUE or FALSE settles the matter, and only APP_DEFAULT asks the application's
    // setting. That second look is the last: an application value of APP_DEFAULT gives false and a
    // log line instead of another lookup. Matching is case-sensitive, so "true" is unhandled, and
    // a null choice is logged as an empty name, hence the two spaces in its message.
    const Case cases[] = {
        {"TRUE", "FALSE", true, nullptr},
        {"FALSE", "TRUE", false, nullptr},
        {"APP_DEFAULT", "TRUE", true, nullptr},
        {"APP_DEFAULT", "FALSE", false, nullptr},
        {"APP_DEFAULT", "APP_DEFAULT", false,
         "ApplicationData can not have value defiened as 'APP_DEFAULT' ! this would have cause an infinite loop"},
        {"APP_DEFAULT", "yes", false, "Case : yes Not handled in isUsingClanDice !"},
        {"true", "TRUE", false, "Case : true Not handled in isUsingClanDice !"},
        {std::nullopt, "TRUE", false, "Case :  Not handled in isUsingClanDice !"},
    };
    for (const Case& c : cases) {
        SetApplicationClanDice(c.application);
        DiceData dice = DiceData::GetAppDefault();
        dice.useClanDice = c.own;
        // Cleared after the setting is written, so that the counts below cover the isUsingClanDice
        // call alone.
        _log.Clear();
        EXPECT_EQ(dice.isUsingClanDice(), c.used) << c.own.value_or("null") << " / " << c.application;
        if (c.logged) EXPECT_EQ(_log.Count(c.logged), 1u) << c.logged;
        else EXPECT_TRUE(_log.Lines().empty());
    }
}

TEST_F(ReferencesTest, NewSettingsStartWithTheStoresFirstTheme) {
    EXPECT_EQ(ApplicationData::GetDefaultTheme(), "RedAndBlack.json");
    EXPECT_EQ(ApplicationData::Default().activeTheme, "RedAndBlack.json");
}

TEST_F(ReferencesTest, ThemeFontsComeFromTheFontTable) {
    const FontAsset title = _manager.GetTheme(FontKey::V5Title);
    const FontAsset body = _manager.GetTheme(FontKey::V5Text);
    const FontAsset plain = _manager.GetTheme(FontKey::Default);
    ASSERT_FALSE(title.IsNone());
    // Without this check the comparisons below would prove little: if title and plain were the
    // same font, a theme that fell back to the default would pass too.
    EXPECT_NE(title, plain);
    EXPECT_EQ(ThemeData::RedAndBlackTheme().GetFont(ThemeData::ThemeDataPolice::Title), title);
    EXPECT_EQ(ThemeData::RedAndBlackTheme().GetFont(ThemeData::ThemeDataPolice::MainFont), body);
    EXPECT_EQ(ThemeData::BlueAndYellowTheme().GetFont(ThemeData::ThemeDataPolice::Title), plain);

    _log.Clear();
    // No font role has the value 7, so the lookup takes its fallback: the plain font and one log
    // line that names the number.
    EXPECT_EQ(ThemeData::RedAndBlackTheme().GetFont(static_cast<ThemeData::ThemeDataPolice>(7)), plain);
    EXPECT_EQ(_log.Count("Case '7' Not handled in GetFont()"), 1u);
}

TEST(ReferencesWithoutRootTest, ReferencesFallBackQuietly) {
    // This test has no fixture, so it must first make sure that no manager is alive; one would
    // answer the lookups below from its own store. With none, the theme name is still given, the
    // default colour resolves to an empty list and clan dice are off.
    ASSERT_EQ(ApplicationManager::Instance(), nullptr);
    EXPECT_EQ(ApplicationData::GetDefaultTheme(), "RedAndBlack.json");
    EXPECT_EQ(ThemeExtentions::GetColors(ColorData::GetAppDefault()), std::vector<Engine::Color>{});
    DiceData dice = DiceData::GetAppDefault();
    EXPECT_FALSE(dice.isUsingClanDice());
}

TEST(ApplicationManagerTest, OnlyTheFirstIsTheInstance) {
    {
        ApplicationManager first;
        // A second manager must not take over while the first lives. Both end with this block, in
        // reverse order of construction, after which no instance may remain.
        ApplicationManager second;
        EXPECT_EQ(ApplicationManager::Instance(), &first);
        EXPECT_TRUE(ApplicationManager::existInstance());
    }
    EXPECT_FALSE(ApplicationManager::existInstance());
}

}  // namespace
}  // namespace NoctavisTools
