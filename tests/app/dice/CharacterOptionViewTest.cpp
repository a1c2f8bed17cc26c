/*
 * Drives a character's tab as a user does: open it with the plus button, choose ratings by call or
 * through popups, move the sliders, roll. The tests then compare the choices, the roll data, the
 * dice on screen and the texts with sums worked out from the sheet. The dice pool is attribute +
 * skill + discipline + advantage + modifier, never below 0, and the modifier stays within -10 to
 * 20. Sheets, favourites and settings are put in the store before the view starts.
 */
#include "tests/app/dice/RollViewFixture.h"

#include <limits>

#include "app/dice/CharacterOptionView.h"
#include "app/dice/V5ResultsToSprites.h"

using namespace NoctavisTools;

namespace {
// Supplies one known sheet and short ways to reach the tab's parts. Most expected pools below are
// sums of Anna's ratings.
class CharacterOptionViewTest : public RollViewFixture {
protected:
    // Anna: Strength 3, Wits 15, Brawl 2, Auspex 1 (Dominate 0), advantage Herd 2.
    std::shared_ptr<CharacterData> Anna() {
        auto anna = AddCharacter("Anna");
        anna->kAttributes.Set("STRENGHT", 3);
        anna->kAttributes.Set("WITS", 15);
        CharacterData::Ratings brawl;
        brawl.Set(CharacterData::SKILL_MAIN, 2);
        anna->kSkills.Set("BRAWL", std::move(brawl));
        anna->kDisciplines.Set("AUSPEX", 1);
        // Rated, but at 0: it lets the tests tell a discipline that is on the sheet from one that
        // can be chosen.
        anna->kDisciplines.Set("DOMINATE", 0);
        anna->backgrounds.Set("Herd", 2);
        return anna;
    }

    // Opens the character's tab through the plus button.
    CharacterOptionView& Open() {
        Tap(Must(panel().addTab()));
        return Must(dynamic_cast<CharacterOptionView*>(panel().activeView()));
    }
    CharacterStatSelection& Selection(CharacterOptionView& view) { return Must(view._characterStatSelection); }
    ResetAndFavoriteRollButton& Button(CharacterOptionView& view) { return Must(view._resetAndFavorite); }
    // Counts the dice actually on screen. This can be less than the pool asked for, which
    // view.GetRollData().nbDice() gives.
    size_t Pool() const { return scene->sceneDices().size(); }

    // Sets three choices and then updates once. Discipline and advantage keep what they had, so a
    // test that used them has to reset first.
    void Choose(CharacterOptionView& view, const std::string& attribute, const std::string& skill, int situational) {
        Selection(view).SetAttribute(attribute);
        Selection(view).SetSkill(skill);
        Selection(view).SetSituational(situational);
        view.UpdateValues();
    }

    void AddFavourite(FavRollDictionary& rolls, const std::string& name, std::unique_ptr<FavRollData> roll) {
        rolls.Set(name, std::move(roll));
    }
};
}  // namespace

TEST_F(CharacterOptionViewTest, PoolFromRatingsAndTheResetButton) {
    Anna();
    StartView();
    CharacterOptionView& view = Open();
    EXPECT_EQ(Pool(), 0u);
    EXPECT_TRUE(Button(view).isFavoriteRool());

    Choose(view, "STRENGHT", "BRAWL", -1);
    // Strength 3 + Brawl 2 - 1.
    EXPECT_EQ(Pool(), 4u);
    EXPECT_FALSE(Button(view).isFavoriteRool());
    Selection(view).SetDiscipline("AUSPEX");
    Selection(view).SetBackground("Herd");
    view.UpdateValues();
    // The 4 from before, plus Auspex 1 and Herd 2.
    EXPECT_EQ(Pool(), 7u);

    Tap(Must(Button(view)._resetButton));  // reset mode: every choice cleared
    EXPECT_EQ(Pool(), 0u);
    // One button has two uses: with nothing chosen it offers the favourites, and with any choice
    // made it clears them.
    EXPECT_TRUE(Button(view).isFavoriteRool());
    EXPECT_TRUE(Selection(view).IsDefaultValues());
}

