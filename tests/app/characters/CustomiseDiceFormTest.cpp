// The dice-colour form: its choosers and clan-dice choice through their popups, and the
// three preview dice following the choices, the typed codes and the clan.

#include "tests/app/characters/ColorFormsFixture.h"

#include "app/characters/ExtendButton.h"
#include "app/characters/FormContainer.h"
#include "app/characters/SheetWidgetTemplates.h"
#include "app/data/KeyTypes.h"
#include "app/dice/Simple2DV5HungerDice.h"
#include "app/dice/Simple2DV5NormalDice.h"
#include "app/dice/V5ResultsToSprites.h"
#include "engine/ui/LayoutElement.h"

namespace NoctavisTools::Testing {
namespace {

using Engine::Color;
using Engine::LogLevel;

// The colour that the typed code #00FF00 must give; compared through NearColor, so small rounding
// differences pass.
const Color GREEN{0.f, 1.f, 0.f, 1.f};

// Each test builds a form with Make, drives it through its popups and code fields as a user would,
// then reads the result from captions, from activeValue, or from the three preview dice through
// Symbol and Body.
class CustomiseDiceFormTest : public ColorFormsFixture {
protected:
    // The callback counts into layoutCalls, so a test that checks the count sets it to zero after
    // this returns and is not affected by calls made during setup. The frame lets the new form be
    // laid out before anything is tapped or measured.
    CustomiseDiceForm& Make(bool allowValueApplication, const DiceData& dd, const std::string& clan = "TOREADOR") {
        CustomiseDiceForm& form = MakeDiceForm();
        form.Initialize(allowValueApplication, dd, clan, [this] { ++layoutCalls; });
        backend.RunFrame();
        return form;
    }
    // The order matters to the callers: normal, selected and hunger dice, then normal and hunger
    // symbols. Index 1 is the selected-dice chooser, which the tests treat apart because it offers
    // no "Pride".
    static std::vector<SelectColor*> Choosers(const CustomiseDiceForm& form) {
        return {form._normalDiceColor.get(), form._selectDiceColor.get(), form._hungerDiceColor.get(),
                form._normalSymbolColor.get(), form._hungerSymbolColor.get()};
    }
    // Opens the popup, copies its lines and leaves through answer 1 without tapping a line, so the
    // choice stands and a test can go on to check the caption or the value.
    std::vector<std::string> LinesOf(const VyrUI::UIElements::VyrDropDownPopup& dropdown) {
        Open(dropdown);
        std::vector<std::string> lines = Lines();
        TapAnswer(1);
        return lines;
    }
    static const Engine::Picture& Symbol(const Simple2DV5Dice* dice) { return Must(Must(dice)._resultSymbol).picture(); }
    // Reads x alone as the measure of the symbol's size: 1 for a standard result symbol, 0.75 for
    // a clan one.
    static float SymbolScale(const Simple2DV5Dice* dice) {
        return Must(Must(dice)._resultSymbol).element().localScale().x;
    }
    // Takes the expected picture from the same sprite table by result, so the tests need no file
    // names for the standard symbols.
    static Engine::Picture Standard(DiceV5Results result) {
        return SingletonLibrary::Instance()->sOV5Sprites.v5ResultsToSprites.GetSprite(result);
    }
    static Engine::Picture Clan(const std::string& file) { return Engine::Picture::Load("pictures/clans/" + file + ".svg"); }
    // Normal and hunger dice each keep their own _visualBackground, so the concrete type has to be
    // found first. A null pointer, or a die of neither type, ends as a null pointer handed to the
    // outer Must.
    static Color Body(const Simple2DV5Dice* dice) {
        if (auto* normal = dynamic_cast<const Simple2DV5NormalDice*>(dice)) return Must(normal->_visualBackground).color();
        return Must(Must(dynamic_cast<const Simple2DV5HungerDice*>(dice))._visualBackground).color();
    }

