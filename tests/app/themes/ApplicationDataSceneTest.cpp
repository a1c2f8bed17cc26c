// The settings screen through real input: the dice-slider toggle, the theme choice,
// creation, renaming, removal and their files, validation in one popup, copies that keep
// abandoned edits away from the store, failed writes, and damaged theme files.

#include <string>
#include <vector>

#include "app/data/GameDataManager.h"
#include "tests/app/themes/SettingsFixture.h"
#include "vyrspace/json/ColorTool.h"
#include "vyrui/UIElements/VyrToggle.h"

namespace NoctavisTools::Testing {
namespace {

using Engine::LogLevel;
using Slot = ThemeData::ThemeDataColor;

// Adds short ways to the three things a save can change: the toggle on screen, the settings file
// and the active theme key in the store. The tests compare file and store separately, since one
// could change without the other.
class ApplicationDataSceneTest : public SettingsFixture {
protected:
    VyrUI::UIElements::LocalizedVyrToggle& toggle() { return Must(scene()._characterTabUseDiceSliderToggle.get()); }
    std::string Settings() { return Get("Application/applicationData.json"); }
    std::string ActiveKey() { return store().GetApplicationTheme(); }
};

// The setting has three states, and an unanswered one must not turn into false through a save. The
// store keeps nullopt and the file leaves the name out.
TEST_F(ApplicationDataSceneTest, TheToggleIsHiddenUntilAnsweredAndASaveLeavesItUnset) {
    OpenSettings();
    EXPECT_FALSE(scene().showDiceSliderToggle());
    EXPECT_FALSE(toggle().element().activeInHierarchy());
    Save();
    EXPECT_EQ(TopPopup(), nullptr);
    EXPECT_EQ(store().GetUsePlayerDiceSlider(), std::nullopt);
    ASSERT_TRUE(Exists("Application/applicationData.json"));
    EXPECT_EQ(Settings().find("usePlayerDiceSlider"), std::string::npos);
    EXPECT_EQ(_log.Count("ApplicationData applicationData updated with path"), 1u);  // one write
}

TEST_F(ApplicationDataSceneTest, AnAnsweredToggleShowsTheAnswerAndSavesTheNewOne) {
    // The stored answer is false, which still counts as answered: the toggle appears, switched
    // off.
    Put("Application/applicationData.json", SettingsFile("RedAndBlack.json", R"(,"usePlayerDiceSlider":false)"));
    OpenSettings();
    ASSERT_TRUE(toggle().element().activeInHierarchy());
    EXPECT_FALSE(toggle().toggleValue());
    Tap(toggle());
    EXPECT_TRUE(toggle().toggleValue());
    Save();
    EXPECT_EQ(store().GetUsePlayerDiceSlider(), std::optional<bool>(true));
    EXPECT_NE(Settings().find(R"("usePlayerDiceSlider":true)"), std::string::npos);
}

// Choosing a theme only fills the form; the save makes it active. The key is a file name, such as
// "BlueAndYellow.json", while the theme's own name has no extension. A built-in theme writes
// nothing to the theme folder.
TEST_F(ApplicationDataSceneTest, ABuiltInThemeChosenAndSavedBecomesActiveWithoutAFile) {
    OpenSettings();
    EXPECT_EQ(Caption(themeSelection()), "RedAndBlack");
    Choose(themeSelection(), "BlueAndYellow");
    // Read-only: no remove button, every field disabled, and the section valid.
    UnfoldThemeForm();
    EXPECT_FALSE(form().isEditable());
    EXPECT_FALSE(Must(form()._removeTheme.get()).element().activeSelf());
    EXPECT_FALSE(Must(NameField().inputField()).interactable());
    EXPECT_FALSE(Must(ColorField(Slot::primaryColor).inputField()).interactable());
    EXPECT_TRUE(section().CheckValidity());
    EXPECT_EQ(activeTheme().name, "RedAndBlack");  // nothing changes before the save

    Save();
    EXPECT_EQ(ActiveKey(), "BlueAndYellow.json");
    EXPECT_EQ(activeTheme().name, "BlueAndYellow");
    EXPECT_NE(Settings().find(R"("activeTheme":"BlueAndYellow.json")"), std::string::npos);
    EXPECT_TRUE(ThemeFiles().empty());
}

TEST_F(ApplicationDataSceneTest, ANewThemeIsACloneThatSavesToOneActiveListedFile) {
    OpenSettings();
    // Chosen first so that the clone has another source than the active RedAndBlack, which shows
    // that the selection is what gets copied.
    Choose(themeSelection(), "WhiteAndBlack");
    Choose(themeSelection(), Wording(ApplicationManager::txt().newTheme()));
    // Gives the form time to unfold before its state is read.
    backend().RunSeconds(0.3);
    EXPECT_TRUE(Must(section()._extendButton.get()).extended());  // a new theme opens its form
    EXPECT_TRUE(form().element().activeInHierarchy());
    EXPECT_TRUE(section().isNewSelected());
    EXPECT_EQ(NameField().inputFieldValue(), "Clone of WhiteAndBlack");
    EXPECT_TRUE(form().isEditable());
    EXPECT_FALSE(Must(form()._removeTheme.get()).element().activeSelf());
    EXPECT_EQ(ColorField(Slot::primaryColor).inputFieldValue(), "#D6D6D6");

    Type(NameField(), "Night");
    Type(ColorField(Slot::primaryColor), "#123456");
    Save();
    EXPECT_EQ(TopPopup(), nullptr);
    // The file takes the typed name, and no file is left under the clone's first name.
    EXPECT_EQ(ThemeFiles(), std::vector<std::string>{"Night.json"});
    EXPECT_NE(Get("Theme/Night.json").find(R"("name":"Night")"), std::string::npos);
    EXPECT_EQ(ActiveKey(), "Night.json");
    EXPECT_EQ(activeTheme().name, "Night");
    EXPECT_EQ(activeTheme().primaryColor, VyrSpace::ColorTool::HexaToColor("#123456"));
    EXPECT_EQ(Caption(themeSelection()), "Night");
    const auto entries = EntryTexts(themeSelection());
    // The saved theme appears once in the list, so it was not added again beside an existing
    // entry.
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Night"), 1);
    EXPECT_FALSE(section().isNewSelected());
}

// An invalid form has no usable values to copy, so the new theme falls back to RedAndBlack instead
// of "Clone of Mine".
TEST_F(ApplicationDataSceneTest, ANewThemeFromAnInvalidFormStartsFromRedAndBlack) {
    Put("Theme/Mine.json", ThemeFile("Mine"));
    Put("Application/applicationData.json", SettingsFile("Mine.json"));
    OpenSettings();
    UnfoldThemeForm();
    // G is not a hexadecimal digit, which is enough to make the whole form invalid.
    Type(ColorField(Slot::warning), "#12G456");
    EXPECT_FALSE(form().Valid());
    Choose(themeSelection(), Wording(ApplicationManager::txt().newTheme()));
    EXPECT_EQ(NameField().inputFieldValue(), "Clone of RedAndBlack");
    EXPECT_EQ(ColorField(Slot::primaryColor).inputFieldValue(), "#FD423D");
}

// A rename runs in three steps: write the new file, save the settings that name it, then remove
// the old file. In that order the settings never name a theme file that is already gone.
TEST_F(ApplicationDataSceneTest, RenamingTheActiveThemeWritesTheNewFileThenRemovesTheOld) {
    Put("Theme/Mine.json", ThemeFile("Mine"));
    Put("Application/applicationData.json", SettingsFile("Mine.json"));
    OpenSettings();
    ASSERT_EQ(Caption(themeSelection()), "Mine");
    UnfoldThemeForm();
    Type(NameField(), "Dusk");
    EXPECT_TRUE(section().HasNameChanged());
    Save();
    EXPECT_EQ(TopPopup(), nullptr);
    EXPECT_EQ(ThemeFiles(), std::vector<std::string>{"Dusk.json"});
    EXPECT_EQ(ActiveKey(), "Dusk.json");
    EXPECT_EQ(activeTheme().name, "Dusk");
    EXPECT_EQ(Caption(themeSelection()), "Dusk");
    const auto entries = EntryTexts(themeSelection());
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Mine"), 0);
    // Written first, removed once the settings named the new file.
    const auto lines = _log.Lines();
    // Finds the first log line holding the text. The results are iterators into the same vector,
    // so comparing them compares positions in the log.
    auto at = [&lines](const std::string& text) {
        return std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text.find(text) != std::string::npos; });
    };
    EXPECT_LT(at("Theme Dusk written with path"), at("ApplicationData applicationData updated"));
    EXPECT_LT(at("ApplicationData applicationData updated"), at("Theme Mine.json removed at path"));
}