TEST_F(CharacterOptionViewTest, PoolsAreBoundedWhateverTheSheetHolds) {
    auto anna = Anna();
    anna->kAttributes.Set("DEXTERITY", std::numeric_limits<int32_t>::max());
    CharacterData::Ratings huge;
    huge.Set(CharacterData::SKILL_MAIN, std::numeric_limits<int32_t>::max());
    anna->kSkills.Set("MELEE", std::move(huge));
    StartView();
    CharacterOptionView& view = Open();

    // Two of the largest ratings do not wrap to a negative sum...
    Choose(view, "DEXTERITY", "MELEE", 20);
    // The true sum is two times 2147483647 plus 20. It stops at the largest int32 value instead of
    // wrapping round.
    EXPECT_EQ(view.GetRollData().nbDice(), std::numeric_limits<int32_t>::max());
    // ...and the screen creates no more dice than a table ever rolls, and says so.
    EXPECT_EQ(Pool(), static_cast<size_t>(Simple2DDiceScene::MAX_DICE_ON_SCREEN));
    Engine::Label& poolLabel = Must(scene->_poolLabel);
    EXPECT_TRUE(poolLabel.element().activeSelf());
    // The label gives the dice shown and then the pool asked for, in red.
    EXPECT_EQ(poolLabel.text(), "<color=#ff0000>50 / 2147483647</color>");

    // A modifier below the ratings gives no dice, and the label goes away.
    Choose(view, "STRENGHT", "", -10);
    // 3 - 10 is -7, which counts as no dice.
    EXPECT_EQ(view.GetRollData().nbDice(), 0);
    EXPECT_EQ(Pool(), 0u);
    EXPECT_FALSE(poolLabel.element().activeSelf());
}

TEST_F(CharacterOptionViewTest, FavouritesApplyAndUnknownChoicesAreCleared) {
    auto anna = Anna();
    AddFavourite(anna->favRollDatas, "Punch", std::make_unique<FavStatRollData>("STRENGHT", "BRAWL", "DOMINATE", "Herd", "1"));
    AddFavourite(anna->favRollDatas, "Six", std::make_unique<FavFixedRollData>(6));
    // Two choices cannot be applied: the key is spelled "STRENGHT" in the library, and "two" is
    // not a number. Brawl is valid and has to survive.
    AddFavourite(anna->favRollDatas, "Odd", std::make_unique<FavStatRollData>("STRENGTH", "BRAWL", "", "", "two"));
    AddFavourite(anna->favRollDatas, "Far", std::make_unique<FavFixedRollData>(35));
    FavRollDictionary shared;
    // Same name as the character's own favourite but another size, so the pool shows which of the
    // two was applied.
    AddFavourite(shared, "Six", std::make_unique<FavFixedRollData>(2));
    ASSERT_TRUE(store().SetFavRollDictionary(std::move(shared), false));
    StartView();
    CharacterOptionView& view = Open();

    // A character and a shared favourite of the same name are both offered.
    std::vector<std::string> offered;
    for (const auto& [text, value] : view.favRollDatasDropdownValues()) offered.push_back(text);
    // The prefix keeps equal names apart: [C] for the character's favourites, listed first, and
    // [G] for the shared ones.
    EXPECT_EQ(offered, (std::vector<std::string>{"[C] Punch", "[C] Six", "[C] Odd", "[C] Far", "[G] Six"}));

    // Dominate is rated 0: it is not offered and the favourite's discipline becomes none.
    view.OnFavoriteChoosen("[C] Punch");
    EXPECT_EQ(Selection(view).disciplineValue(), "");
    EXPECT_EQ(Pool(), 8u);  // 3 + 2 + Herd 2 + 1

    // A fixed favourite sets the modifier and keeps the other choices.
    view.ResetAllDropdown();
    Choose(view, "STRENGHT", "", 0);
    view.OnFavoriteChoosen("[C] Six");
    // Strength 3 + 6.
    EXPECT_EQ(Pool(), 9u);
    view.OnFavoriteChoosen("[G] Six");
    // Strength 3 + 2: the new modifier replaces the 6 and is not added to it.
    EXPECT_EQ(Pool(), 5u);

    // An unknown key and a modifier that is no number clear those choices instead of
    // keeping the previous ones.
    view.OnFavoriteChoosen("[C] Odd");
    EXPECT_EQ(Selection(view).attributeValue(), "");
    EXPECT_EQ(Selection(view).situationalValue(), 0);
    // Brawl 2 alone. The Strength chosen before is gone, not kept by the failed key.
    EXPECT_EQ(Pool(), 2u);
    // A modifier outside -10..20 is cleared the same way.
    Choose(view, "STRENGHT", "BRAWL", 4);
    view.OnFavoriteChoosen("[C] Far");
    EXPECT_EQ(Selection(view).situationalValue(), 0);
    // Strength 3 + Brawl 2: the earlier modifier of 4 is cleared, and 35 is not cut down to 20.
    EXPECT_EQ(Pool(), 5u);

    view.OnFavoriteChoosen("[C] Missing");  // nothing offered under that name: nothing changes
    EXPECT_EQ(Pool(), 5u);
}

