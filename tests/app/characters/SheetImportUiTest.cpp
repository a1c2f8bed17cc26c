// Importing from the character list in the whole app on the headless backend: the import
// tile, the file chooser driven by taps and keys, the report and refusal popups in the
// player's language, and the list that then shows the sheet.

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "app/characters/CharacterSelectionScene.h"
#include "app/characters/CharacterView.h"
#include "app/characters/CreateCharacterScene.h"
#include "app/characters/ImportCharacterView.h"
#include "app/characters/SheetFileChooser.h"
#include "app/characters/SheetFolderListing.h"
#include "tests/app/PopupQueries.h"
#include "tests/app/data/ExchangeFixture.h"
#include "tests/app/shell/AppFixture.h"

namespace NoctavisTools::Testing {
namespace {

using View = BaseView::NoctavisView;
using namespace PopupQueries;

// Sets an environment variable (or unsets it) for one test and puts the old value back.
class Environment {
public:
    // The old value is copied into a string before the variable is set, because the pointer from
    // getenv may stop being valid then. A null value unsets the variable. The name is kept as a
    // bare pointer, so it has to outlive the object, as a string literal does.
    Environment(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~Environment() {
        // An empty old value and a missing one are different: the first is set back to "", the
        // second is unset again.
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

// Runs the app against a temporary home folder. The constructor fills its Downloads with two
// readable sheets, a broken one and two files the chooser should not list; a test then starts the
// app, imports by key, tap or drop, and checks the top popup, the tiles and the store. The files
// are in place before Start is called.
class SheetImportUiTest : public AppFixture {
public:
    // The default locale gives the class the default constructor that TEST_F needs, while a
    // derived fixture can pass another language.
    explicit SheetImportUiTest(const char* locale = "en_GB.UTF-8") : AppFixture(locale) {
        // Creates Downloads along with "old"; the copies below need the folder to exist.
        std::filesystem::create_directories(Downloads() / "old");
        for (const char* fixture : {"progeny_v3.json", "foundry_current.json"})
            std::filesystem::copy_file(ExchangeFile(fixture), Downloads() / fixture);
        // Each temporary stream closes at the end of its statement, so the text is on disk before
        // the app looks for it.
        std::ofstream(Downloads() / "notes.txt") << "not a sheet";
        // Cut off after the key. Its extension gets it listed, and it is refused only when it is
        // imported.
        std::ofstream(Downloads() / "broken.json") << "{\"name\": ";
        std::ofstream(Downloads() / ".hidden.json") << "{}";
    }

    std::filesystem::path Downloads() const { return _home.path() / "Downloads"; }
    GameDataManager& store() { return Must(manager().gameDataManager.get()); }
    // Valid only while the character list is the active view; after a tap has opened the editor
    // the cast yields null.
    CharacterSelectionScene& scene() { return Must(dynamic_cast<CharacterSelectionScene*>(&activeView())); }
    SheetFileChooser& chooser() { return Must(scene()._fileChooser.get()); }

    // Takes the player's way from the start screen through the panel to the list, then taps the
    // import tile. It leaves the chooser as the top popup, with the first line selected.
    void OpenChooser() {
        Start();
        OpenPanel();
        TapSceneButton(View::CharacterList);
        backend().RunFrames(2);
        // The import tile sits at index 1 and stored characters follow from 2. The cast yields
        // null if another kind of tile is found there.
        ImportCharacterView* tile = dynamic_cast<ImportCharacterView*>(scene().characterPanelParentViews().at(1).get());
        TapOn(Must(tile).element());
        backend().RunFrames(2);
    }
    // The frame after each press lets it take effect before the next one, so three calls with
    // DownArrow move the selection three lines.
    void Key(Engine::KeyCode key) {
        backend().PressKey(key);
        backend().RunFrames(1);
    }
    // What this returns depends on the popup on top: the folder path for the chooser, the report
    // or the refusal after an import.
    std::string TopText() { return Must(Must(TopPopup())._mainText.get()).text(); }
    std::string TopTitle() { return Must(Must(TopPopup())._titleText.get()).text(); }
    // Names in tile order. Tiles that are not characters, such as the import tile, are skipped,
    // and a character without a name gives an empty string.
    std::vector<std::string> CharacterNames() {
        std::vector<std::string> names;
        for (const auto& tile : scene().characterPanelParentViews())
            if (auto* view = dynamic_cast<CharacterView*>(tile.get()))
                names.push_back(view->characterData()->name.value_or(""));
        return names;
    }

    // Has to be declared before the two variables: HOME takes its path from here, and destruction
    // in reverse order restores the environment before this member goes.
    TempFolder _home;
    Environment _homeVariable{"HOME", _home.path().c_str()};
    // Unset so that a setting on the machine running the tests cannot lead the chooser away from
    // Downloads in the temporary home.
    Environment _downloadsVariable{"XDG_DOWNLOAD_DIR", nullptr};
};

TEST_F(SheetImportUiTest, TheChooserStartsInTheDownloadsAndListsFoldersThenSheetFiles) {
    EXPECT_EQ(SheetFolderListing::StartFolder(), Downloads());
    OpenChooser();
    ASSERT_EQ(OpenPopups(), 1);
    EXPECT_EQ(chooser().folder(), Downloads());
    EXPECT_EQ(TopTitle(), Wording(ApplicationManager::txt().importChooseFile()));
    EXPECT_EQ(TopText(), Downloads().string());
    // The parent line comes first, then folders marked with a slash, then the sheet files by name.
    // "notes.txt" and ".hidden.json" are left out.
    EXPECT_EQ(TopLines(), (std::vector<std::string>{"Parent folder ..", "old/", "broken.json", "foundry_current.json",
                                                    "progeny_v3.json"}));

    // Return opens the selected folder, Backspace goes back up, Escape closes.
    Key(Engine::KeyCode::DownArrow);
    Key(Engine::KeyCode::Return);
    backend().RunFrames(1);
    EXPECT_EQ(chooser().folder(), Downloads() / "old");
    // A folder with nothing to list still offers the way back up.
    EXPECT_EQ(TopLines(), std::vector<std::string>{"Parent folder .."});
    Key(Engine::KeyCode::Backspace);
    backend().RunFrames(1);
    EXPECT_EQ(chooser().folder(), Downloads());
    // Moving between folders keeps a single popup rather than stacking one for each folder.
    EXPECT_EQ(OpenPopups(), 1);
    Key(Engine::KeyCode::Escape);
    backend().RunFrames(2);
    EXPECT_EQ(OpenPopups(), 0);
    EXPECT_TRUE(store().GenerateCharacterDataList().empty());
}

TEST_F(SheetImportUiTest, AChosenSheetIsImportedReportedAndListed) {
    OpenChooser();
    // Counting from the parent line at 0, "old/" is 1, "broken.json" 2 and this sheet 3.
    for (int i = 0; i < 3; ++i) Key(Engine::KeyCode::DownArrow);  // foundry_current.json
    Key(Engine::KeyCode::Return);
    backend().RunFrames(2);
    ASSERT_EQ(OpenPopups(), 1);
    EXPECT_EQ(TopTitle(), Wording(ApplicationManager::txt().importReportTitle()));
    const std::string report = TopText();
    EXPECT_NE(report.find("Brought in: Name, Clan, Predator type"), std::string::npos) << report;
    EXPECT_NE(report.find("Left out, the sheet has no place for it: items[3] (power: Awe), system.headers.concept"),
              std::string::npos)
        << report;
    EXPECT_EQ(CharacterNames(), std::vector<std::string>{"Margaux Vey"});
    ASSERT_EQ(store().GenerateCharacterDataList().size(), 1u);
    // The file is named after the character in the sheet, not after the file that was chosen.
    EXPECT_TRUE(std::filesystem::exists(Engine::Storage::persistentDataPath() / "Imported" / "Margaux Vey.json"));

    // A tap on a line and on Open imports as well; the report shows what was adjusted.
    Key(Engine::KeyCode::KeypadEnter);
    backend().RunFrames(2);
    // Looked up again because importing redraws the list. The import tile keeps index 1 even with
    // a character present.
    ImportCharacterView* tile = dynamic_cast<ImportCharacterView*>(scene().characterPanelParentViews().at(1).get());
    TapOn(Must(tile).element());
    backend().RunFrames(2);
    auto& popup = Must(dynamic_cast<VyrUI::Popup::VyrPopupDropdown*>(TopPopup()));
    TapOn(Must(popup.GetLine(4)).element());  // progeny_v3.json
    backend().RunFrames(1);
    Engine::Element& buttons = Must(popup._buttonParent.get());
    // Taking the last child finds the confirming button without depending on how many buttons
    // stand before it.
    TapOn(Must(buttons.GetChild(buttons.childCount() - 1)));  // Open
    backend().RunFrames(2);
    EXPECT_NE(TopText().find("Adjusted:\n- homebrewClan.name: the clan \"Baali\" is not in the lists"),
              std::string::npos)
        << TopText();
    EXPECT_NE(TopText().find("- attributes.strength: 7 became 5"), std::string::npos);
    // The new character is added at the end. The names are in import order, not alphabetical, as
    // the test with dropped files shows with the same two sheets the other way round.
    EXPECT_EQ(CharacterNames(), (std::vector<std::string>{"Margaux Vey", "Ash"}));
}

TEST_F(SheetImportUiTest, ARefusedFileIsNamedWithTheReasonAndChangesNothing) {
    OpenChooser();
    // Two steps from the parent line: past "old/" and on to index 2.
    Key(Engine::KeyCode::DownArrow);
    Key(Engine::KeyCode::DownArrow);  // broken.json
    Key(Engine::KeyCode::Return);
    backend().RunFrames(2);
    EXPECT_EQ(TopTitle(), Wording(ApplicationManager::txt().importRefusedTitle()));
    EXPECT_EQ(TopText(), "broken.json was not imported: it is not a JSON file. Nothing was changed.");
    // A refusal must leave no trace, neither a tile in the list nor, as checked next, a file among
    // the stored characters.
    EXPECT_TRUE(CharacterNames().empty());
    EXPECT_FALSE(std::filesystem::exists(Engine::Storage::persistentDataPath() / "Characters" / "broken.json"));
}

TEST_F(SheetImportUiTest, TheEditorExportsTheStoredSheetInTheChosenFormat) {
    OpenChooser();
    for (int i = 0; i < 3; ++i) Key(Engine::KeyCode::DownArrow);  // foundry_current.json
    Key(Engine::KeyCode::Return);
    backend().RunFrames(2);
    Key(Engine::KeyCode::KeypadEnter);  // the report's OK
    backend().RunFrames(2);
    // Index 2 is the first tile after the import tile, here the sheet just imported. Tapping it
    // opens the editor, so scene() cannot be used from here on.
    TapOn(Must(scene().characterPanelParentViews().at(2).get()).element());
    backend().RunFrames(3);
    auto& editor = Must(dynamic_cast<CreateCharacterScene*>(&activeView()));
    TapOn(Must(editor.exportButton()).element());
    backend().RunFrames(2);
    auto& formats = Must(dynamic_cast<VyrUI::Popup::VyrPopupDropdown*>(TopPopup()));
    // Guards the index used below: a changed number of formats fails here rather than exporting
    // another one.
    ASSERT_EQ(formats.lineCount(), 3);
    TapOn(Must(formats.GetLine(1)).element());  // the virtual tabletop
    backend().RunFrames(1);
    Engine::Element& buttons = Must(formats._buttonParent.get());
    TapOn(Must(buttons.GetChild(buttons.childCount() - 1)));  // Confirm
    backend().RunFrames(2);
    // The name is made of the character's name and the format, and the file goes to the same
    // Downloads folder the import started from.
    const auto written = Downloads() / "Margaux Vey foundry.json";
    ASSERT_TRUE(std::filesystem::exists(written));
    EXPECT_NE(TopText().find(written.string()), std::string::npos);
    // Nothing was edited, so the original comes back whole.
    std::string text;
    ASSERT_EQ(Engine::Storage::ReadFile(written, text).status, Engine::Storage::ReadStatus::Read);
    // Both sides are compared as parsed values, so differences in spacing or line breaks do not
    // matter.
    EXPECT_EQ(VyrSpace::VyrJson::Deserialize(text), VyrSpace::Value(ExchangeDictionary("foundry_current.json")));
}

TEST_F(SheetImportUiTest, AFileDroppedOnTheWindowIsImportedOnAnyScreen) {
    Start();
    ASSERT_EQ(activeView().noctavisView(), View::V5Roll2D);
    // The drop skips the chooser altogether and starts from a screen that has no import tile.
    backend().DropFile((Downloads() / "progeny_v3.json").string());
    backend().RunFrames(2);
    EXPECT_EQ(TopTitle(), Wording(ApplicationManager::txt().importReportTitle()));
    EXPECT_EQ(activeView().noctavisView(), View::V5Roll2D);  // the screen the player was on stays
    ASSERT_EQ(store().GenerateCharacterDataList().size(), 1u);
    Key(Engine::KeyCode::KeypadEnter);
    backend().RunFrames(2);

    OpenPanel();
    TapSceneButton(View::CharacterList);
    backend().RunFrames(2);
    // This time the list is on screen during the drop, so it has to show the new character without
    // being reopened.
    backend().DropFile((Downloads() / "foundry_current.json").string());
    backend().RunFrames(2);
    EXPECT_EQ(CharacterNames(), (std::vector<std::string>{"Ash", "Margaux Vey"}));  // the list drawn again
    EXPECT_EQ(OpenPopups(), 1);
    // Dropped while the previous report is still open; the refusal must come out on top of it or
    // in its place. The chooser would never have offered this file.
    backend().DropFile((Downloads() / "notes.txt").string());
    backend().RunFrames(2);
    EXPECT_EQ(TopText(), "notes.txt was not imported: it is not a JSON file. Nothing was changed.");
}

// Differs from its base only in the locale; folders, files and line positions are the same.
class SheetImportUiFrenchTest : public SheetImportUiTest {
public:
    SheetImportUiFrenchTest() : SheetImportUiTest("fr_FR.UTF-8") {}
};

TEST_F(SheetImportUiFrenchTest, TheReportIsInThePlayersLanguage) {
    OpenChooser();
    EXPECT_EQ(TopLines().front(), "Dossier parent ..");
    // One line further than "foundry_current.json", at index 4.
    for (int i = 0; i < 4; ++i) Key(Engine::KeyCode::DownArrow);  // progeny_v3.json
    Key(Engine::KeyCode::Return);
    backend().RunFrames(2);
    EXPECT_EQ(TopTitle(), "Fiche importée");
    EXPECT_NE(TopText().find("Importé : Nom"), std::string::npos) << TopText();
    // The wording is translated, but the field path stays as it is in the sheet.
    EXPECT_NE(TopText().find("- attributes.strength : 7 devient 5"), std::string::npos) << TopText();
}

}  // namespace
}  // namespace NoctavisTools::Testing