    // These two lines are worded by the app's texts, whereas colour names such as "Black" are
    // written out in the tests. They are read once, when the fixture is constructed.
    std::string appDefined = Wording(txt().appDefined());
    std::string custom = Wording(txt().customValue());
    int layoutCalls = 0;
};

TEST_F(CustomiseDiceFormTest, ReferencesAreOfferedOnlyWithValueApplication) {
    const std::vector<std::string> single{"Black", "White", "Red", "Yellow", "Green", "Blue"};
    // Builds the expected lines in popup order: the reference first if there is one, the six
    // single colours, "Pride" if offered, and the custom line last. With both flags set that makes
    // 9 lines, with neither 7.
    auto with = [&](bool reference, bool pride) {
        std::vector<std::string> lines;
        if (reference) lines.push_back(appDefined);
        lines.insert(lines.end(), single.begin(), single.end());
        if (pride) lines.push_back("Pride");
        lines.push_back(custom);
        return lines;
    };
    // The starting record changes with the flag: the app default refers to the settings, which is
    // possible only where references are offered, so the form without them starts on the custom
    // default.
    for (bool allow : {true, false}) {
        CustomiseDiceForm& form = Make(allow, allow ? DiceData::GetAppDefault() : DiceData::GetDefaultCustom());
        const std::vector<SelectColor*> choosers = Choosers(form);
        for (size_t i = 0; i < choosers.size(); ++i)
            EXPECT_EQ(LinesOf(Must(Must(choosers[i])._colorSelection)), with(allow, i != 1))
                << "chooser " << i << (allow ? " in a sheet" : " in the settings");
        // The clan-dice popup follows the same rule as the colours: the reference comes first when
        // allowed, and is missing otherwise.
        const std::vector<std::string> clanDice =
            allow ? std::vector<std::string>{appDefined, "Yes", "No"} : std::vector<std::string>{"Yes", "No"};
        EXPECT_EQ(LinesOf(Must(form._clandDiceSelection)), clanDice);
        EXPECT_TRUE(form.CheckValidity());
        // The first form is removed, and a frame run, before the loop builds the second, so that
        // the two never stand side by side in the column.
        Engine::Destroy(form.element());
        backend.RunFrame();
    }
}

TEST_F(CustomiseDiceFormTest, SettingsThatReferToThemselvesStartOnWhatTheFormOffers) {
    // The settings' own dice colours cannot refer to the settings: such values (a hand-edited
    // file) start on the first choice, and no reference is offered anywhere.
    DiceData dd = DiceData::GetDefaultCustom();
    // The default custom record has White here, so the "Black" expected below can only come from
    // the fallback and not from a value left unchanged.
    dd.normalDiceColor = ColorData(std::string(KeyTypes::COLOR_NORMAL_DICE_APPLICATION_DEFAULT));
    dd.useClanDice = DiceData::USE_CLAN_DICE_APP_DEFINE;
    CustomiseDiceForm& form = Make(false, dd);
    EXPECT_EQ(Caption(Must(form._normalDiceColor)), "Black");
    // Unlike the colours, which fall back to the first line, the clan choice falls back to "No",
    // the second line of its popup.
    EXPECT_EQ(Caption(Must(form._clandDiceSelection)), "No");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Colour NORMAL_DICE_APP_DEFAULT is not offered here, Black is chosen instead"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "useClanDice APP_DEFAULT is not offered here, FALSE is chosen instead"));
    // Checks all five choosers, including the four whose values were valid from the start.
    for (SelectColor* chooser : Choosers(form)) {
        const std::vector<std::string> lines = LinesOf(Must(Must(chooser)._colorSelection));
        EXPECT_EQ(std::find(lines.begin(), lines.end(), appDefined), lines.end());
    }
    // The replacement must reach the value that would be saved, not just the caption; otherwise
    // the self-reference would be handed back.
    const std::optional<DiceData> value = form.activeValue();
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->normalDiceColor.colorName, "Black");
    EXPECT_EQ(value->useClanDice, DiceData::USE_CLAN_DICE_NO);
}

TEST_F(CustomiseDiceFormTest, SelectedDiceChooserOffersNoSeveralColourChoice) {
    // Settings whose selected dice colour is "Pride": its reference resolves to six colours.
    DiceData settings = DiceData::GetDefaultCustom();
    // A clone has its own colour list, so nothing done to this record can reach the shared PRIDE
    // constant.
    settings.selectedDiceColor = ApplicationThemeData::PRIDE.GetClone();
    // Stored before the form is built, because what the reference resolves to decides whether the
    // selected-dice chooser may offer it.
    ASSERT_TRUE(store().SetApplicationDefaultDiceColor(settings, false));
    DiceData sheet = DiceData::GetAppDefault();
    sheet.selectedDiceColor = ApplicationThemeData::PRIDE.GetClone();  // a hand-edited file

    CustomiseDiceForm& form = Make(true, sheet);
    const std::vector<std::string> selected = LinesOf(Must(Must(form._selectDiceColor)._colorSelection));
    // Value application is allowed, yet the first line is "Black": the reference is left out
    // because it would bring in six colours, and "Pride" is left out for the same reason.
    EXPECT_EQ(selected, (std::vector<std::string>{"Black", "White", "Red", "Yellow", "Green", "Blue", "Custom"}));
    EXPECT_EQ(Caption(Must(form._selectDiceColor)), "Black");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Colour Pride is not offered here, Black is chosen instead"));
    // The normal dice still offer both.
    const std::vector<std::string> normal = LinesOf(Must(Must(form._normalDiceColor)._colorSelection));
    EXPECT_EQ(normal.front(), appDefined);
    EXPECT_NE(std::find(normal.begin(), normal.end(), "Pride"), normal.end());
}

TEST_F(CustomiseDiceFormTest, StartsOnTheRecordsOfTheDiceColours) {
    DiceData dd = DiceData::GetDefaultCustom();  // White, Yellow, Red, Black, Black
    // Gives the code checked below: 0.2 * 255 = 51 = 0x33, 0.4 * 255 = 102 = 0x66 and 0.6 * 255 =
    // 153 = 0x99, hence #336699. Having no named record, the colour must start the chooser on the
    // custom line.
    dd.hungerSymbolColor = ColorData(Color{0.2f, 0.4f, 0.6f, 1.f});
    dd.useClanDice = DiceData::USE_CLAN_DICE_YES;
    CustomiseDiceForm& form = Make(true, dd);
    std::vector<std::string> captions;
    for (SelectColor* chooser : Choosers(form)) captions.push_back(Caption(Must(chooser)));
    EXPECT_EQ(captions, (std::vector<std::string>{"White", "Yellow", "Red", "Black", custom}));
    EXPECT_EQ(Code(Must(form._hungerSymbolColor)), "#336699");
    EXPECT_EQ(Caption(Must(form._clandDiceSelection)), "Yes");

    // The untouched form must give back what it was given. The first four names and the custom one
    // are all different, so two fields swapped on the way in or out would show.
    const std::optional<DiceData> value = form.activeValue();
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->normalDiceColor.colorName, "White");
    EXPECT_EQ(value->selectedDiceColor.colorName, "Yellow");
    EXPECT_EQ(value->hungerDiceColor.colorName, "Red");
    EXPECT_EQ(value->normalSymbolColor.colorName, "Black");
    EXPECT_EQ(value->hungerSymbolColor.colorName, ColorData::CUSTOM_VALUE);
    EXPECT_EQ(value->useClanDice, DiceData::USE_CLAN_DICE_YES);
}