// A name is checked against the other themes, not against the one being edited, so typing the
// theme's own name back is valid and counts as no change.
TEST_F(ApplicationDataSceneTest, ANameTakenByAnotherThemeIsInvalidAndTheOwnNameIsNoChange) {
    Put("Theme/Mine.json", ThemeFile("Mine"));
    Put("Application/applicationData.json", SettingsFile("Mine.json"));
    OpenSettings();
    UnfoldThemeForm();
    Type(NameField(), "WhiteAndBlack");
    EXPECT_FALSE(NameField().validText());
    EXPECT_FALSE(section().CheckValidity());
    Save();
    EXPECT_EQ(PopupBody(), ErrorLines({ApplicationManager::txt().errorTheme()}));
    // The popup has to be answered before the field below can be typed into again.
    TapPopupAnswer(0);

    Type(NameField(), "Mine");
    EXPECT_TRUE(NameField().validText());
    EXPECT_FALSE(section().HasNameChanged());
    // Blank names, punctuation and control characters are refused; accented letters, inner spaces
    // and digits are accepted below.
    for (const char* bad : {"", "   ", "Mine!", "Tab\tname"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(section().TestThemeNameValidity(bad));
    }
    EXPECT_TRUE(section().TestThemeNameValidity("Élise 2"));
}

// The settings must name RedAndBlack before the file goes, for the same reason as in a rename: a
// stop between the two steps leaves settings that still point to an existing theme.
TEST_F(ApplicationDataSceneTest, RemovingTheActiveThemeSwitchesToRedAndBlackFirst) {
    Put("Theme/Mine.json", ThemeFile("Mine"));
    Put("Application/applicationData.json", SettingsFile("Mine.json"));
    OpenSettings();
    ASSERT_EQ(activeTheme().name, "Mine");
    UnfoldThemeForm();
    Tap(Must(form()._removeTheme.get()));
    EXPECT_EQ(PopupTitle(), Wording(ApplicationManager::txt().removeTheme()));
    // Cleared after the question is shown, so the lines examined below come only from the
    // confirmed removal.
    _log.Clear();
    TapPopupAnswer(0);
    EXPECT_FALSE(Exists("Theme/Mine.json"));
    EXPECT_EQ(ActiveKey(), "RedAndBlack.json");
    EXPECT_EQ(activeTheme().name, "RedAndBlack");
    EXPECT_NE(Settings().find(R"("activeTheme":"RedAndBlack.json")"), std::string::npos);
    EXPECT_EQ(Caption(themeSelection()), "RedAndBlack");
    const auto lines = _log.Lines();
    ASSERT_GE(lines.size(), 2u);
    // lines.size() stands for not found. The two comparisons at the end hold only if both messages
    // were found and came in the right order.
    size_t settings = lines.size(), removed = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text.find("ApplicationData applicationData updated") != std::string::npos) settings = i;
        if (lines[i].text.find("Theme Mine.json removed at path") != std::string::npos) removed = i;
    }
    EXPECT_LT(settings, removed);
    EXPECT_LT(removed, lines.size());
}