TEST_F(CharacterOptionViewTest, DisciplinesOfferedAreTheRatedOnes) {
    Anna();
    StartView();
    CharacterOptionView& view = Open();
    std::vector<VyrUI::VyrObject> values = Must(Selection(view)._disciplinesDropdown).dropdownValues();
    // An empty entry for "none" and Auspex. Dominate is on the sheet but rated 0, so it is left
    // out.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0], VyrUI::VyrObject(std::string()));
    EXPECT_EQ(values[1], VyrUI::VyrObject("AUSPEX"));
    // One entry for each modifier from -10 to 20, with 0 among them.
    EXPECT_EQ(Must(Selection(view)._situationalDropdown).dropdownValues().size(), 31u);
}

// The slider shows the whole pool, but what it changes is the modifier: position minus ratings,
// held within -10 to 20. Afterwards it moves to the pool that was really reached.
TEST_F(CharacterOptionViewTest, PoolSizeSliderMovesTheModifierWithinItsLimits) {
    Anna();
    ASSERT_TRUE(store().SetUsePlayerDiceSlider(true, false));
    StartView();
    CharacterOptionView& view = Open();
    auto& slider = Must(view._normalSlider);
    ASSERT_TRUE(slider.element().activeInHierarchy());

    Choose(view, "STRENGHT", "", 0);
    TapSliderAt(slider, 30.f);  // 27 above the ratings: stops at 3 + 20
    EXPECT_EQ(Selection(view).situationalValue(), 20);
    EXPECT_EQ(Pool(), 23u);
    // The tap was at 30. The slider goes back to 23, so it does not show dice that are not there.
    EXPECT_EQ(slider.sliderValue(), 23.f);
    EXPECT_EQ(Must(view._diceNumberTitle).text(), "Number of dice (3 + 20)");

    Choose(view, "WITS", "", 0);
    TapSliderAt(slider, 0.f);  // 15 below the ratings: stops at 15 - 10
    // 0 - 15 would be -15 and is held at -10, which leaves a pool of 5.
    EXPECT_EQ(Selection(view).situationalValue(), -10);
    EXPECT_EQ(Pool(), 5u);
    EXPECT_EQ(slider.sliderValue(), 5.f);
    EXPECT_EQ(Must(view._diceNumberTitle).text(), "Number of dice (15 - 10)");

    // Below the slider's range: the title turns red and still shows ratings and modifier.
    Choose(view, "", "BRAWL", -5);
    EXPECT_EQ(Pool(), 0u);
    // 2 - 5 is -3, so no dice, yet the title keeps both numbers to show why.
    EXPECT_EQ(Must(view._diceNumberTitle).text(), "Number of dice<color=#ff0000> (2 - 5)</color>");

    auto& localization = Engine::Localization::Instance();
    // The localization is one object for the whole process. The locale is put back below, or later
    // tests would read French texts.
    const Engine::LanguageLocale english = localization.selectedLocale();
    localization.SetSelectedLocale(Must(localization.FindLocale("fr")));
    // rfind with position 0 matches at the start alone, so this asks whether the title begins with
    // the French words.
    EXPECT_EQ(Must(view._diceNumberTitle).text().rfind("Nombre de dés", 0), 0u) << Must(view._diceNumberTitle).text();
    localization.SetSelectedLocale(english);
}