// Each die stands for one of the dice colours: the messy critical for hunger, the selected success
// for selected, and the unselected critical for normal. Later tests rely on this when they read
// critDice after changing the normal colour.
TEST_F(CustomiseDiceFormTest, PreviewsShowTheThreeResultsInTheChosenColours) {
    CustomiseDiceForm& form = Make(false, DiceData::GetDefaultCustom());
    ASSERT_NE(form.hungerDice(), nullptr);
    EXPECT_EQ(Must(form.hungerDice()).shownResult(), DiceV5Results::SucessMessy);
    EXPECT_EQ(Must(form.selectedDice()).shownResult(), DiceV5Results::Sucess);
    EXPECT_TRUE(Must(form.selectedDice()).selected());
    EXPECT_EQ(Must(form.critDice()).shownResult(), DiceV5Results::SucessCritical);
    EXPECT_FALSE(Must(form.critDice()).selected());
    EXPECT_TRUE(NearColor(Body(form.hungerDice()), {1.f, 0.f, 0.f, 1.f}));                    // Red
    // Compared with the theme's own record, since the theme's yellow need not be the pure 1, 1, 0.
    EXPECT_TRUE(NearColor(Body(form.selectedDice()), ApplicationThemeData::YELLOW.colors->front()));
    EXPECT_TRUE(NearColor(Body(form.critDice()), Color::White()));
}