// One invalid part stops the whole save. The theme section is valid here, so the popup lists the
// colour error alone and nothing is written.
TEST_F(ApplicationDataSceneTest, AnInvalidCustomCharacterColourBlocksTheSaveAlone) {
    OpenSettings();
    // Taken before the edit, to compare with what is stored after the refused save.
    const std::string before = Get("Application/applicationData.json");
    SelectColor& color = Must(scene()._characterColor.get());
    Choose(Must(color._colorSelection.get()), Wording(ApplicationManager::txt().customValue()));
    ColorDataForm& hex = Must(color._colorDataForm.get());
    Type(Must(hex._validateVyrInputField.get()), "#12345G");
    Save();
    EXPECT_EQ(PopupTitle(), Wording(ApplicationManager::txt().formError()));
    EXPECT_EQ(PopupBody(), ErrorLines({ApplicationManager::txt().errorColorCharacter()}));
    EXPECT_EQ(Get("Application/applicationData.json"), before);
    EXPECT_FALSE(_log.Contains("updated with path"));
}

// Samples the scroll position before, during and after the glide. The position falls as the view
// moves down, so each sample has to be smaller than the one before.
TEST_F(ApplicationDataSceneTest, UnfoldingTheThemeFormGlidesToItsFirstFields) {
    OpenSettings();
    const float start = scroll().verticalNormalizedPosition();
    Tap(Must(section()._extendButton.get()));  // two frames: the glide has begun
    const float during = scroll().verticalNormalizedPosition();
    backend().RunSeconds(0.3);
    const float end = scroll().verticalNormalizedPosition();
    EXPECT_LT(during, start);
    EXPECT_LT(end, during);
    // It stops with the form's top at the top of the view, not at the form's end.
    const float top = form().element().screenRect().y - scroll().element().screenRect().y;
    EXPECT_NEAR(top, 0.f, 2.f);
    // A second wait shows that the glide has really ended and does not creep on.
    backend().RunSeconds(0.3);
    EXPECT_EQ(scroll().verticalNormalizedPosition(), end);
}

