// The language and about screens: the buttons of the offered languages, a tap that
// switches and stores the language, labels and the version line that follow it.

#include <filesystem>
#include <fstream>
#include <string>

#include "app/shell/OptionScene.h"
#include "app/themes/ThemeVyrButtonLanguage.h"
#include "engine/services/Application.h"
#include "tests/app/shell/AppFixture.h"

namespace NoctavisTools::Testing {
namespace {

using View = BaseView::NoctavisView;
using Texts = SOUITextLocalizeStringCollection;
using Police = ThemeData::ThemeDataPolice;

// The app's string tables, with a French version wording that differs from the English one.
const std::filesystem::path& StringsWithFrenchVersion() {
    // Both statics are built on the first call and shared by later tests in the process, so the
    // tables are written once. The folder is declared before the flag because the lambda writes
    // into it, and the returned reference stays valid until the program ends.
    static TempFolder folder;
    static const bool made = [] {
        const auto from = Engine::AssetPath::Of("strings") / Texts::UI_TEXT_TABLE;
        const auto to = folder.path() / Texts::UI_TEXT_TABLE;
        std::filesystem::create_directories(to);
        std::filesystem::copy_file(from / "en.txt", to / "en.txt");
        std::ifstream in(from / "fr.txt", std::ios::binary);
        std::ofstream out(to / "fr.txt", std::ios::binary);
        // getline strips the newline, so it is put back when writing. The tab in the searched key
        // keeps a longer key with the same beginning untouched, and rfind with position 0 tests
        // the start of the line alone.
        for (std::string line; std::getline(in, line);)
            out << (line.rfind("applicationVersion\t", 0) == 0 ? "applicationVersion\tNuméro de version" : line) << "\n";
        return true;
    }();
    (void)made;
    return folder.path();
}

class LanguageScreenTest : public AppFixture {
protected:
    // The French locale makes the tests start in French, so a tap on English is a real change of
    // language.
    LanguageScreenTest() : AppFixture("fr_FR.UTF-8", StringsWithFrenchVersion()) {}

