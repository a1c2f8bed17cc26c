// Start-up: the store, the theme and the sound service before the start view, the
// language choice, the second root object, the orientation listeners.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/characters/CharacterSelectionScene.h"
#include "app/dice/SoundManager.h"
#include "app/themes/ApplicationThemeData.h"
#include "engine/core/Screen.h"
#include "tests/app/shell/AppFixture.h"

namespace NoctavisTools::Testing {
namespace {

using View = BaseView::NoctavisView;
using Texts = SOUITextLocalizeStringCollection;

class StartUpTest : public AppFixture {};

TEST_F(StartUpTest, StoreIsLoadedBeforeTheStartViewWhichWaitsForTheLanguage) {
    Build(StartingOn(View::About));
    // Within the creation call: store loaded, theme applied, sound service started.
    ASSERT_NE(manager().gameDataManager, nullptr);
    EXPECT_EQ(manager().gameDataManager->GetApplicationTheme(), "RedAndBlack.json");
    EXPECT_EQ(activeTheme().name, "RedAndBlack");
    EXPECT_TRUE(_log.Contains("Reading files from : "));
    EXPECT_TRUE(Must(manager().soundManager()).useSound());
    EXPECT_FALSE(manager().initializedLanguage());
    EXPECT_EQ(selection().activeView(), nullptr);

    int frames = 0;
    while (!selection().activeView() && frames < 20) {
        backend().RunFrame();
        ++frames;
        // The view never comes before the language.
        if (selection().activeView()) EXPECT_TRUE(manager().initializedLanguage());
        else EXPECT_FALSE(manager().initializedLanguage());
    }
    EXPECT_GE(frames, 1);
    EXPECT_EQ(activeView().noctavisView(), View::About);
    EXPECT_TRUE(_log.Contains("System Language : English"));
}

// The stored characters are read once the first frame is shown, unless a start view that
// lists them asks first; either way the list shows every one.
TEST_F(StartUpTest, CharactersLoadOnceTheFirstFrameIsShownOrWhenAskedFirst) {
    const std::string sheet =
        R"({"saveVersion":1,"dataType":"Character","characterType":"Kindred","name":"Ann",)"
        R"("kAttributes":{},"kSkills":{},"kDisciplines":{},"backgrounds":{}})";
    const std::string reading = "Reading files from : " + GameDataManager::GetCharacterDirectory();
    std::filesystem::create_directories(GameDataManager::GetCharacterDirectory());
    std::ofstream(GameDataManager::GetCharacterFilePath("Ann.json"), std::ios::binary) << sheet;

    Build(StartingOn(View::About));
    EXPECT_FALSE(_log.Contains(reading));
    backend().RunFrame();
    EXPECT_EQ(_log.Count(reading), 1u);
    EXPECT_EQ(manager().gameDataManager->GenerateCharacterDataList().size(), 1u);

    // A list as the start view asks for them first: drawn with every stored sheet.
    _log.Clear();
    Start(StartingOn(View::CharacterList));
    EXPECT_EQ(_log.Count(reading), 1u);
    auto* list = dynamic_cast<CharacterSelectionScene*>(&activeView());
    ASSERT_NE(list, nullptr);
    // The create and import tiles, then Ann's.
    EXPECT_EQ(list->characterPanelParentViews().size(), 3u);
}

TEST_F(StartUpTest, LanguageComesFromThePreferenceElseTheDevice) {
    struct Case {
        const char* device;
        const char* saved;  // nullptr: no preference
        const char* chosen;
    };
    const Case cases[] = {
        {"fr_FR.UTF-8", nullptr, Texts::FRENCH_LANGUAGE},
        {"en_US.UTF-8", nullptr, Texts::ENGLISH_LANGUAGE},
        {"de_DE.UTF-8", nullptr, Texts::ENGLISH_LANGUAGE},
        {"fr_CA.UTF-8", "English (en)", Texts::ENGLISH_LANGUAGE},
        {"en_US.UTF-8", "French (fr)", Texts::FRENCH_LANGUAGE},
        // A name the service does not offer leaves its own choice, and stays stored.
        {"fr_FR.UTF-8", "Klingon (tlh)", Texts::ENGLISH_LANGUAGE},
    };
    for (const Case& c : cases) {
        DeviceLanguage device(c.device);
        if (c.saved) Engine::PlayerPrefs::SetString(Texts::SAVED_LANGUAGE, c.saved);
        else Engine::PlayerPrefs::DeleteKey(Texts::SAVED_LANGUAGE);
        localization().SetSelectedLocale(Locale(Texts::ENGLISH_LANGUAGE));
        Start();
        EXPECT_EQ(localization().selectedLocale().name, c.chosen) << c.device << " / " << (c.saved ? c.saved : "-");
        EXPECT_EQ(Engine::PlayerPrefs::HasKey(Texts::SAVED_LANGUAGE), c.saved != nullptr);
        if (c.saved) {
            EXPECT_EQ(Engine::PlayerPrefs::GetString(Texts::SAVED_LANGUAGE), c.saved);
        }
        // The start view (the roll screen, its first tab) is already in the chosen language.
        EXPECT_EQ(LabelText(activeView().element()),
                  localization().GetString(ApplicationManager::txt().slider(), Locale(c.chosen)));
    }
}

TEST_F(StartUpTest, SecondRootObjectRemovesItselfAndLoadsNothing) {
    Start();
    ApplicationManager& first = manager();
    GameDataManager* store = first.gameDataManager.get();
    _log.Clear();
    Engine::Element& holder = selection().element();
    Engine::Element& second = BuildApplicationManager(holder);
    EXPECT_FALSE(second.alive());
    EXPECT_EQ(ApplicationManager::Instance(), &first);
    EXPECT_EQ(first.gameDataManager.get(), store);
    EXPECT_FALSE(_log.Contains("Reading files from : "));
    backend().RunFrames(3);
    EXPECT_EQ(Engine::FindObjectsOfType<ApplicationManager>().size(), 1u);
}

TEST_F(StartUpTest, LandscapeListenersHearEachChangeOnce) {
    Start();
    std::vector<bool> heard;
    const int id = manager().AddLandscapeStateListener([&](bool landscape) { heard.push_back(landscape); });
    EXPECT_FALSE(manager().isLandscape());
    backend().RunFrames(3);
    EXPECT_TRUE(heard.empty());  // adding does not call, portrait stays quiet

    backend().SetScreenSize(960.f, 540.f);
    backend().RunFrames(5);
    backend().SetScreenSize(600.f, 600.f);  // square counts as landscape: no change
    backend().RunFrames(5);
    backend().SetScreenSize(540.f, 960.f);
    backend().RunFrames(5);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    manager().RemoveLandscapeStateListener(id);
    backend().SetScreenSize(960.f, 540.f);
    backend().RunFrames(2);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(StartUpTest, LandscapeScreenAtStartIsAnnouncedOnce) {
    Build();
    backend().SetScreenSize(960.f, 540.f);
    std::vector<bool> heard;
    manager().AddLandscapeStateListener([&](bool landscape) { heard.push_back(landscape); });
    backend().RunFrames(4);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_TRUE(manager().isLandscape());
}

}  // namespace
}  // namespace NoctavisTools::Testing
