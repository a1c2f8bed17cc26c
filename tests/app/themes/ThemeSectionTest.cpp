// The theme section on its own, in a column of a tall headless screen: the hex rule, what
// the form shows and allows for built-in, saved and new themes, the swatches and the
// preview following what is typed, and the heights of form and section.

#include <string>
#include <vector>

#include "app/characters/ExtendButton.h"
#include "app/data/GameDataManager.h"
#include "app/themes/ContrastRatio.h"
#include "app/themes/SelectTheme.h"
#include "app/themes/SettingsTemplates.h"
#include "app/themes/StackHeight.h"
#include "app/themes/ThemeDataForm.h"
#include "app/themes/ThemePopups.h"
#include "app/themes/ThemePreview.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "tests/app/characters/SheetWidgetsFixture.h"
#include "vyrspace/json/ColorTool.h"
#include "vyrui/UIElements/LocalizedVyrDropDownPopup.h"
#include "vyrui/UIElements/SimpleButtonView.h"

namespace NoctavisTools::Testing {
namespace {

using Slot = ThemeData::ThemeDataColor;
using VyrSpace::ColorTool;

// Sets up a screen tall enough for every field to be tapped and typed into, plus helpers to store
// themes, open the section and find a field or swatch by its slot. The usual order is SaveTheme,
// Activate, Section, Unfold.
class ThemeSectionTest : public SheetWidgetsFixture {
protected:
    ThemeSectionTest() {
        backend.SetScreenSize(540.f, 2600.f);  // the whole unfolded form on screen
        BuildThemePopupManager(*screen);
    }
    GameDataManager& store() { return Must(Must(ApplicationManager::Instance()).gameDataManager.get()); }
    // The key is a bare name for a built-in theme, such as "WhiteAndBlack", and a file name for a
    // saved one, such as "Mine.json".
    void Activate(const char* key) { ASSERT_TRUE(store().SetApplicationTheme(Must(store().GetThemeData(key).get()), false)); }
    // Starts from RedAndBlack and returns the very object the store keeps, so tests can check
    // whether it was edited. A theme saved as "Mine" is later looked up as "Mine.json".
    std::shared_ptr<ThemeData> SaveTheme(const std::string& name) {
        auto theme = std::make_shared<ThemeData>(ThemeData::RedAndBlackTheme());
        theme->name = name;
        // White under black text gives the highest contrast there is, so a saved theme starts
        // without a warning on its first preview row.
        theme->primaryColor = Engine::Color::White();
        theme->primaryOnColorText = Engine::Color::Black();
        EXPECT_TRUE(store().AddThemeData(theme, true));
        return theme;
    }
    // Reads the active theme when it initializes, so Activate has to come first. The frames give
    // the layout time to settle before anything is tapped or measured.
    SelectTheme& Section() {
        SelectTheme& section = Make<SelectTheme>(BuildSelectTheme);
        section.Initialize(ApplicationManager::txt().applicationTheme());
        backend.RunFrames(2);
        return section;
    }
    // The button is a toggle: the first tap opens the form, another one folds it again.
    void Unfold(SelectTheme& section) {
        Tap(Must(section._extendButton));
        backend.RunFrames(2);
    }
    static ThemeLocalizedValidateVyrInputField& Field(ThemeDataForm& form, Slot slot) {
        // COLOR_FIELDS pairs each slot with a pointer to a form member, and form.*color.field
        // applies that pointer to this form.
        for (const auto& color : ThemeDataForm::COLOR_FIELDS)
            if (color.slot == slot) return Must(form.*color.field);
        // Ends the test with an exception, as there is no field a reference could be returned to.
        throw std::logic_error("no field");
    }
    static Engine::Image& Swatch(ThemeDataForm& form, Slot slot) {
        // Swatches have no slot of their own: _colorSwatches runs parallel to COLOR_FIELDS, so the
        // position found in one is used in the other.
        for (size_t i = 0; i < ThemeDataForm::COLOR_FIELDS.size(); ++i)
            if (ThemeDataForm::COLOR_FIELDS[i].slot == slot) return Must(form._colorSwatches[i]);
        throw std::logic_error("no swatch");
    }
    void TypeCode(ThemeDataForm& form, Slot slot, const std::string& code) {
        // Goes through the input element as a user would, so a field that is not interactable
        // ignores the text.
        Type(Must(Field(form, slot).inputField()).element(), code);
    }
};

TEST(ThemeDataFormTest, HexCodesAreAHashAndSixHexadecimalDigits) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Both letter cases pass. The refused codes miss the hash, have five or seven digits, hold a
    // "g" or a space, are empty, or start with the full-width hash, which is a different
    // character.
    const std::vector<Case> cases{
        {"#a1B2c3", true}, {"#FFFFFF", true}, {"#000000", true}, {"a1B2c3", false},  {"#a1B2c", false},
        {"#a1B2c3d", false}, {"#a1B2g3", false}, {"", false},    {"#", false},      {"#12 456", false},
        {"＃123456", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ThemeDataForm::TestHEXColorValidity(c.text), c.valid) << c.text;
}

TEST(ThemeDataFormTest, RatiosAreShownCutToTenths) {
    EXPECT_EQ(ThemePreview::FormatRatio(21.0), "21.0:1");
    // Cut, not rounded: 4.49 would round to 4.5 and promise more contrast than there is.
    EXPECT_EQ(ThemePreview::FormatRatio(4.49), "4.4:1");
    // Black on white is (1 + 0.05) / (0 + 0.05) = 21. As the text is cut, a computed value even
    // slightly below that would read "20.9:1".
    EXPECT_EQ(ThemePreview::FormatRatio(ContrastRatio(Engine::Color::Black(), Engine::Color::White())), "21.0:1");
}

// Built-in themes can be looked at but not changed: no remove button, no typing, and the section
// hands out the stored theme as it is.
TEST_F(ThemeSectionTest, ABuiltInThemeIsShownReadOnlyAndValid) {
    Activate("WhiteAndBlack");
    SelectTheme& section = Section();
    ThemeDataForm& form = Must(section._themeDataForm);
    EXPECT_FALSE(form.element().activeSelf());  // folded
    Unfold(section);
    EXPECT_TRUE(form.element().activeInHierarchy());
    EXPECT_FALSE(form.isEditable());
    EXPECT_FALSE(Must(form._removeTheme).element().activeSelf());
    EXPECT_FALSE(Must(Must(form._themeNameInputField).inputField()).interactable());
    EXPECT_EQ(Must(form._themeNameInputField).inputFieldValue(), "WhiteAndBlack");
    EXPECT_EQ(Field(form, Slot::primaryColor).inputFieldValue(), "#D6D6D6");
    // Compares pointers: with nothing to edit, no copy is made.
    EXPECT_EQ(section.activeValue(), store().GetThemeData("WhiteAndBlack"));
    EXPECT_TRUE(section.CheckValidity());
    // Typing into a disabled field changes nothing.
    TypeCode(form, Slot::primaryColor, "#000000");
    EXPECT_EQ(Field(form, Slot::primaryColor).inputFieldValue(), "#D6D6D6");
}

// Typing must not reach the stored theme, which may be the active one. The section offers the
// edited values as a separate record.
TEST_F(ThemeSectionTest, ASavedThemeIsEditedOnACopy) {
    const auto mine = SaveTheme("Mine");
    Activate("Mine.json");
    SelectTheme& section = Section();
    Unfold(section);
    ThemeDataForm& form = Must(section._themeDataForm);
    EXPECT_TRUE(form.isEditable());
    EXPECT_TRUE(Must(form._removeTheme).element().activeSelf());
    EXPECT_EQ(section.selectedTheme(), mine);

    TypeCode(form, Slot::primaryColor, "#102030");
    const auto value = section.activeValue();
    ASSERT_NE(value, nullptr);
    // A different object from the stored one, which still has its white primary colour below.
    EXPECT_NE(value, mine);
    EXPECT_EQ(value->primaryColor, ColorTool::HexaToColor("#102030"));
    EXPECT_EQ(mine->primaryColor, Engine::Color::White());

    // Five digits make the code invalid, and one invalid field is enough for the section to offer
    // no theme at all.
    TypeCode(form, Slot::primaryColor, "#10203");
    EXPECT_FALSE(section.CheckValidity());
    EXPECT_EQ(section.activeValue(), nullptr);
}

TEST_F(ThemeSectionTest, SwatchesAndPreviewFollowTheCodes) {
    SaveTheme("Mine");
    Activate("Mine.json");
    SelectTheme& section = Section();
    Unfold(section);
    ThemeDataForm& form = Must(section._themeDataForm);
    ThemePreview& preview = Must(form._preview);
    EXPECT_EQ(Swatch(form, Slot::primaryColor).color(), Engine::Color::White());
    EXPECT_EQ(Must(preview._button).color(), Engine::Color::White());
    // Text on primary: black on white.
    const ThemePreview::ContrastRow& primary = preview._contrastRows[0];
    EXPECT_EQ(Must(primary.ratio).text(), "21.0:1");
    EXPECT_FALSE(Must(primary.warning).activeSelf());

    // Dark grey under black text: the luminance formula gives roughly 1.6:1, low enough for the
    // warning to appear.
    TypeCode(form, Slot::primaryColor, "#333333");
    EXPECT_EQ(Swatch(form, Slot::primaryColor).color(), ColorTool::HexaToColor("#333333"));
    EXPECT_EQ(Must(preview._button).color(), ColorTool::HexaToColor("#333333"));
    EXPECT_EQ(Must(primary.ratio).text(),
              ThemePreview::FormatRatio(ContrastRatio(Engine::Color::Black(), ColorTool::HexaToColor("#333333"))));
    EXPECT_TRUE(Must(primary.warning).activeSelf());
    // The active theme is not touched by the preview.
    EXPECT_EQ(ApplicationManager::GetThemeColor(Slot::primaryColor), Engine::Color::White());

    // While a code is incomplete its swatch turns fully transparent instead of keeping the last
    // valid colour.
    TypeCode(form, Slot::primaryColor, "#33");
    EXPECT_EQ(Swatch(form, Slot::primaryColor).color().a, 0.f);

    // The primary code is still the invalid "#33" at this point, so this also shows that the
    // preview follows a valid field while another one is wrong.
    TypeCode(form, Slot::secondaryColor, "#F0F0F0");
    EXPECT_EQ(Must(preview._card).color(), ColorTool::HexaToColor("#F0F0F0"));
}

TEST_F(ThemeSectionTest, HeightsFollowWhatIsShown) {
    // Saved but not activated: the section opens on the theme already active, and "Mine" is picked
    // from the list later on.
    SaveTheme("Mine");
    SelectTheme& section = Section();
    // The height with the form hidden, kept as the base for the sums below and for the check after
    // folding again.
    const float folded = Must(section._layoutElement).preferredHeight();
    EXPECT_FLOAT_EQ(folded, StackHeight(section.element(), section._layoutGroup.get()));
    Unfold(section);
    ThemeDataForm& form = Must(section._themeDataForm);
    const float formHeight = Must(form._layoutElement).preferredHeight();
    EXPECT_FLOAT_EQ(formHeight, StackHeight(form.element(), form._layoutGroup.get()));
    // Opening adds the form's height and one spacing, as the form becomes one more item in the
    // section's stack.
    EXPECT_FLOAT_EQ(Must(section._layoutElement).preferredHeight(),
                    folded + formHeight + Must(section._layoutGroup).spacing());
    // The real rectangle has to follow the preferred height, not just the number held by the
    // layout element.
    EXPECT_FLOAT_EQ(section.element().rect().height, Must(section._layoutElement).preferredHeight());

    // A saved theme shows its remove button: the form grows by it and a spacing.
    Must(section._themeSelection).SetDropdownActiveValue(VyrUI::VyrObject(store().GetThemeData("Mine.json")));
    // Lets the newly chosen theme reach the form's layout before its height is read.
    backend.RunFrame();
    const float withRemove = Must(form._layoutElement).preferredHeight();
    EXPECT_FLOAT_EQ(withRemove - formHeight,
                    Must(form._removeTheme).element().rect().height + Must(form._layoutGroup).spacing());
    // Folding must return exactly the first height, although the form grew in the meantime.
    Tap(Must(section._extendButton));
    EXPECT_FLOAT_EQ(Must(section._layoutElement).preferredHeight(), folded);
}

}  // namespace
}  // namespace NoctavisTools::Testing