// ---- Faults ----

TEST_F(ApplicationDataSceneTest, ANumberedThemeFileStaysActiveAcrossASave) {
    // Both files hold the name "Mine", so only the file name tells the two themes apart.
    Put("Theme/Mine.json", ThemeFile("Mine"));
    Put("Theme/Mine2.json", ThemeFile("Mine"));
    Put("Application/applicationData.json", SettingsFile("Mine2.json"));
    OpenSettings();
    // The wording starts with its three-character mark {0}, which is replaced by the theme's name
    // here. The caption marks the second "Mine" as a copy.
    EXPECT_EQ(Caption(themeSelection()), Wording(ApplicationManager::txt().themeCopyName()).replace(0, 3, "Mine"));
    UnfoldThemeForm();
    Type(ColorField(Slot::primaryColor), "#445566");
    Save();
    EXPECT_EQ(TopPopup(), nullptr);
    EXPECT_EQ(ActiveKey(), "Mine2.json");
    EXPECT_EQ(store().GetThemeData("Mine2.json")->primaryColor, VyrSpace::ColorTool::HexaToColor("#445566"));
    // 0x44 is 68, and 68 / 255 is about 0.2667. Only the leading digits are searched, so the
    // number of decimals written does not matter.
    EXPECT_NE(Get("Theme/Mine2.json").find(R"("primaryColor":[0.266)"), std::string::npos);
    // The file with the same name stays untouched, which shows that the save went by key.
    EXPECT_EQ(Get("Theme/Mine.json"), ThemeFile("Mine"));
    EXPECT_EQ(ThemeFiles(), (std::vector<std::string>{"Mine.json", "Mine2.json"}));
}