TEST_F(CharacterOptionViewTest, ClanDiceWearTheClansPictures) {
    auto anna = Anna();
    anna->characterDiceColor.useClanDice = DiceData::USE_CLAN_DICE_YES;
    StartView();
    CharacterOptionView& view = Open();
    EXPECT_EQ(view.overridingSprites().ovverideCrit, Engine::Picture::Load("pictures/clans/toreador.svg"));
    EXPECT_EQ(view.overridingSprites().ovverideMessyCrit, Engine::Picture::Load("pictures/clans/toreador_teeth.svg"));

    Choose(view, "STRENGHT", "BRAWL", 0);
    Tap(Must(view._hungerSlider).element());  // hunger from the tab's own slider
    // One result for each die of the pool, Strength 3 + Brawl 2, set before the roll that uses
    // them.
    ScriptDice({9, 9, 9, 9, 9});
    TapRoll();
    const auto& dice = scene->sceneDices();
    ASSERT_EQ(dice.size(), 5u);
    EXPECT_EQ(dice.front()->v5DiceType(), Simple2DV5Dice::V5DiceType::Hunger);
    // The first die is a hunger die and shows the clan's teeth; the last one shows the clan's
    // symbol. Equal results thus get different pictures by kind of die.
    EXPECT_EQ(Must(dice.front()->_resultSymbol.get()).picture(), view.overridingSprites().ovverideMessyCrit);
    EXPECT_EQ(Must(dice.back()->_resultSymbol.get()).picture(), view.overridingSprites().ovverideCrit);
}

TEST_F(CharacterOptionViewTest, NothingReactsDuringARoll) {
    Anna();
    ASSERT_TRUE(store().SetUsePlayerDiceSlider(true, false));
    // The animated roller keeps the roll going after the tap, so the input below arrives in the
    // middle of it.
    StartView(DiceRoller::RollerType::Animation);
    CharacterOptionView& view = Open();
    Choose(view, "STRENGHT", "BRAWL", 0);
    TapRoll();
    Tap(Must(Button(view)._resetButton));
    TapSliderAt(Must(view._normalSlider), 20.f);
    TapSliderAt(Must(view._hungerSlider), 4.f);
    EXPECT_FALSE(Must(Must(Selection(view)._attributesDropdown)._button).interactable());
    // The reset button was tapped during the roll, and the choice is still there.
    EXPECT_EQ(Selection(view).attributeValue(), "STRENGHT");
    backend.RunSeconds(0.3);
    // Still Strength 3 + Brawl 2 after the animation has run on: the slider taps were dropped, not
    // kept for later.
    EXPECT_EQ(Pool(), 5u);
}

TEST_F(CharacterOptionViewTest, ChoicesAndFavouritesByTapsThroughPopups) {
    auto anna = Anna();
    AddFavourite(anna->favRollDatas, "Six", std::make_unique<FavFixedRollData>(6));
    ASSERT_TRUE(store().SetUsePlayerDiceSlider(false, false));  // no slider question
    StartView();
    AddPopupManager();
    CharacterOptionView& view = Open();

    // Attribute by taps: open the field, pick Strength (after "None"), confirm.
    Tap(Must(Must(Selection(view)._attributesDropdown)._button));
    ASSERT_EQ(OpenPopups(), 1);
    EXPECT_EQ(TopLines().at(1), "Strength (3)");
    TapLine(1);
    TapAnswer(0);
    EXPECT_EQ(Selection(view).attributeValue(), "STRENGHT");
    EXPECT_EQ(Pool(), 3u);

    Tap(Must(Button(view)._resetButton));  // reset: favourite mode again
    ASSERT_TRUE(Button(view).isFavoriteRool());
    Tap(Must(Button(view)._resetButton));  // the favourites
    ASSERT_EQ(OpenPopups(), 1);
    EXPECT_EQ(TopTitle(), "Favourite roll");
    EXPECT_EQ(TopLines(), (std::vector<std::string>{"[C] Six"}));
    TapLine(0);
    TapAnswer(0);
    EXPECT_EQ(Pool(), 6u);
}