TEST_F(CustomiseDiceFormTest, ValidCodeRepaintsThePreviewsAtOnce) {
    CustomiseDiceForm& form = Make(true, DiceData::GetDefaultCustom());
    SelectColor& normal = Must(form._normalDiceColor);
    // The code field belongs to the custom choice, so that line has to be chosen before a code can
    // be typed.
    Choose(normal, custom);
    TypeCode(normal, "#00FF00");
    EXPECT_TRUE(NearColor(Body(form.critDice()), GREEN));
    // The body as painted, beside the symbol.
    EXPECT_TRUE(NearColor(PixelIn(Must(form.critDice()).element(), 20.f / 48.f, 6.f / 48.f), GREEN, 0.12f));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "OnSelectColorValidityChanged validity : True, Color Data : CUSTOM"));

    SelectColor& hunger = Must(form._hungerDiceColor);
    Choose(hunger, custom);
    // Lower-case digits are accepted as well as the upper-case ones above.
    TypeCode(hunger, "#0000ff");
    EXPECT_TRUE(NearColor(Body(form.hungerDice()), {0.f, 0.f, 1.f, 1.f}));

    // An invalid code keeps the last preview; the form is invalid.
    TypeCode(normal, "#00FF0");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "OnSelectColorValidityChanged validity : False, Color Data : "));
    EXPECT_TRUE(NearColor(Body(form.critDice()), GREEN));
    EXPECT_FALSE(form.CheckValidity());
    // One invalid chooser is enough to withhold the whole value, although the other fields are
    // still valid.
    EXPECT_FALSE(form.activeValue().has_value());
    // Repainted now (another choice), the invalid chooser previews as black.
    Choose(Must(form._clandDiceSelection), "Yes");
    EXPECT_TRUE(NearColor(Body(form.critDice()), Color::Black()));
    EXPECT_TRUE(NearColor(Body(form.hungerDice()), {0.f, 0.f, 1.f, 1.f}));
}

TEST_F(CustomiseDiceFormTest, ClanDicePreviewsFollowTheChoiceAndTheClan) {
    DiceData dd = DiceData::GetDefaultCustom();  // "FALSE"
    CustomiseDiceForm& form = Make(true, dd, "TOREADOR");
    EXPECT_EQ(Symbol(form.critDice()), Standard(DiceV5Results::SucessCritical));
    EXPECT_EQ(SymbolScale(form.critDice()), 1.f);
    EXPECT_EQ(Symbol(form.hungerDice()), Standard(DiceV5Results::SucessMessy));
    EXPECT_EQ(Symbol(form.selectedDice()), Standard(DiceV5Results::Sucess));

    Choose(Must(form._clandDiceSelection), "Yes");
    // With clan dice on, the two criticals change: the plain one takes the clan's symbol and the
    // messy one its "_teeth" variant. The selected die shows a plain success and keeps the
    // standard symbol.
    EXPECT_EQ(Symbol(form.critDice()), Clan("toreador"));
    EXPECT_EQ(SymbolScale(form.critDice()), 0.75f);
    EXPECT_EQ(Symbol(form.hungerDice()), Clan("toreador_teeth"));
    EXPECT_EQ(Symbol(form.selectedDice()), Standard(DiceV5Results::Sucess));

    // The clan change must repaint the previews by itself, with no new choice made in the form.
    form.UpdateCharacter("BRUJAH");  // the editor's clan field changed
    EXPECT_EQ(form.clan(), "BRUJAH");
    EXPECT_EQ(Symbol(form.critDice()), Clan("brujah"));
    EXPECT_EQ(Symbol(form.hungerDice()), Clan("brujah_teeth"));

    // "From settings" follows the settings' choice.
    DiceData settings = DiceData::GetDefaultCustom();
    settings.useClanDice = DiceData::USE_CLAN_DICE_YES;
    // The settings have to be stored before the reference is chosen, as the choice repaints the
    // dice with whatever the settings hold at that moment.
    ASSERT_TRUE(store().SetApplicationDefaultDiceColor(settings, false));
    Choose(Must(form._clandDiceSelection), appDefined);
    EXPECT_EQ(Symbol(form.critDice()), Clan("brujah"));

    Choose(Must(form._clandDiceSelection), "No");
    EXPECT_EQ(Symbol(form.critDice()), Standard(DiceV5Results::SucessCritical));
    EXPECT_EQ(Symbol(form.hungerDice()), Standard(DiceV5Results::SucessMessy));
    // "No" is returned as the form's own value, even though the settings still say yes.
    EXPECT_EQ(form.activeValue()->useClanDice, DiceData::USE_CLAN_DICE_NO);
}

