// The colour forms at the phone and desktop sizes, in both languages and two themes: every
// text fits its place and every part is on screen. With NOCTAVIS_SCREENS_DIR set, the
// frames are also written there as PNG files.

#include "tests/app/characters/ColorFormsFixture.h"

#include "app/dice/Simple2DV5HungerDice.h"
#include "app/dice/Simple2DV5NormalDice.h"
#include "engine/ui/LayoutElement.h"

namespace NoctavisTools::Testing {
namespace {

using Engine::Rect;

struct Size {
    float width, height;
};

// Builds both forms in the column, then measures the laid-out rectangles of their labels and dice.
// The checks compare geometry, so they hold without looking at the captured pictures.
class ColorFormsLookTest : public ColorFormsFixture {
protected:
    // A chooser with the custom colour chosen, then the dice form with one custom colour.
    void BuildForms() {
        // Both pointers are set anew by each call, since the size test destroys the column's
        // children between rounds.
        select = &MakeSelectColor();
        select->Initialize(ColorList{Record(ColorData::GetAppDefault()), Record(ApplicationThemeData::RED.GetClone())},
                          nullptr, txt().characterColor(), nullptr, true);
        Choose(*select, Wording(txt().customValue()));
        TypeCode(*select, "#7A1FA2");
        // The dice data is filled in before Initialize, so the form opens with one custom colour
        // and with clan dice for the clan passed along.
        DiceData dice = DiceData::GetDefaultCustom();
        dice.hungerDiceColor = ColorData(Engine::Color{0.55f, 0.f, 0.1f, 1.f});
        dice.useClanDice = DiceData::USE_CLAN_DICE_YES;
        form = &MakeDiceForm();
        form->Initialize(true, dice, "TOREADOR", nullptr);
        backend.RunFrame();
    }
    void SetTheme(const char* file) {
        ASSERT_TRUE(store().SetApplicationTheme(Must(store().GetThemeData(file).get()), false));
        backend.RunFrame();
    }
    // Every text shown whole, inside the screen's width.
    void ExpectTextsFit(const std::string& where) {
        // The column stretches over the screen, so its width serves as the right-hand limit for
        // the labels.
        const float width = column->screenRect().width;
        for (Engine::Label* label : column->GetComponentsInChildren<Engine::Label>()) {
            if (label->text().empty()) continue;
            const Rect r = label->element().screenRect();
            // Half a unit is allowed for rounding: a text of 100.4 passes in a place 100 wide, one
            // of 100.6 fails.
            EXPECT_LE(label->layout().PreferredWidth(), r.width + 0.5f) << where << " \"" << label->text() << "\"";
            EXPECT_GE(r.x, -0.5f) << where << " \"" << label->text() << "\"";
            EXPECT_LE(r.xMax(), width + 0.5f) << where << " \"" << label->text() << "\"";
        }
    }
    void ExpectDiceInTheirView(const std::string& where) {
        const Rect view = Must(form->_layoutElementDiceView).element().screenRect();
        // The casts give the three dice one common pointer type, which the braced list needs.
        for (const Simple2DV5Dice* dice : {static_cast<const Simple2DV5Dice*>(form->hungerDice()),
                                           static_cast<const Simple2DV5Dice*>(form->selectedDice()),
                                           static_cast<const Simple2DV5Dice*>(form->critDice())}) {
            const Rect r = Must(dice).element().screenRect();
            EXPECT_TRUE(r.x >= view.x && r.xMax() <= view.xMax() && r.y >= view.y && r.yMax() <= view.yMax())
                << where << " die outside its view";
        }
    }

    SelectColor* select = nullptr;
    CustomiseDiceForm* form = nullptr;
};

TEST_F(ColorFormsLookTest, TextsFitAtEverySizeInBothLanguages) {
    for (const Size size : {Size{360.f, 640.f}, Size{540.f, 960.f}, Size{960.f, 540.f}, Size{1920.f, 1080.f}}) {
        for (const char* language : {"en", "fr"}) {
            const std::string where = std::to_string(static_cast<int>(size.width)) + "x" +
                                      std::to_string(static_cast<int>(size.height)) + " " + language;
            // Size and language are set before the forms are built, so the forms are worded and
            // laid out for this round. Four sizes in two languages make eight rounds.
            backend.SetScreenSize(size.width, size.height);
            SelectLanguage(language);
            BuildForms();
            ExpectTextsFit(where);
            ExpectDiceInTheirView(where);
            Capture("colour_forms_" + std::to_string(static_cast<int>(size.width)) + "x" +
                    std::to_string(static_cast<int>(size.height)) + "_" + language);
            // Counting down keeps the remaining indices valid whether or not a destroyed child
            // leaves the list at once. The frame afterwards lets the removal take effect before
            // the next forms are built.
            for (int i = column->childCount() - 1; i >= 0; --i) Engine::Destroy(*column->GetChild(i));
            backend.RunFrame();
        }
    }
}

TEST_F(ColorFormsLookTest, PopupAndThemes) {
    BuildForms();
    Open(Must(form->_normalDiceColor));
    Capture("colour_forms_popup");
    // Answers with the second button, not the first one that Choose confirms with, before the
    // theme changes.
    TapAnswer(1);
    SetTheme("BlueAndYellow.json");
    Capture("colour_forms_blue_and_yellow");
    SetTheme("RedAndBlackLight.json");
    Capture("colour_forms_red_and_black_light");

    // An invalid code: its text in the form's error colour, its title in the theme's.
    TypeCode(*select, "#7A1FZ2");
    Capture("colour_forms_invalid_code");
    const auto& field = Must(Must(select->_colorDataForm)._validateVyrInputField);
    // Z is no hexadecimal digit, so the code is refused. The text colour is a constant, whereas
    // the title's comes from the theme set last, so the two expectations have different sources.
    EXPECT_EQ(Must(Must(field.inputField()).textComponent()).color(), ApplicationThemeData::ERROR_FORM);
    EXPECT_EQ(Must(field._title).color(), Must(store().GetThemeData("RedAndBlackLight.json").get()).errors);
}

}  // namespace
}  // namespace NoctavisTools::Testing