TEST_F(CharacterOptionViewTest, NoFavouritesShowsTheWarning) {
    Anna();
    ASSERT_TRUE(store().SetUsePlayerDiceSlider(false, false));  // no slider question
    StartView();
    AddPopupManager();
    CharacterOptionView& view = Open();
    // Nothing is chosen, so this button asks for the favourites, and there are none on the sheet
    // or shared.
    Tap(Must(Button(view)._resetButton));
    EXPECT_EQ(TopTitle(), "No favourite roll");
    TapAnswer(0);
    EXPECT_EQ(OpenPopups(), 0);
}

TEST_F(CharacterOptionViewTest, HungerTitleShowsItsCount) {
    // Set before the tab opens, since the slider takes its starting value from the sheet.
    Anna()->hunger = 3;
    ASSERT_TRUE(store().SetUsePlayerDiceSlider(false, false));
    StartView();
    CharacterOptionView& view = Open();
    auto& hunger = Must(view._hungerSlider);
    // The slider starts at the sheet's hunger, not at the template's.
    EXPECT_EQ(hunger.title(), "Hunger dice: 3");
    EXPECT_EQ(hunger.sliderValue(), 3.f);
    TapSliderAt(hunger, 4.f);
    EXPECT_EQ(hunger.title(), "Hunger dice: 4");
    EXPECT_EQ(Pool(), 0u);  // no stat chosen: a pool of 0, whatever the hunger
}

namespace {
// Bruno: Strength 3, Dexterity 2, Brawl 3, Celerity 2, and an advantage whose typed name
// looks like markup.
void RateBruno(CharacterData& bruno) {
    bruno.kAttributes.Set("STRENGHT", 3);
    bruno.kAttributes.Set("DEXTERITY", 2);
    // Set returns the stored entry, so the main rating is written straight into the sheet.
    bruno.kSkills.Set("BRAWL", {}).Set(CharacterData::SKILL_MAIN, 3);
    bruno.kDisciplines.Set("CELERITY", 2);
    bruno.backgrounds.Set("Allies <b>", 1);
}

// Adds the pool's written sum and choices made through popups. ChooseByTaps needs AddPopupManager
// to have been called and the player slider setting to be answered, as the tests below do before
// opening the tab.
class PoolSumTest : public CharacterOptionViewTest {
protected:
    std::string Sum(CharacterOptionView& view) { return Must(view._poolSum).text(); }
    // Opens a field's popup, picks the line that reads `line`, confirms; returns the lines offered.
    std::vector<std::string> ChooseByTaps(CharacterStatSelection::Dropdown& field, const std::string& line) {
        Tap(Must(field._button));
        const std::vector<std::string> lines = TopLines();
        const auto found = std::find(lines.begin(), lines.end(), line);
        // EXPECT, because ASSERT returns without a value and cannot stand in a function that
        // returns one. The test on the next line then keeps a missing line from being tapped, and
        // the popup is still answered.
        EXPECT_NE(found, lines.end()) << line;
        if (found != lines.end()) TapLine(static_cast<int>(found - lines.begin()));
        TapAnswer(0);
        return lines;
    }
};
}  // namespace