TEST_F(CustomiseDiceFormTest, HeightFollowsTheHexFormsAndCallsTheLayoutCallback) {
    // In the app default every colour is a reference, so no hex form is open and the height
    // measured next is the folded one.
    CustomiseDiceForm& form = Make(true, DiceData::GetAppDefault());
    const float start = Must(form._layoutElement).preferredHeight();
    // What one opened hex form adds to the column: its own height plus one more gap between the
    // chooser's rows.
    const float code = Must(Must(form._selectDiceColor)._colorDataFormLayoutElement).preferredHeight() +
                       Must(Must(form._selectDiceColor)._layoutGroup).spacing();
    // Clears the calls and log lines left by the setup, so that the exact counts below belong to a
    // single choice.
    layoutCalls = 0;
    log.Clear();

    Choose(Must(form._selectDiceColor), custom);
    EXPECT_EQ(Must(form._layoutElement).preferredHeight(), start + code);
    // The minimum has to grow with the preferred height, or a tight layout could squeeze the
    // opened hex form.
    EXPECT_EQ(Must(form._layoutElement).minHeight(), start + code);
    EXPECT_EQ(layoutCalls, 1);
    // One choice must lead to exactly one height computation and one callback, not one for each
    // chooser.
    EXPECT_EQ(log.Count("ComputeElementHeight CustomiseDiceForm"), 1u);
    // The preferred height changes at once, but the element's actual rectangle follows only when a
    // frame lays the column out.
    backend.RunFrame();
    EXPECT_EQ(form.element().rect().height, start + code);  // laid out by the column

    Choose(Must(form._selectDiceColor), "Red");
    // Leaving the custom line takes the hex form away again, so the height must return exactly to
    // its start, with a second callback.
    EXPECT_EQ(Must(form._layoutElement).preferredHeight(), start);
    EXPECT_EQ(layoutCalls, 2);
}

TEST_F(CustomiseDiceFormTest, InTheEditorsFoldedSectionItResizesTheSection) {
    // As the character editor builds its dice section: the form inside a folded container.
    auto& section = Must(BuildFormContainer(*column).GetComponent<FormContainer>());
    auto& form = Must(BuildCustomiseDiceForm(Must(section.foldableTransform())).GetComponent<CustomiseDiceForm>());
    // The form is initialised before its section. Its layout callback asks the section to compute
    // its own height again, which is how a hex form opened inside makes the surrounding container
    // grow.
    form.Initialize(true, DiceData::GetAppDefault(), "TOREADOR",
                    Engine::Guarded(section, [&section] { section.ComputeElementHeight(); }));
    section.Initialize(txt().diceCustomization(), nullptr);
    backend.RunFrame();
    EXPECT_FALSE(form.element().activeInHierarchy());

    Tap(Must(Must(section._extendButton)._extendButton).element());
    backend.RunFrame();
    ASSERT_TRUE(form.element().activeInHierarchy());
    // Measured after unfolding, so that only the hex form can account for the later difference.
    const float unfolded = Must(section._layoutElement).preferredHeight();
    SelectColor& hunger = Must(form._hungerDiceColor);
    Choose(hunger, custom);
    const float code = Must(hunger._colorDataFormLayoutElement).preferredHeight() + Must(hunger._layoutGroup).spacing();
    // Follows the whole chain: the choice opens the hex form, the form recomputes its height, and
    // its callback makes the section do the same. Without the callback the section would keep the
    // height it had when it was unfolded.
    EXPECT_EQ(Must(section._layoutElement).preferredHeight(), unfolded + code);
    TypeCode(hunger, "#00FF00");
    EXPECT_TRUE(NearColor(Body(form.hungerDice()), GREEN));
    backend.RunFrame();
    EXPECT_EQ(section.element().rect().height, unfolded + code);
    Capture("colour_forms_in_section");
}