// The form works on a copy. Colours are typed, a name is changed and a clone is made, then the
// scene is left without a save; neither the store nor the files may show any of it.
TEST_F(ApplicationDataSceneTest, AnAbandonedEditLeavesRecordAndFileAsTheyWere) {
    Put("Theme/Mine.json", ThemeFile("Mine"));
    Put("Application/applicationData.json", SettingsFile("Mine.json"));
    OpenSettings();
    const std::string file = Get("Theme/Mine.json");
    const std::string settings = Settings();
    // A clone rather than the returned pointer, because a stray edit of the stored record would
    // otherwise change both sides of the comparison.
    const ThemeData stored = store().GetThemeData("Mine")->GetClone();
    UnfoldThemeForm();
    Type(ColorField(Slot::primaryColor), "#010203");
    Type(NameField(), "Other");
    // A new theme copies what the form shows, still without touching the stored one.
    Choose(themeSelection(), Wording(ApplicationManager::txt().newTheme()));
    // The clone takes its name from the stored theme, not from the typed "Other", but its colours
    // from the form as edited.
    EXPECT_EQ(NameField().inputFieldValue(), "Clone of Mine");
    EXPECT_EQ(ColorField(Slot::primaryColor).inputFieldValue(), "#010203");

    OpenPanel();
    // Goes to another scene without saving, which abandons the edit.
    TapSceneButton(BaseView::NoctavisView::About);
    const auto mine = store().GetThemeData("Mine");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->name, "Mine");
    EXPECT_EQ(mine->primaryColor, stored.primaryColor);
    EXPECT_EQ(activeTheme().primaryColor, stored.primaryColor);
    EXPECT_EQ(Get("Theme/Mine.json"), file);
    EXPECT_EQ(Settings(), settings);
    EXPECT_EQ(ThemeFiles(), std::vector<std::string>{"Mine.json"});
}

// With storage read-only, both the new theme file and the settings fail to write. The old file
// must then stay, and the store must go back to the key it had.
TEST_F(ApplicationDataSceneTest, AFailedWriteIsReportedAndTheActiveThemeKeepsItsFile) {
    Put("Theme/Mine.json", ThemeFile("Mine"));
    Put("Application/applicationData.json", SettingsFile("Mine.json"));
    OpenSettings();
    const std::string file = Get("Theme/Mine.json");
    const std::string settings = Settings();
    UnfoldThemeForm();
    Type(NameField(), "Dusk");  // a rename: the old file must survive the failed new one
    // Switched on only after the screen is open and the new name typed, so that only the save
    // meets the failure.
    Engine::Storage::SetReadOnly(true);
    _log.Clear();
    Save();
    const auto& txt = ApplicationManager::txt();
    EXPECT_EQ(PopupTitle(), Wording(txt.notSaved()));
    // Both failures are gathered into one popup, the theme first and the settings second.
    EXPECT_EQ(PopupBody(), ErrorLines({txt.errorThemeNotSaved(), txt.errorSettingsNotSaved()}));
    EXPECT_FALSE(_log.Contains("written with path"));
    EXPECT_FALSE(_log.Contains("updated with path"));
    EXPECT_FALSE(_log.Contains("removed at path"));
    EXPECT_EQ(Get("Theme/Mine.json"), file);
    EXPECT_EQ(Settings(), settings);
    EXPECT_EQ(ActiveKey(), "Mine.json");
    EXPECT_EQ(activeTheme().name, "Mine");
    EXPECT_EQ(ThemeFiles(), std::vector<std::string>{"Mine.json"});
    // What was typed is still there to save again.
    TapPopupAnswer(0);
    EXPECT_EQ(NameField().inputFieldValue(), "Dusk");
    Engine::Storage::SetReadOnly(false);
    // The same form is saved again without retyping. This time the whole rename goes through,
    // including the removal of the old file.
    Save();
    EXPECT_EQ(TopPopup(), nullptr);
    EXPECT_EQ(ThemeFiles(), std::vector<std::string>{"Dusk.json"});
}