TEST_F(PoolSumTest, ATabShowsItsPoolAsASumAndItsListsShowTheRatings) {
    RateBruno(*AddCharacter("Bruno"));
    ASSERT_TRUE(store().SetUsePlayerDiceSlider(false, false));
    StartView();
    AddPopupManager();
    CharacterOptionView& view = Open();
    // With nothing chosen just the modifier is left as a term, so the sum reads total = modifier.
    EXPECT_EQ(Sum(view), "0 = 0");
    const Engine::Rect fields = Selection(view).element().screenRect();
    // y grows downwards here, so the sum has to start at or below the fields' lower edge. The half
    // unit allows for rounding.
    EXPECT_GE(Must(view._poolSum).element().screenRect().y, fields.yMax() - 0.5f) << "under the fields";

    auto& selection = Selection(view);
    const auto attributes = ChooseByTaps(Must(selection._attributesDropdown), "Strength (3)");
    EXPECT_EQ(attributes.at(0), "None");
    EXPECT_EQ(attributes.at(2), "Dexterity (2)");
    EXPECT_EQ(attributes.at(3), "Stamina (0)") << "a rating the sheet lacks adds nothing";
    const auto skills = ChooseByTaps(Must(selection._skillsDropdown), "Brawl (3)");
    EXPECT_EQ(skills.at(1), "Athletics (0)");
    // A modifier of 0 is still written. Terms without a choice are left out.
    EXPECT_EQ(Sum(view), "6 = Strength 3 + Brawl 3 + 0");
    EXPECT_EQ(Pool(), 6u);
    EXPECT_EQ(Must(Must(selection._attributesDropdown)._buttontext).text(), "Strength (3)");

    EXPECT_EQ(ChooseByTaps(Must(selection._disciplinesDropdown), "Celerity (2)"),
              (std::vector<std::string>{"None", "Celerity (2)"}));
    // Advantages are listed by the typed name alone, without the rating the other lists add.
    ChooseByTaps(Must(selection._backgroundsDropdown), "Allies <b>");
    ChooseByTaps(Must(selection._situationalDropdown), "-3");
    // 3 + 3 + 2 + 1 - 3. A negative modifier is written as a subtraction, not as "+ -3".
    EXPECT_EQ(Sum(view), "6 = Strength 3 + Brawl 3 + Celerity 2 + Allies <b> 1 - 3");
    EXPECT_FALSE(Must(view._poolSum).isRichText()) << "a typed name is shown as typed";
    EXPECT_EQ(Pool(), 6u);

    // The sum and the lists follow the language, keeping the choices.
    auto& localization = Engine::Localization::Instance();
    const Engine::LanguageLocale english = localization.selectedLocale();
    localization.SetSelectedLocale(Must(localization.FindLocale("fr")));
    // The names from the key lists are translated. The advantage was typed by the user and stays
    // as it is.
    EXPECT_EQ(Sum(view), "6 = Force 3 + Bagarre 3 + Célérité 2 + Allies <b> 1 - 3");
    // The choice is held as a key, so a change of language changes the text shown and not what is
    // chosen.
    EXPECT_EQ(selection.attributeValue(), "STRENGHT");
    EXPECT_EQ(Must(Must(selection._attributesDropdown)._buttontext).text(), "Force (3)");
    localization.SetSelectedLocale(english);
    EXPECT_EQ(Sum(view), "6 = Strength 3 + Brawl 3 + Celerity 2 + Allies <b> 1 - 3");

    // Reset: back to nothing chosen.
    Tap(Must(Button(view)._resetButton));
    EXPECT_EQ(Sum(view), "0 = 0");
}

TEST_F(PoolSumTest, TheRollButtonCannotBeUsedWithAPoolOfNone) {
    RateBruno(*AddCharacter("Bruno"));
    ASSERT_TRUE(store().SetUsePlayerDiceSlider(false, false));
    StartView();
    AddPopupManager();
    Engine::Button& roll = Must(scene->_rollDices);
    EXPECT_TRUE(roll.interactable());  // the free tab's five dice
    CharacterOptionView& view = Open();
    ASSERT_EQ(Pool(), 0u);
    // Opening the tab is enough to disable the button, as the pool goes from the free tab's five
    // dice to none.
    EXPECT_FALSE(roll.interactable());
    // Taps the disabled button on purpose: no result may appear and the reading stays empty.
    TapRoll();
    EXPECT_FALSE(scene->showingAResult());
    EXPECT_EQ(Reading(), "");
    ChooseByTaps(Must(Selection(view)._attributesDropdown), "Strength (3)");
    // Choosing Strength makes a pool of 3, and the button works again without reopening the tab.
    EXPECT_TRUE(roll.interactable());
    ScriptDice({5, 5, 5});
    TapRoll();
    EXPECT_TRUE(scene->showingAResult());
}