    // Goes the way a user does, through the panel and its button. The reference belongs to the
    // view shown now and must not be used once another view has replaced it.
    OptionScene& OpenLanguageScreen() {
        OpenPanel();
        TapSceneButton(View::Option);
        return Must(dynamic_cast<OptionScene*>(&activeView()));
    }
    // Reads the family from the style of the button's label, to be compared with the families the
    // active theme gives for its title and main fonts.
    std::string FontOf(const VyrUI::UIElements::VyrButtonLanguage& button) {
        return Must(button._text.get()).style().fontFamily;
    }
    std::string VersionLine() { return Must(sidePanel()._appVersionText.get()).text(); }
    static std::string Version() { return std::string(Engine::Application::version()); }
};

// Runs French to English and then English to English. The view stays open throughout, so the
// button references taken at the start are used again after each tap.
TEST_F(LanguageScreenTest, TappingALanguageSwitchesEveryLabelAndStoresIt) {
    Start();
    ASSERT_EQ(localization().selectedLocale().name, Texts::FRENCH_LANGUAGE);
    const auto& txt = ApplicationManager::txt();
    // French typography puts a space before the colon as well, so the expected line is wording, "
    // : ", version here but wording, ": ", version in English.
    const std::string frenchVersion = Wording(txt.applicationVersion()) + " : " + Version();
    EXPECT_EQ(VersionLine(), frenchVersion);

    OptionScene& scene = OpenLanguageScreen();
    // The order is fixed, English at index 0 and French at 1. The size must be asserted before
    // either index is read.
    ASSERT_EQ(scene.buttons().size(), 2u);
    VyrUI::UIElements::VyrButtonLanguage& english = Must(scene.buttons()[0].get());
    VyrUI::UIElements::VyrButtonLanguage& french = Must(scene.buttons()[1].get());
    EXPECT_EQ(english.value().name, Texts::ENGLISH_LANGUAGE);
    EXPECT_EQ(french.value().name, Texts::FRENCH_LANGUAGE);
    EXPECT_FALSE(english.selected());
    EXPECT_TRUE(french.selected());
    // The selected button letters in the theme's title font, the other in the main font.
    const std::string title = activeTheme().GetFont(Police::Title).family;
    const std::string main = activeTheme().GetFont(Police::MainFont).family;
    // With equal families the font checks below would pass whichever button was selected.
    ASSERT_NE(title, main);
    EXPECT_EQ(FontOf(french), title);
    EXPECT_EQ(FontOf(english), main);
    EXPECT_EQ(LabelText(Must(scene.element().Find("Content/Title"))), Wording(txt.language()));
    EXPECT_EQ(LabelText(english.element()), "English (en)");

    // Start-up may already have logged a language, so the log is emptied to let the checks below
    // see the messages of this tap alone.
    _log.Clear();
    TapOn(english.element());
    backend().RunFrames(2);
    EXPECT_EQ(localization().selectedLocale().name, Texts::ENGLISH_LANGUAGE);
    // The stored preference is checked apart from the selected locale, because the selection could
    // change in memory without being saved.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(Texts::SAVED_LANGUAGE), Texts::ENGLISH_LANGUAGE);
    EXPECT_TRUE(_log.Contains("New Language : English (en)"));
    EXPECT_TRUE(_log.Contains("Saving Language : English (en)"));
    EXPECT_TRUE(english.selected());
    EXPECT_FALSE(french.selected());
    EXPECT_EQ(FontOf(english), title);
    EXPECT_EQ(FontOf(french), main);

    // Bound labels and the version line follow, in English now.
    const std::string englishVersion = Wording(txt.applicationVersion()) + ": " + Version();
    // Guards the next check: if both lines were equal, a version line that never refreshed would
    // still pass.
    EXPECT_NE(englishVersion, frenchVersion);
    EXPECT_EQ(VersionLine(), englishVersion);
    EXPECT_EQ(LabelText(Must(scene.element().Find("Content/Title"))), Wording(txt.language()));
    // The side panel was filled while French was selected, so its buttons show that labels made
    // before the switch are updated, not just those on the open screen.
    for (const auto& handle : sidePanel().sceneButtons()) {
        NoctavisSceneButton& button = Must(handle.get());
        EXPECT_EQ(LabelText(button.element()), Wording(txt.GetSceneName(button.view())));
    }

    // The same language again is stored again and changes no button.
    _log.Clear();
    // Tapping the button that is already selected must not clear it, as a plain toggle would.
    TapOn(english.element());
    backend().RunFrames(2);
    EXPECT_TRUE(_log.Contains("Saving Language : English (en)"));
    EXPECT_TRUE(english.selected());
    EXPECT_FALSE(french.selected());
}

// Opens the screen, selects English, leaves for the about view and returns. The second scene is a
// new object, so its selected button has to come from the current locale and not from the state of
// the first scene.
TEST_F(LanguageScreenTest, TheScreenReadsTheSelectionAnewEachTimeItOpens) {
    Start();
    OptionScene& first = OpenLanguageScreen();
    // Index 0 is English. The first scene is not touched after the change of view below, which
    // destroys it.
    TapOn(Must(first.buttons()[0].get()).element());
    backend().RunFrames(2);
    OpenPanel();
    TapSceneButton(View::About);
    OptionScene& second = OpenLanguageScreen();
    EXPECT_TRUE(Must(second.buttons()[0].get()).selected());
    EXPECT_FALSE(Must(second.buttons()[1].get()).selected());
}

TEST_F(LanguageScreenTest, AboutScreenShowsTheNameTheTextAndTheVersionInTheLanguage) {
    Start(StartingOn(View::About));
    Engine::Element& about = activeView().element();
    EXPECT_EQ(LabelText(Must(about.Find("Title"))), Engine::Application::productName());
    const Engine::LocalizedText& text = ApplicationManager::txt().aboutText();
    // Asking for a given locale returns its wording without changing the selected one, so both
    // texts can be fetched while the app is still in French.
    const std::string french = localization().GetString(text, Locale(Texts::FRENCH_LANGUAGE));
    const std::string english = localization().GetString(text, Locale(Texts::ENGLISH_LANGUAGE));
    ASSERT_NE(french, english);
    const std::string keys = localization().GetString(ApplicationManager::txt().aboutShortcuts());
    // The body is one label made of the about text, an empty line and the shortcuts, hence the two
    // newlines between the parts.
    EXPECT_EQ(LabelText(Must(about.Find("Body/Text"))), french + "\n\n" + keys);
    EXPECT_EQ(LabelText(Must(about.Find("Version"))), NoctavisVyrSidePanel::VersionLabel());

    // The language is set through the manager with no tap, so the about view stays open and its
    // existing labels have to follow. The shortcuts are fetched again afterwards because the
    // earlier string is French.
    manager().SetLanguage(Locale(Texts::ENGLISH_LANGUAGE));
    backend().RunFrame();
    EXPECT_EQ(LabelText(Must(about.Find("Body/Text"))),
              english + "\n\n" + localization().GetString(ApplicationManager::txt().aboutShortcuts()));
    EXPECT_EQ(LabelText(Must(about.Find("Version"))), Wording(ApplicationManager::txt().applicationVersion()) + ": " +
                                                           Version());
}

}  // namespace
}  // namespace NoctavisTools::Testing