TEST_F(ApplicationDataSceneTest, AFailedRemovalKeepsTheThemeActive) {
    Put("Theme/Mine.json", ThemeFile("Mine"));
    Put("Application/applicationData.json", SettingsFile("Mine.json"));
    OpenSettings();
    UnfoldThemeForm();
    Tap(Must(form()._removeTheme.get()));
    // Set between the question and its answer, so the dialog opens normally and only the confirmed
    // removal fails.
    Engine::Storage::SetReadOnly(true);
    TapPopupAnswer(0);
    EXPECT_EQ(PopupBody(), ErrorLines({ApplicationManager::txt().errorThemeNotRemoved()}));
    EXPECT_TRUE(Exists("Theme/Mine.json"));
    // The key still names Mine although removing an active theme switches to RedAndBlack first, so
    // a failed removal must end with the old theme active again.
    EXPECT_EQ(ActiveKey(), "Mine.json");
    EXPECT_EQ(activeTheme().name, "Mine");
    EXPECT_EQ(Caption(themeSelection()), "Mine");
}

// The file carries only its type fields. The missing values take defaults that differ by slot:
// black for primaryColor, white for typeSecondaryColor and the default font for the text.
TEST_F(ApplicationDataSceneTest, ThemeFilesWithoutNameFontsOrColoursStillOpen) {
    Put("Theme/Bare.json", R"({"dataType":"Theme","applicationThemeType":"AppTheme"})");
    Put("Application/applicationData.json", SettingsFile("Bare.json"));
    OpenSettings();
    EXPECT_EQ(Caption(themeSelection()), "");
    UnfoldThemeForm();
    EXPECT_EQ(NameField().inputFieldValue(), "");
    EXPECT_EQ(ColorField(Slot::primaryColor).inputFieldValue(), "#000000");
    EXPECT_EQ(ColorField(Slot::typeSecondaryColor).inputFieldValue(), "#FFFFFF");
    EXPECT_EQ(Caption(Must(form()._mainFontSelection.get())), Wording(ApplicationManager::txt().fontDefault()));
    // Its unchanged (empty) name still lets the settings save.
    EXPECT_TRUE(section().CheckValidity());
    Save();
    EXPECT_EQ(TopPopup(), nullptr);
    EXPECT_EQ(ActiveKey(), "Bare.json");
}

// Whether a theme is built in depends on its file, not on the name inside it. Fake.json calls
// itself RedAndBlack, yet it is editable and removable, and it is listed with the copy mark beside
// the real one.
TEST_F(ApplicationDataSceneTest, AUserFileHoldingABuiltInNameIsMarkedAndCanBeRemoved) {
    Put("Theme/Fake.json", ThemeFile("RedAndBlack"));
    Put("Application/applicationData.json", SettingsFile("Fake.json"));
    OpenSettings();
    const std::string marked = Wording(ApplicationManager::txt().themeCopyName()).replace(0, 3, "RedAndBlack");
    EXPECT_EQ(Caption(themeSelection()), marked);
    const auto entries = EntryTexts(themeSelection());
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "RedAndBlack"), 1);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), marked), 1);
    UnfoldThemeForm();
    EXPECT_TRUE(form().isEditable());
    // The name is already taken by the built-in theme, but it is unchanged and so does not block a
    // save.
    EXPECT_TRUE(section().CheckValidity());
    Tap(Must(form()._removeTheme.get()));
    TapPopupAnswer(0);
    EXPECT_FALSE(Exists("Theme/Fake.json"));
    EXPECT_EQ(ActiveKey(), "RedAndBlack.json");
    // With the only user file gone, the four built-in themes are left.
    EXPECT_EQ(store().GenerateThemeDataList().size(), 4u);
}

}  // namespace
}  // namespace NoctavisTools::Testing
