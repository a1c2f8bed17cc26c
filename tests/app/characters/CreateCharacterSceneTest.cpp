// The character editor on the whole app, through taps, typed text and keys: creating,
// checking, saving, editing and deleting a sheet, and what a failed write leaves.

#include <filesystem>
#include <string>
#include <vector>

#include "app/characters/CharacterSelectionScene.h"
#include "app/characters/CharacterView.h"
#include "app/characters/CustomiseDiceForm.h"
#include "app/characters/DeletableFavoriteStatRoll.h"
#include "app/characters/FormContainer.h"
#include "app/characters/ManageFavRollView.h"
#include "app/characters/SelectColor.h"
#include "app/characters/ColorDataForm.h"
#include "app/data/KeyTypes.h"
#include "app/dice/CharacterOptionView.h"
#include "app/dice/CharacterStatSelection.h"
#include "app/dice/Simple2DDiceScene.h"
#include "app/dice/SliderOptionPanel.h"
#include "engine/ui/ContentSizeFitter.h"
#include "tests/app/characters/EditorFixture.h"
#include "vyrspace/json/VyrJson.h"

namespace NoctavisTools::Testing {
namespace {

using Engine::KeyCode;

// Adds a stored sheet to the editor fixture and ways to compare it. Tests look at a sheet in two
// places, the file on disk and the record in the store, and compare both as text with the fixture
// file, so a change to a single character shows.
class CreateCharacterSceneTest : public EditorFixture {
protected:
    // The stored sheet of the fixture file, opened in the editor.
    void StartOnFixture() {
        // The file is written before the app starts on it, so the editor opens a sheet that is
        // already stored.
        PutFile("Characters/Ann Marie.json", Fixture());
        StartOnCharacter("Ann Marie.json");
    }
    static std::string Fixture() {
        // Binary mode keeps the line ends as they are, which the exact comparisons with the
        // written file need. A file that can't be opened gives an empty text.
        std::ifstream in(std::filesystem::path(NOCTAVIS_TEST_DATA) / "records" / "character_editor.json",
                         std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The fixture's text with one "key":value replaced.
    static std::string FixtureWith(const std::string& from, const std::string& to) {
        // Replaces the first match only. A missing match is reported by name, and the text then
        // comes back unchanged so that the test can go on.
        std::string text = Fixture();
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }
    // The bytes on disk, in contrast to Stored, which serialises the record the store hands out.
    // After a failed write a test checks both.
    std::string FixtureOnDisk() { return FileText("Characters/Ann Marie.json"); }
    // The stored record as its file would hold it.
    std::string Stored(const std::string& file) {
        auto character = Store().GetCharacterData(file);
        // A sheet the store doesn't have gives a marker text, so a comparison fails readably
        // instead of on a null pointer.
        return character ? VyrSpace::VyrJson::Serialize(character->ToDictionary(), false) : "<none>";
    }
    // A name, and tracks of 7 and 5: enough for a new sheet to save.
    void FillTheLeast(const std::string& name) {
        TypeInto(Editor().nameInputField(), name);
        // The numbers are the total, the superficial and the aggravated damage, so this is a track
        // of 7 without damage.
        TypeTrack(Editor().damageableHealth(), 7, 0, 0);
        TypeTrack(Editor().damageableWillpower(), 5, 0, 0);
    }
    // Splits the popup's text at its line breaks. For "a\nb" the first turn takes positions 0 to
    // 1, the second 2 to 3, and start 4 ends the loop. An empty text gives one empty line, and a
    // closing line break gives an empty last one.
    std::vector<std::string> ErrorsShown() {
        std::vector<std::string> lines;
        std::string text = PopupText();
        for (size_t start = 0; start <= text.size();) {
            // Without a further line break find returns npos, which min turns into the end of the
            // text.
            const size_t end = std::min(text.find('\n', start), text.size());
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }
    // The form in which the error popup lists an error, for comparison with the lines of
    // ErrorsShown.
    std::string Line(const Engine::LocalizedText& error) { return "- " + Wording(error); }
};

// Name, health total and willpower total are what an untouched sheet lacks. The clan, sect and
// other fields may stay as they are and add no line.
TEST_F(CreateCharacterSceneTest, AnUntouchedNewSheetListsItsThreeErrorsInOnePopup) {
    StartOnNewCharacter();
    ASSERT_TRUE(EditorShown());
    EXPECT_FALSE(Editor().isEdit());
    EXPECT_EQ(Editor().deleteButton(), nullptr) << "nothing stored to delete";
    Capture("editor_top_new");
    TapSave();
    ASSERT_NE(TopPopup(), nullptr);
    EXPECT_EQ(PopupTitle(), Wording(txt().formError()));
    EXPECT_EQ(PopupText(), ErrorLines({txt().errorName(), txt().errorTotalLife(), txt().errorTotalWillpower()}));
    Capture("editor_error_popup");
    // Closes the popup by key; the editor must still be there behind it, with nothing stored.
    backend().PressKey(KeyCode::Escape);
    backend().RunFrames(2);
    EXPECT_EQ(TopPopup(), nullptr);
    EXPECT_TRUE(EditorShown());
    EXPECT_TRUE(Store().GenerateCharacterDataList().empty());
}

// Choosing the row of the view already shown must not build the editor again, or the typed name
// would be lost.
TEST_F(CreateCharacterSceneTest, TheStartViewOpensOnANewSheetAndItsRowLeavesWhatWasTyped) {
    Build(StartingOn(View::CharacterCreation));
    // The first view may take some frames to appear, so the test waits for it, with a limit of 30
    // so that it can't hang.
    ASSERT_TRUE(backend().RunUntil([this] { return selection().activeView() != nullptr; }, 30));
    backend().RunFrames(2);
    ASSERT_TRUE(EditorShown());
    ASSERT_NE(Editor().nameInputField(), nullptr) << "the form is built";
    EXPECT_FALSE(Editor().isEdit());
    TypeInto(Editor().nameInputField(), "Vlad");
    CreateCharacterScene* shown = &Editor();
    OpenPanel();
    TapSceneButton(View::CharacterCreation);
    // Compares addresses: an editor rebuilt with the same content would not do.
    EXPECT_EQ(&Editor(), shown);
    EXPECT_EQ(Must(Editor().nameInputField()).inputFieldValue(), "Vlad");
}

// One text with the expected verdict of both rules. They differ only for empty or blank texts,
// which the second accepts; a text that passes the first passes the second too.
struct TextCase {
    const char* text;
    bool simple;   // ValidSimpleText
    bool orEmpty;  // ValidOrEmptySimpleText
};

TEST(CreateCharacterSceneTextRules, LettersDigitsAndSpacesOfAnyScript) {
    // A tab alone counts as blank and passes the second rule, but a tab between letters fails
    // both, because inside a text only the plain space may separate words.
    const TextCase cases[] = {
        {"Ann", true, true},
        {"Ann Marie 2", true, true},
        {" Ann ", true, true},
        {"Élise Ødegård", true, true},
        {"Алиса", true, true},
        {"李小龍", true, true},
        {"Tomás ٣", true, true},  // an Arabic-Indic digit
        {"", false, true},
        {"   ", false, true},
        {"\t", false, true},
        {"Jean-Luc", false, false},
        {"O'Neil", false, false},
        {"Ann\tMarie", false, false},
        {"Ann\u00A0Marie", false, false},  // a no-break space is not the plain space
        {"Ann!", false, false},
        {"ann_b", false, false},
        {"Ann\xff", false, false},  // not UTF-8
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(CreateCharacterScene::ValidSimpleText(c.text), c.simple) << "\"" << c.text << "\"";
        EXPECT_EQ(CreateCharacterScene::ValidOrEmptySimpleText(c.text), c.orEmpty) << "\"" << c.text << "\"";
    }
}

// The hyphen, the exclamation mark and the comma are each refused, while the blank title is
// allowed. The errors must come in the order name, sect, desire.
TEST_F(CreateCharacterSceneTest, TheFieldsFollowTheTextRulesInTheOrderChecked) {
    StartOnNewCharacter();
    TypeInto(Editor().nameInputField(), "Jean-Luc");
    TypeInto(Editor().titleInputField(), "   ");
    TypeInto(Editor().sectInputField(), "Camarilla!");
    TypeInto(Editor().desireInputField(), "Blood, wine");
    // Valid tracks keep their own errors out of the list, so that it holds the text errors alone.
    TypeTrack(Editor().damageableHealth(), 7, 0, 0);
    TypeTrack(Editor().damageableWillpower(), 5, 0, 0);
    TapSave();
    EXPECT_EQ(ErrorsShown(),
              (std::vector<std::string>{Line(txt().errorName()), Line(txt().errorSect()), Line(txt().errorDesire())}));
    EXPECT_FALSE(Must(Editor().nameInputField()).validText()) << "the field shows its error while typed";
    EXPECT_TRUE(Must(Editor().titleInputField()).validText());
}

// Follows one sheet from an empty form through the file, the store and the character list to a
// roll, so that a value lost at one of these steps shows up.
TEST_F(CreateCharacterSceneTest, ASheetMadeFromAnEmptyFormIsSavedListedAndRolledFrom) {
    StartOnNewCharacter();
    TypeInto(Editor().nameInputField(), "Vlad Tepes");
    // The clan is picked by its stored key, not by the wording shown in the current language.
    Pick(Editor().clanSelectionField(), std::string("TZIMISCE"));
    EXPECT_EQ(Must(Editor().customiseDiceForm()).clan(), "TZIMISCE") << "the dice previews follow the clan";
    TypeInto(Editor().sectInputField(), "Sabbat");
    TapRating(Editor().characSlider("STRENGHT"), 3);
    TapRating(Editor().characSlider("BRAWL"), 2);
    TapAddBackground();
    TypeInto(Editor().backgroundSliders().at(0), "Herd");
    TapRating(Must(Editor().backgroundSliders().at(0))._diceCharacteristicSlider.get(), 2);
    // One superficial damage on health here and two aggravated on willpower below; the different
    // places and numbers would reveal swapped fields.
    TypeTrack(Editor().damageableHealth(), 7, 1, 0);
    TypeTrack(Editor().damageableWillpower(), 5, 0, 2);
    TapSave();

    // If the save is refused, the failure message carries the popup's text and so names the
    // errors.
    ASSERT_EQ(TopPopup(), nullptr) << PopupText();
    EXPECT_EQ(activeView().noctavisView(), View::CharacterList);
    ASSERT_TRUE(FileExists("Characters/Vlad Tepes.json"));
    const auto vlad = Store().GetCharacterData("Vlad Tepes.json");
    ASSERT_NE(vlad, nullptr);
    EXPECT_EQ(vlad->saveVersion, 1);
    EXPECT_EQ(vlad->kClan, "TZIMISCE");
    EXPECT_EQ(vlad->sect, "Sabbat");
    EXPECT_EQ(vlad->title, "");
    // An unchosen predator type is stored as no value, whereas the untouched title above is an
    // empty text.
    EXPECT_EQ(vlad->kPredatorType, std::nullopt);
    EXPECT_EQ(*vlad->kAttributes.Find("STRENGHT"), 3);
    EXPECT_EQ(vlad->kAttributes.size(), 9u) << "every attribute, 0 included";
    // A skill holds a map of its own, with the rating under the SKILL_MAIN key, where an attribute
    // holds its number directly.
    EXPECT_EQ(*Must(vlad->kSkills.Find("BRAWL")).Find(CharacterData::SKILL_MAIN), 2);
    EXPECT_EQ(vlad->kSkills.size(), 27u);
    EXPECT_EQ(vlad->kDisciplines.size(), 12u);
    EXPECT_EQ(*vlad->backgrounds.Find("Herd"), 2);
    EXPECT_EQ(vlad->health.maxValue, 7);
    EXPECT_EQ(vlad->health.currentSuperficialDamage, 1);
    EXPECT_EQ(vlad->willpower.currentAggravatedDamage, 2);
    EXPECT_EQ(vlad->characterColor.colorName, "APP_DEFAULT");
    // The file must equal what the store's record serialises to, so memory and disk agree after
    // the save.
    EXPECT_EQ(FileText("Characters/Vlad Tepes.json"), Stored("Vlad Tepes.json"));
    EXPECT_TRUE(_log.Contains("Kindred Vlad Tepes written with path : "));

    // Listed after the create and import tiles, by its name.
    auto& list = Must(dynamic_cast<CharacterSelectionScene*>(&activeView()));
    // Two fixed tiles and one character make three, which puts the new sheet at index 2.
    ASSERT_EQ(list.characterPanelParentViews().size(), 3u);
    auto& tile = Must(dynamic_cast<CharacterView*>(list.characterPanelParentViews()[2].get()));
    // Pointer comparison: the tile shows the store's own record, not a copy. The roll screen's tab
    // is held to the same below.
    EXPECT_EQ(tile.characterData(), vlad);
    EXPECT_EQ(Must(tile._nameText.get()).text(), "Vlad Tepes");

    // Rolled from on the roll screen's character tab: Strength 3 and Brawl 2 make five dice.
    ASSERT_TRUE(Store().SetUsePlayerDiceSlider(false, false));
    OpenPanel();
    TapSceneButton(View::V5Roll2D);
    auto& roll = Must(dynamic_cast<Simple2DDiceScene*>(&activeView()));
    auto& panel = Must(dynamic_cast<SliderOptionPanel*>(roll._optionPanel.get()));
    TapOn(Must(panel.addTab()).element());
    backend().RunFrames(2);
    auto& tab = Must(dynamic_cast<CharacterOptionView*>(panel.activeView()));
    EXPECT_EQ(tab.character(), vlad);
    CharacterStatSelection& stats = Must(tab._characterStatSelection.get());
    Pick(stats._attributesDropdown.get(), std::string("STRENGHT"));
    Pick(stats._skillsDropdown.get(), std::string("BRAWL"));
    TapOn(Must(roll._rollDices.get()).element());
    backend().RunFrames(3);
    EXPECT_EQ(roll.sceneDices().size(), 5u);
}

// A shared name marks both rows, yet gives a single error line and a single entry in the roll's
// list.
TEST_F(CreateCharacterSceneTest, AdvantagesSharingANameAreBothMarkedAndOfferedOnce) {
    StartOnNewCharacter();
    FillTheLeast("Ann");
    TapAddBackground();
    TapAddBackground();
    auto rows = Editor().backgroundSliders();
    ASSERT_EQ(rows.size(), 2u);
    TypeInto(rows[0], "Herd");
    TypeInto(rows[1], "Herd");
    // Reads the colour from the label inside the row's text field on each call, so it can be
    // compared again after every rename.
    auto nameColor = [](DeletableCaracInline* row) {
        return Must(Must(Must(row)._inputField.get()).textComponent()).color();
    };
    EXPECT_EQ(nameColor(rows[0]), rows[0]->_errorColor);
    EXPECT_EQ(nameColor(rows[1]), rows[1]->_errorColor);
    TapSave();
    EXPECT_EQ(ErrorsShown(), (std::vector<std::string>{Line(txt().errorBackgroundName())}));
    backend().PressKey(KeyCode::Escape);
    backend().RunFrames(2);

    // Only the second row is renamed, but the first must lose its mark as well: a change in one
    // row has to check the others again.
    TypeInto(rows[1], "Fame");
    EXPECT_EQ(nameColor(rows[0]), rows[0]->_normalColor);
    EXPECT_EQ(nameColor(rows[1]), rows[1]->_normalColor);
    // Brings the shared name back before the favourite roll is added, so that its list starts from
    // a duplicate.
    TypeInto(rows[1], "Herd");
    // A stat favourite roll offers none, then each advantage's name once.
    ManageFavRollView& rolls = Must(Editor().manageFavRollView());
    TapInForm(Must(rolls._addFavRollButton.get()).element());
    TapPopupAnswer(0);  // a roll from the sheet's ratings
    ASSERT_EQ(rolls.deletableFavoriteRolls().size(), 1u);
    auto& roll = Must(dynamic_cast<DeletableFavoriteStatRoll*>(rolls.deletableFavoriteRolls()[0]));
    auto& advantages = Must(Must(roll._characterStatSelection.get())._backgroundsDropdown.get());
    std::vector<std::string> offered;
    for (const VyrUI::VyrObject& value : advantages.dropdownValues()) offered.push_back(value.ToString());
    // The empty entry at the front is the choice of no advantage.
    EXPECT_EQ(offered, (std::vector<std::string>{"", "Herd"}));
    // The roll is already open, so this checks that its list follows a later rename instead of
    // keeping the names it was built with.
    TypeInto(rows[1], "Fame");
    offered.clear();
    for (const VyrUI::VyrObject& value : advantages.dropdownValues()) offered.push_back(value.ToString());
    EXPECT_EQ(offered, (std::vector<std::string>{"", "Herd", "Fame"}));
}

// Tries a row left untouched and then one with spaces alone; both count as nameless and give the
// same error as a shared name does.
TEST_F(CreateCharacterSceneTest, AnAdvantageWithoutANameBlocksSaving) {
    StartOnNewCharacter();
    FillTheLeast("Ann");
    TapAddBackground();
    TapSave();
    EXPECT_EQ(ErrorsShown(), (std::vector<std::string>{Line(txt().errorBackgroundName())}));
    backend().PressKey(KeyCode::Escape);
    backend().RunFrames(2);
    TypeInto(Editor().backgroundSliders().at(0), "   ");
    TapSave();
    EXPECT_EQ(ErrorsShown(), (std::vector<std::string>{Line(txt().errorBackgroundName())}));
    backend().PressKey(KeyCode::Escape);
    backend().RunFrames(2);
    // Deleting the row lets the sheet save.
    TapInForm(Must(Must(Editor().backgroundSliders().at(0))._simpleButtonView.get()).element());
    backend().RunFrames(2);
    EXPECT_TRUE(Editor().backgroundSliders().empty());
    TapSave();
    EXPECT_EQ(activeView().noctavisView(), View::CharacterList);
    EXPECT_TRUE(Must(Store().GetCharacterData("Ann.json").get()).backgrounds.empty());
}

// Changes one field of a full sheet and expects the file to differ in that field alone, so data
// the form has no field for must survive the save.
TEST_F(CreateCharacterSceneTest, AnEditWritesBackEverythingTheFormDoesNotShow) {
    StartOnFixture();
    ASSERT_TRUE(Editor().isEdit());
    // The later comparison relies on this: if reading and writing alone changed the text, a
    // difference could not be put down to the edit.
    ASSERT_EQ(Stored("Ann Marie.json"), Fixture()) << "the fixture reads and writes back as it stands";
    EXPECT_EQ(Must(Editor().nameInputField()).inputFieldValue(), "Ann Marie");
    EXPECT_EQ(Must(Editor().characSlider("BRAWL")).sliderValue(), 3.f);
    TypeInto(Editor().desireInputField(), "A night at the opera");
    TapSave();
    ASSERT_EQ(TopPopup(), nullptr) << PopupText();
    EXPECT_EQ(activeView().noctavisView(), View::CharacterList);
    EXPECT_EQ(FixtureOnDisk(), FixtureWith(R"("desire":"A new gown")", R"("desire":"A night at the opera")"));
    // The message for an update names the file, with its extension, where the one for a new sheet
    // names the character.
    EXPECT_TRUE(_log.Contains("Kindred Ann Marie.json updated with path : "));
}

// Goes through the warning twice, first refusing it with Escape, then accepting it with Enter on
// the keypad. The sheet must survive the first and be gone from both disk and store after the
// second.
TEST_F(CreateCharacterSceneTest, DeletingAsksFirstThenRemovesTheSheet) {
    StartOnFixture();
    Capture("editor_top_edit");
    TapInForm(Must(Editor().deleteButton()).element());
    ASSERT_NE(TopPopup(), nullptr);
    Capture("editor_delete_popup");
    EXPECT_EQ(PopupTitle(), Wording(txt().ccDeleteCharacter()));
    EXPECT_EQ(PopupText(), Wording(txt().ccDeleteCharacterWarning()));
    backend().PressKey(KeyCode::Escape);
    backend().RunFrames(2);
    EXPECT_TRUE(EditorShown());
    EXPECT_TRUE(FileExists("Characters/Ann Marie.json"));

    TapInForm(Must(Editor().deleteButton()).element());
    backend().PressKey(KeyCode::KeypadEnter);
    backend().RunFrames(2);
    EXPECT_EQ(activeView().noctavisView(), View::CharacterList);
    EXPECT_FALSE(FileExists("Characters/Ann Marie.json"));
    EXPECT_EQ(Store().GetCharacterData("Ann Marie.json"), nullptr);
}

TEST_F(CreateCharacterSceneTest, ANewSheetHasNothingToDelete) {
    StartOnNewCharacter();
    _log.Clear();
    // Called directly, because a new sheet has no delete button to tap. The log was cleared just
    // before, so the error found comes from this call.
    Editor().OnCharacterDelete();
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "Cannot delete a non existion character !"));
    EXPECT_EQ(TopPopup(), nullptr);
}

TEST_F(CreateCharacterSceneTest, AFailedSaveOfANewSheetKeepsTheFormAndStoresNothing) {
    StartOnNewCharacter();
    FillTheLeast("Ann");
    // Makes the write fail. The switch is static, so it is turned back right after the save and
    // before the next assertion, which could otherwise leave the test with storage still
    // read-only.
    Engine::Storage::SetReadOnly(true);
    TapSave();
    Engine::Storage::SetReadOnly(false);
    ASSERT_NE(TopPopup(), nullptr);
    Capture("editor_save_failed");
    EXPECT_EQ(PopupTitle(), Wording(txt().ccSaveFailed()));
    EXPECT_EQ(PopupText(), Wording(txt().ccSaveFailedText()));
    EXPECT_TRUE(EditorShown());
    EXPECT_TRUE(Store().GenerateCharacterDataList().empty());
    EXPECT_FALSE(FileExists("Characters/Ann.json"));
    // Dismisses the notice, after which the form must still hold what was typed, ready for a
    // second try.
    backend().PressKey(KeyCode::KeypadEnter);
    backend().RunFrames(2);
    EXPECT_EQ(Must(Editor().nameInputField()).inputFieldValue(), "Ann") << "the form as typed";

    TapSave();  // the storage is back: the same sheet saves under its own name
    EXPECT_EQ(activeView().noctavisView(), View::CharacterList);
    EXPECT_TRUE(FileExists("Characters/Ann.json"));
}

// Renames the sheet and changes a rating, so a save that failed halfway would show as a new name,
// a new value or a missing file.
TEST_F(CreateCharacterSceneTest, AFailedSaveOfAStoredSheetLeavesItAsItWas) {
    StartOnFixture();
    // Held to check identity later: the store must return this same record, not an equal one
    // loaded again.
    const auto stored = Editor().editedCharacterData();
    TypeInto(Editor().nameInputField(), "Annabel");
    TapRating(Editor().characSlider("STRENGHT"), 5);
    Engine::Storage::SetReadOnly(true);
    TapSave();
    Engine::Storage::SetReadOnly(false);
    EXPECT_EQ(PopupTitle(), Wording(txt().ccSaveFailed()));
    EXPECT_TRUE(EditorShown());
    EXPECT_EQ(FixtureOnDisk(), Fixture());
    EXPECT_EQ(Store().GetCharacterData("Ann Marie.json"), stored) << "the very record, still listed";
    EXPECT_EQ(Stored("Ann Marie.json"), Fixture()) << "with its old values";
    backend().PressKey(KeyCode::KeypadEnter);
    backend().RunFrames(2);
    EXPECT_EQ(Must(Editor().nameInputField()).inputFieldValue(), "Annabel");
    EXPECT_EQ(Must(Editor().characSlider("STRENGHT")).sliderValue(), 5.f);
}

TEST_F(CreateCharacterSceneTest, AFailedDeleteKeepsTheSheet) {
    StartOnFixture();
    TapInForm(Must(Editor().deleteButton()).element());
    // Set after the warning has opened and before it is confirmed, so that the deletion itself is
    // what fails.
    Engine::Storage::SetReadOnly(true);
    backend().PressKey(KeyCode::KeypadEnter);
    backend().RunFrames(2);
    Engine::Storage::SetReadOnly(false);
    EXPECT_EQ(PopupTitle(), Wording(txt().ccDeleteFailed()));
    EXPECT_EQ(PopupText(), Wording(txt().ccDeleteFailedText()));
    EXPECT_TRUE(EditorShown());
    EXPECT_EQ(FixtureOnDisk(), Fixture());
    EXPECT_NE(Store().GetCharacterData("Ann Marie.json"), nullptr);
}

// Edits a text, a rating, the rows and the colour, then leaves by the panel. Neither the file nor
// the store's record may change, so the form must not work on the record itself.
TEST_F(CreateCharacterSceneTest, LeavingWithoutSavingChangesNothingStored) {
    StartOnFixture();
    TypeInto(Editor().nameInputField(), "Annabel");
    TapRating(Editor().characSlider("STRENGHT"), 5);
    TapAddBackground();
    // A new row goes to the end of the list, so the last row is the one just added.
    TypeInto(Editor().backgroundSliders().back(), "Resources");
    TapInForm(Must(Must(Editor().backgroundSliders().front())._simpleButtonView.get()).element());  // Herd goes
    backend().RunFrame();
    // One row added and one removed leaves the fixture's own count of two.
    ASSERT_EQ(Editor().backgroundSliders().size(), 2u);
    PickCustomColour(Editor().selectColor(), "#00FF00");
    ASSERT_EQ(Must(Must(Editor().selectColor()).activeValue().get()).colorName, ColorData::CUSTOM_VALUE);
    // The form already shows the custom colour here, while the stored record still has its old
    // one.
    EXPECT_EQ(Must(Store().GetCharacterData("Ann Marie.json").get()).characterColor.colorName, "Red");
    OpenPanel();
    TapSceneButton(View::About);
    EXPECT_EQ(activeView().noctavisView(), View::About);
    EXPECT_EQ(FixtureOnDisk(), Fixture());
    EXPECT_EQ(Stored("Ann Marie.json"), Fixture());
}

TEST_F(CreateCharacterSceneTest, ACustomColourOpensAsTheLastChoiceWithItsCode) {
    PutFile("Characters/Ann Marie.json",
            FixtureWith(R"("characterColor":{"colorName":"Red","colors":[[1,0,0,1]]})",
                        R"("characterColor":{"colorName":"CUSTOM","colors":[[0.2,0.4,0.6,1]]})"));
    StartOnCharacter("Ann Marie.json");
    SelectColor& chooser = Must(Editor().selectColor());
    const auto values = Must(chooser._colorSelection.get()).dropdownValues();
    ASSERT_GE(values.size(), 2u);
    // The custom choice comes last, so the entry before it is the last of the ready-made colours.
    EXPECT_EQ(Must(values[values.size() - 2].AsRecord<ColorData>().get()).colorName, "Pride");
    // Tests for the same object, so an equal colour elsewhere in the list would not pass.
    EXPECT_TRUE(Must(chooser._colorSelection.get()).dropdownValue().ReferenceEquals(values.back()));
    // Each part times 255 gives the code: 0.2 is 51 or 33, 0.4 is 102 or 66, and 0.6 is 153 or 99
    // in hexadecimal.
    EXPECT_EQ(Must(Must(chooser._colorDataForm.get())._validateVyrInputField.get()).inputFieldValue(), "#336699");
    // Brings the chooser into view for the picture; the frame lets the scrolling take effect
    // first.
    Scroll().ScrollToShow(chooser.element(), 8.f);
    backend().RunFrame();
    Capture("editor_custom_colour");

    // A new code reaches the stored sheet only with the save.
    PickCustomColour(&chooser, "#FF8000");
    // Green is still the 0.4 from the file although the form has a new code.
    EXPECT_EQ((*Must(Store().GetCharacterData("Ann Marie.json").get()).characterColor.colors)[0].g, 0.4f);
    TapSave();
    const auto saved = Must(Store().GetCharacterData("Ann Marie.json").get()).characterColor;
    EXPECT_EQ(saved.colorName, ColorData::CUSTOM_VALUE);
    EXPECT_EQ((*saved.colors)[0].r, 1.f);
    // The code's green part 80 is 128 of 255, about 0.502. Comparing with a small tolerance allows
    // for the stored float's rounding.
    EXPECT_NEAR((*saved.colors)[0].g, 128.f / 255.f, 1e-6);
}

// A code holds 8 bits per part and no alpha. Here 0.5 times 255 is 127.5, shown as 7F, and reading
// that back would give about 0.498; the alpha of 0.75 would be lost too. A save that leaves the
// colour alone must keep the finer values.
TEST_F(CreateCharacterSceneTest, AnEditKeepsACustomColourFinerThanItsCode) {
    const std::string red = R"("characterColor":{"colorName":"Red","colors":[[1,0,0,1]]})";
    const std::string fine = R"("characterColor":{"colorName":"CUSTOM","colors":[[0.5,0.25,1,0.75]]})";
    PutFile("Characters/Ann Marie.json", FixtureWith(red, fine));
    StartOnCharacter("Ann Marie.json");
    EXPECT_EQ(Must(Must(Must(Editor().selectColor())._colorDataForm.get())._validateVyrInputField.get()).inputFieldValue(),
              "#7F3FFF");
    TypeInto(Editor().desireInputField(), "Silk");
    TapSave();
    std::string expected = FixtureWith(red, fine);
    // 21 is the length of the text being replaced, from the quote before desire to the one after
    // gown.
    expected.replace(expected.find(R"("desire":"A new gown")"), 21, R"("desire":"Silk")");
    EXPECT_EQ(FixtureOnDisk(), expected) << "the colour as it was, not as its code reads";
}

// Leaves the editor while its delete warning is open. The popup has to close with the view, or its
// answer would act on an editor that is gone.
TEST_F(CreateCharacterSceneTest, PopupsLeftOpenGoWithTheEditorAndAnswerNothing) {
    StartOnFixture();
    TapInForm(Must(Editor().deleteButton()).element());
    ASSERT_NE(TopPopup(), nullptr);
    selection().SetActiveScene(View::About);
    backend().RunFrames(2);
    EXPECT_EQ(TopPopup(), nullptr) << "the warning closed with its view";
    // The same key confirms a deletion when the warning is open, so the file's survival shows that
    // nothing was listening.
    backend().PressKey(KeyCode::KeypadEnter);
    backend().RunFrames(2);
    EXPECT_TRUE(FileExists("Characters/Ann Marie.json"));
    EXPECT_EQ(activeView().noctavisView(), View::About);

    // Nor does a turn of the screen reach it.
    _log.Clear();
    // A live editor logs its form size on this turn of the screen, so the absence of the message
    // shows that the old one no longer reacts.
    backend().SetScreenSize(960.f, 540.f);
    backend().RunFrames(3);
    EXPECT_FALSE(_log.Contains("SetFormSize : "));
}

// The sheet holds a clan key that the list doesn't offer. The caption shows the key as it was
// stored, but nothing is selected, so saving is refused until a clan is picked.
TEST_F(CreateCharacterSceneTest, AClanNoLongerOfferedShowsAsStoredAndMustBeChosenAgain) {
    PutFile("Characters/Ann Marie.json", FixtureWith(R"("kClan":"TOREADOR")", R"("kClan":"SALUBRI_ANTITRIBU")"));
    StartOnCharacter("Ann Marie.json");
    auto& clan = Must(Editor().clanSelectionField());
    EXPECT_TRUE(clan.dropdownValue().isNull()) << "no clan selected";
    EXPECT_EQ(Must(clan._buttontext.get()).text(), "SALUBRI_ANTITRIBU");
    // The caption comes from the file here, so it must be drawn as plain text, with no markup in
    // it interpreted.
    EXPECT_FALSE(Must(clan._buttontext.get()).isRichText());
    TapSave();
    EXPECT_EQ(ErrorsShown(), (std::vector<std::string>{Line(txt().errorClan())}));
    backend().PressKey(KeyCode::Escape);
    backend().RunFrames(2);
    Pick(&clan, std::string("SALUBRI"));
    TapSave();
    EXPECT_EQ(activeView().noctavisView(), View::CharacterList);
    // After the new choice the file equals the fixture with only the clan replaced.
    EXPECT_EQ(FixtureOnDisk(), FixtureWith(R"("kClan":"TOREADOR")", R"("kClan":"SALUBRI")"));
}

// Stored ratings outside the scale are pulled to its nearest end, 9 to 5 and -4 to 0, whereas
// impossible track totals are reported as errors and block the save.
TEST_F(CreateCharacterSceneTest, RatingsAndTracksOutOfRangeAreClampedOrRefused) {
    PutFile("Characters/Ann Marie.json",
            FixtureWith(R"("STRENGHT":2,"DEXTERITY":3)", R"("STRENGHT":9,"DEXTERITY":-4)"));
    StartOnCharacter("Ann Marie.json");
    EXPECT_EQ(Must(Editor().characSlider("STRENGHT")).sliderValue(), 5.f);
    EXPECT_EQ(Must(Editor().characSlider("DEXTERITY")).sliderValue(), 0.f);
    // Too large for a 32-bit integer, so the conversion has to cope with overflow as well as with
    // the negative total below.
    TypeInto(Must(Editor().damageableHealth())._totalValue.get(), "99999999999");
    TypeInto(Must(Editor().damageableWillpower())._totalValue.get(), "-3");
    TapSave();
    EXPECT_EQ(ErrorsShown(),
              (std::vector<std::string>{Line(txt().errorTotalLife()), Line(txt().errorTotalWillpower())}));
    backend().PressKey(KeyCode::Escape);
    backend().RunFrames(2);
    // Damage lies between none and the whole track.
    TypeTrack(Editor().damageableHealth(), 7, -2, 12);
    TypeInto(Must(Editor().damageableWillpower())._totalValue.get(), "5");
    TapSave();
    std::string expected = FixtureWith(R"("STRENGHT":2,"DEXTERITY":3)", R"("STRENGHT":5,"DEXTERITY":0)");
    // 34 is the length of the health entry being replaced, braces included. The clamped ratings
    // and this entry are the only differences expected in the file.
    expected.replace(expected.find(R"("health":{"max":7,"csd":2,"cad":1})"), 34,
                     R"("health":{"max":7,"csd":0,"cad":7})");
    EXPECT_EQ(FixtureOnDisk(), expected);
}

// Turns the screen to landscape and back, checking that the same open editor adapts both times
// without being built again.
TEST_F(CreateCharacterSceneTest, TurningTheScreenSwitchesTheDiceSizeAndTheFit) {
    StartOnNewCharacter();
    using Fit = Engine::ContentSizeFitter::FitMode;
    // Looks the die up and measures it on each call, so the width read after a turn is the current
    // one.
    auto dieWidth = [this] {
        return Must(Must(Must(Editor().characSlider("STRENGHT"))._diceCharacteristicSlider.get())._dice1.get())
            .element()
            .rect()
            .width;
    };
    const DiceCharacteristicSlider& dice =
        Must(Must(Editor().characSlider("STRENGHT"))._diceCharacteristicSlider.get());
    EXPECT_EQ(Must(Editor()._contentSizeFitter.get()).verticalFit(), Fit::PreferredSize);
    EXPECT_EQ(dieWidth(), dice._largeDiceSize);
    // Cleared so that the message found next was logged by this turn and not while the editor was
    // being built.
    _log.Clear();
    backend().SetScreenSize(960.f, 540.f);
    backend().RunFrames(3);
    EXPECT_TRUE(_log.Contains("SetFormSize : True"));
    // In landscape the fitter takes the form's minimum height instead of its preferred one,
    // together with the smaller dice.
    EXPECT_EQ(Must(Editor()._contentSizeFitter.get()).verticalFit(), Fit::MinSize);
    EXPECT_EQ(dieWidth(), dice._smallDiceSize);
    backend().SetScreenSize(540.f, 960.f);
    backend().RunFrames(3);
    EXPECT_TRUE(_log.Contains("SetFormSize : False"));
    EXPECT_EQ(dieWidth(), dice._largeDiceSize);
}

}  // namespace
}  // namespace NoctavisTools::Testing