TEST_F(CustomiseDiceFormTest, TypingChangesNothingStored) {
    DiceData settings = DiceData::GetDefaultCustom();
    // An unnamed colour, #112233, so the form starts with its custom line chosen and a code can be
    // typed straight away.
    settings.normalDiceColor = ColorData(Color{0x11 / 255.f, 0x22 / 255.f, 0x33 / 255.f, 1.f});
    ASSERT_TRUE(store().SetApplicationDefaultDiceColor(settings, false));
    // This is a reference to the live record, so the two vectors below are copied out of it and
    // out of WHITE; comparing through the reference alone would compare the record with itself.
    const DiceData& stored = store().GetApplicationDiceData();
    const std::vector<Color> storedNormal = *stored.normalDiceColor.colors;
    const std::vector<Color> white = *ApplicationThemeData::WHITE.colors;

    // A plain copy shares its colour lists with the stored record.
    CustomiseDiceForm& form = Make(false, DiceData(stored));
    // If the chooser wrote the typed colour into the list it was given, this would already change
    // the stored settings.
    TypeCode(Must(form._normalDiceColor), "#00FF00");
    EXPECT_TRUE(NearColor(Body(form.critDice()), GREEN));
    // Passing through "White" makes the named record the chooser's current colour, so the next
    // code would spoil the WHITE constant if it were written in place.
    Choose(Must(form._normalDiceColor), "White");
    Choose(Must(form._normalDiceColor), custom);
    TypeCode(Must(form._normalDiceColor), "#FF00FF");

    EXPECT_EQ(*store().GetApplicationDiceData().normalDiceColor.colors, storedNormal);
    EXPECT_EQ(*ApplicationThemeData::WHITE.colors, white);
    const std::optional<DiceData> value = form.activeValue();
    ASSERT_TRUE(value.has_value());
    // The typed colour does reach the form's own value, so the unchanged lists above are not
    // merely the result of typing that had no effect.
    EXPECT_TRUE(NearColor(value->normalDiceColor.colors->front(), {1.f, 0.f, 1.f, 1.f}));
}

TEST_F(CustomiseDiceFormTest, SetUpWhileFoldedWorksOnceShown) {
    // The editor's dice section starts folded: the form is initialised while inactive.
    column->SetActive(false);
    CustomiseDiceForm& form = Make(true, DiceData::GetDefaultCustom());
    column->SetActive(true);
    backend.RunFrame();
    SelectColor& normal = Must(form._normalDiceColor);
    Choose(normal, custom);
    TypeCode(normal, "#00FF00");
    // Choosing and typing must work as on a form that was visible from the start, up to the
    // repainted preview.
    EXPECT_TRUE(normal.CheckValidity());
    EXPECT_TRUE(NearColor(Body(form.critDice()), GREEN));
}

TEST_F(CustomiseDiceFormTest, AnswersAfterTheFormIsGoneDoNothing) {
    // The two kinds of popup are tried in turn: the form's own clan-dice choice, then the one that
    // belongs to a colour chooser.
    for (bool clanDice : {true, false}) {
        CustomiseDiceForm& form = Make(true, DiceData::GetDefaultCustom());
        if (clanDice) Open(Must(form._clandDiceSelection));
        else Open(Must(form._hungerDiceColor));
        ASSERT_EQ(OpenPopups(), 1);
        // The form goes while its popup is still open, so the popup's answer would come back to
        // widgets that no longer exist.
        Engine::Destroy(form.element());
        backend.RunFrame();
        layoutCalls = 0;
        log.Clear();
        // Picks a line and confirms it. The popup must still close, but neither the layout
        // callback nor the validity handler may run.
        TapLine(0);
        TapAnswer(0);
        EXPECT_EQ(OpenPopups(), 0);
        EXPECT_EQ(layoutCalls, 0);
        EXPECT_FALSE(log.Contains(LogLevel::Info, "OnSelectColorValidityChanged"));
        EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
    }
}

}  // namespace
}  // namespace NoctavisTools::Testing
