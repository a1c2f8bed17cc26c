// The roll screen's difficulty, odds line, reroll advice and keys inside the whole app,
// driven by taps and key codes on the headless backend, with the dice fixed.

#include <string>
#include <vector>

#include "app/dice/CharacterOptionView.h"
#include "app/dice/RectangularStrategyView.h"
#include "app/dice/Simple2DDiceScene.h"
#include "app/dice/SliderOptionPanel.h"
#include "app/dice/SliderOptionView.h"
#include "app/dice/V5Die.h"
#include "app/dice/V5OddsCalculator.h"
#include "app/dice/V5RerollAdvisor.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "tests/app/PopupQueries.h"
#include "tests/app/dice/RollViewAppFixture.h"
#include "tests/app/dice/ScriptedDice.h"
#include "vyrui/UIElements/FieldTemplates.h"

namespace NoctavisTools::Testing {
namespace {

using Engine::KeyCode;
using S = V5WillPowerStrategy;
using Texts = SOUITextLocalizeStringCollection;

class RollOddsAdviceAndKeysTest : public RollViewAppFixture {
protected:
    // The next values the dice draw, in order (face minus one); then 1s.
    void ScriptDice(std::vector<int> values) { _dice.Script(std::move(values)); }
    void SetPool(int dice, int hunger) {
        TapSliderAt(Must(FreeRoll()._diceSlider.get()), static_cast<float>(dice));
        TapSliderAt(Must(FreeRoll()._hungerSlider.get()), static_cast<float>(hunger));
    }
    // 0: none.
    void SetDifficulty(OptionView& view, int difficulty) {
        TapSliderAt(Must(view._difficultySlider.get()), static_cast<float>(difficulty));
    }
    void Roll() {
        TapOn(Must(Scene()._rollDices.get()).element());
        ASSERT_TRUE(backend().RunUntil([&] { return Scene().showingAResult(); }, 300));
        backend().RunFrame();
    }
    void Press(KeyCode key) { backend().PressKey(key); }
    std::string Reading() { return Must(Scene()._resultText.get()).text(); }
    std::string Odds() { return Must(Scene()._oddsText.get()).text(); }
    std::vector<Simple2DV5NormalDice*> NormalDice() { return NormalDiceOf(Scene()); }
    std::vector<Simple2DV5NormalDice*> Selected() { return Scene().GetSelectedDices(); }

private:
    ScriptedDice _dice;
};

TEST_F(RollOddsAdviceAndKeysTest, TheReadingFollowsTheDifficultyOfTheShownTab) {
    Start();
    // H1 N10 N10 N7 N2 N3: 5 successes (a critical pair), a hunger die on 1.
    SetPool(6, 1);
    ScriptDice({0, 9, 9, 6, 1, 2});
    Roll();
    EXPECT_EQ(Reading(), "5 successes · Critical! · a 1 on a hunger die: bestial if the roll fails");
    struct Case {
        int difficulty;
        std::string reading;
    };
    // The dice stay on the table: only the reading changes with the difficulty.
    const std::vector<int32_t> rolled = Scene().sceneDicesResults();
    for (const Case& c : {Case{3, "5 successes · Win, margin 2 · Critical win"},
                          Case{5, "5 successes · Win, margin 0 · Critical win"},
                          Case{7, "5 successes · Failure, 2 short · Bestial failure"},
                          Case{0, "5 successes · Critical! · a 1 on a hunger die: bestial if the roll fails"}}) {
        SetDifficulty(FreeRoll(), c.difficulty);
        EXPECT_EQ(Reading(), c.reading) << c.difficulty;
        EXPECT_EQ(Scene().sceneDicesResults(), rolled);
    }
    SetDifficulty(FreeRoll(), 7);
    EXPECT_EQ(Must(FreeRoll()._difficultySlider.get()).title(), "Difficulty: 7");

    // H1 N2 N3: nothing at all.
    SetPool(3, 1);
    ScriptDice({0, 1, 2});
    Roll();
    EXPECT_EQ(Reading(), "Total failure · Bestial failure");

    // Each tab keeps its own: a character tab starts without one, the free roll keeps its 7,
    // also after leaving the screen and coming back.
    StoreCharacter("Anna");
    TapOn(Must(Panel().addTab()).element());
    backend().RunFrame();
    auto& character = Must(dynamic_cast<CharacterOptionView*>(Panel().activeView()));
    EXPECT_EQ(character.difficulty(), std::nullopt);
    EXPECT_EQ(Scene().difficulty(), std::nullopt);
    SetDifficulty(character, 2);
    EXPECT_EQ(Scene().difficulty(), 2);
    TapOn(Must(Panel().tabViews().front().get()).element());
    backend().RunFrame();
    EXPECT_EQ(Scene().difficulty(), 7);
    OpenPanel();
    TapSceneButton(BaseView::NoctavisView::About);
    OpenPanel();
    TapSceneButton(BaseView::NoctavisView::V5Roll2D);
    EXPECT_EQ(Scene().difficulty(), 7);
    EXPECT_EQ(Must(Panel().tabViews().back().get()).data()->difficulty(), 2);
}

TEST_F(RollOddsAdviceAndKeysTest, TheOddsLineFollowsThePoolAndFoldsForGood) {
    Start();
    struct Case {
        int dice, hunger, difficulty;
    };
    for (const Case& c : {Case{5, 1, 0}, Case{12, 3, 0}, Case{12, 3, 4}, Case{2, 2, 9}, Case{30, 5, 10}}) {
        SetPool(c.dice, c.hunger);
        SetDifficulty(FreeRoll(), c.difficulty);
        const std::optional<int32_t> difficulty = c.difficulty ? std::optional<int32_t>(c.difficulty) : std::nullopt;
        const V5Odds odds = V5OddsCalculator::Exact(c.dice, c.hunger, difficulty);
        const std::string line = Odds();
        const auto has = [&](const std::string& part) { return line.find(part) != std::string::npos; };
        SCOPED_TRACE(line);
        EXPECT_EQ(line, "▾ " + OddsLine(c.dice, c.hunger, difficulty));
        EXPECT_TRUE(has("Critical " + V5OddsCalculator::WholePercent(odds.critical)));
        EXPECT_TRUE(has("Messy " + V5OddsCalculator::WholePercent(odds.messy)));
        if (difficulty) {
            EXPECT_TRUE(has("Win " + V5OddsCalculator::WholePercent(odds.win)));
            EXPECT_TRUE(has("Bestial " + V5OddsCalculator::WholePercent(odds.bestial)));
        } else {
            EXPECT_TRUE(has("Hunger 1: " + V5OddsCalculator::WholePercent(odds.hungerOne)));
            EXPECT_TRUE(has("successes")) << "the expected successes without a difficulty";
        }
    }
    // Five dice with one hunger die: 2.7 successes on average, in each language's way.
    SetPool(5, 1);
    SetDifficulty(FreeRoll(), 0);
    EXPECT_EQ(Odds().rfind("▾ ≈ 2.7 successes · ", 0), 0u) << Odds();
    manager().SetLanguage(Locale(Texts::FRENCH_LANGUAGE));
    backend().RunFrame();
    EXPECT_EQ(Odds().rfind("▾ ≈ 2,7 succès · ", 0), 0u) << Odds();
    manager().SetLanguage(Locale(Texts::ENGLISH_LANGUAGE));
    backend().RunFrame();

    TapOn(Must(Scene()._oddsButton.get()).element());
    EXPECT_EQ(Odds(), "▸ Odds");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Simple2DDiceScene::ODDS_FOLDED, 0), 1);
    SetPool(9, 2);
    EXPECT_EQ(Odds(), "▸ Odds") << "a folded line stays folded";

    // The next start finds it folded; a tap unfolds it for good.
    Close();
    Start();
    EXPECT_TRUE(Scene().oddsFolded());
    EXPECT_EQ(Odds(), "▸ Odds");
    TapOn(Must(Scene()._oddsButton.get()).element());
    EXPECT_EQ(Odds(), "▾ " + OddsLine(5, 1, std::nullopt));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Simple2DDiceScene::ODDS_FOLDED, 1), 0);
}

TEST_F(RollOddsAdviceAndKeysTest, StrategyButtonsGiveTheirRerollOddsAndTheBestRerollIsPickedInOneTap) {
    Start();
    SetPool(7, 1);
    SetDifficulty(FreeRoll(), 5);
    // H10 N10 N2 N2 N1 N4 N3: 4 successes with a messy pair, one short of 5.
    ScriptDice({9, 9, 1, 1, 0, 3, 2});
    Roll();
    Simple2DDiceScene& scene = Scene();
    const std::vector<V5Die> dice = V5Die::Of(scene.sceneDices(), scene.sceneDicesResults());
    int shown = 0;
    for (S strategy : {S::MaximiseSucess, S::SeekCritical, S::AvoidMessy}) {
        RectangularStrategyView& button = Must(scene.strategyButton(strategy));
        if (!button.element().activeSelf()) continue;
        ++shown;
        // The figures are those of rerolling the dice the strategy picks.
        TapOn(button.element());
        std::vector<int32_t> positions;
        for (Simple2DV5NormalDice* die : Selected())
            positions.push_back(scene.GetDicesIndex({die}).front());
        ASSERT_FALSE(positions.empty());
        const std::string figures = RerollFigures(V5RerollAdvisor::OddsAfterReroll(dice, positions, 5), 5);
        EXPECT_EQ(Must(button._figures.get()).text(), figures) << ToString(strategy);
        EXPECT_EQ(figures.rfind("Win ", 0), 0u) << figures;
    }
    EXPECT_GT(shown, 0);

    // The best reroll: the advisor's dice, numbered in pool order.
    const V5RerollPick best = V5RerollAdvisor::BestPick(dice, 5);
    ASSERT_FALSE(best.positions.empty());
    std::vector<Simple2DV5NormalDice*> expected;
    for (int32_t position : best.positions)
        expected.push_back(dynamic_cast<Simple2DV5NormalDice*>(scene.sceneDices()[static_cast<size_t>(position)]));
    EXPECT_EQ(scene.bestPick(), expected);
    for (Simple2DV5NormalDice* die : NormalDice()) {
        const auto found = std::find(expected.begin(), expected.end(), die);
        const int number = found == expected.end() ? 0 : static_cast<int>(found - expected.begin()) + 1;
        EXPECT_EQ(die->advice(), number);
        EXPECT_EQ(Must(die->_adviceMark.get()).activeSelf(), number > 0);
    }
    const std::string advice = Must(scene._adviceText.get()).text();
    EXPECT_NE(advice.find(RerollFigures(best.odds, 5)), std::string::npos) << advice;

    // One tap picks exactly those dice, whatever was picked before.
    TapOn(NormalDice().back()->element());
    TapOn(Must(scene._adviceButton.get()).element());
    EXPECT_EQ(Selected(), expected);
    EXPECT_EQ(LabelText(Must(scene._rollDices.get()).element()),
              "Reroll " + std::to_string(expected.size()) + (expected.size() == 1 ? " die" : " dice"));

    // Without a difficulty the figures are expected successes.
    SetDifficulty(FreeRoll(), 0);
    EXPECT_NE(Must(scene._adviceText.get()).text().find("successes"), std::string::npos);
    EXPECT_NE(Must(Must(scene.strategyButton(S::MaximiseSucess))._figures.get()).text().find("successes"),
              std::string::npos);
}

TEST_F(RollOddsAdviceAndKeysTest, KeysRollPickTheBestRerollAndChangeTheFreePool) {
    Start();
    SetPool(7, 1);
    SetDifficulty(FreeRoll(), 5);
    ScriptDice({9, 9, 1, 1, 0, 3, 2});
    Press(KeyCode::Space);
    ASSERT_TRUE(backend().RunUntil([&] { return Scene().showingAResult(); }, 300));
    EXPECT_EQ(Scene().sceneDicesResults(), (std::vector<int32_t>{9, 9, 1, 1, 0, 3, 2}));
    const std::vector<Simple2DV5NormalDice*> best = Scene().bestPick();
    ASSERT_GE(best.size(), 2u);

    // 1 and 2 pick the dice numbered 1 and 2; 1 again lets its die go.
    Press(KeyCode::Alpha1);
    Press(KeyCode::Keypad2);
    EXPECT_EQ(Selected(), (std::vector<Simple2DV5NormalDice*>{best[0], best[1]}));
    Press(KeyCode::Alpha1);
    EXPECT_EQ(Selected(), (std::vector<Simple2DV5NormalDice*>{best[1]}));

    // Return rerolls the pick.
    ScriptDice({9});
    Press(KeyCode::Return);
    ASSERT_TRUE(backend().RunUntil([&] { return Scene().showingAResult(); }, 300));
    EXPECT_EQ(Scene().rerollCount(), 1);

    // Arrows: left and right the pool, down and up the hunger dice, within the sliders.
    struct Case {
        KeyCode key;
        int dice, hunger;
    };
    for (const Case& c : {Case{KeyCode::RightArrow, 8, 1}, Case{KeyCode::UpArrow, 8, 2},
                          Case{KeyCode::LeftArrow, 7, 2}, Case{KeyCode::DownArrow, 7, 1},
                          Case{KeyCode::DownArrow, 7, 0}, Case{KeyCode::DownArrow, 7, 0}}) {
        Press(c.key);
        EXPECT_EQ(Panel().GetRollData(), RollData(c.dice, c.hunger)) << static_cast<int>(c.key);
    }
    EXPECT_EQ(Scene().sceneDices().size(), 7u);
    EXPECT_FALSE(Scene().showingAResult());

    // Not on a character tab, whose pool comes from the sheet.
    StoreCharacter("Anna");
    TapOn(Must(Panel().addTab()).element());
    backend().RunFrame();
    const RollData before = Panel().GetRollData();
    Press(KeyCode::RightArrow);
    Press(KeyCode::UpArrow);
    EXPECT_EQ(Panel().GetRollData(), before);
}

TEST_F(RollOddsAdviceAndKeysTest, NoKeyActsWhileTypingInAFieldUnderAPopupOrTheSidePanel) {
    Start();
    SetPool(4, 1);
    // A text field on the screen, focused by a tap.
    Engine::Element& field = VyrUI::UIElements::BuildVyrInputField(Scene().element(), "Note");
    field.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    field.SetPivot({0.f, 0.f});
    field.SetAnchoredPosition({100.f, 400.f});
    backend().RunFrame();
    Engine::InputField& text = Must(field.GetComponentInChildren<Engine::InputField>());
    TapOn(text.element());
    ASSERT_TRUE(text.isFocused());
    for (KeyCode key : {KeyCode::Space, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::Alpha1}) Press(key);
    backend().TypeText("1 2");
    // The Return that ends the edit does not roll either.
    Press(KeyCode::Return);
    backend().RunFrames(3);
    EXPECT_FALSE(text.isFocused());
    EXPECT_FALSE(Scene().inARoll());
    EXPECT_FALSE(Scene().showingAResult());
    EXPECT_EQ(Panel().GetRollData(), RollData(4, 1));
    Engine::Destroy(field);
    backend().RunFrame();

    // Under a popup (the choice of a character to open), and in the frame Escape closes it.
    StoreCharacter("Anna");
    StoreCharacter("Bruno");
    TapOn(Must(Panel().addTab()).element());
    backend().RunFrame();
    ASSERT_EQ(PopupQueries::OpenPopups(), 1);
    Press(KeyCode::Space);
    Press(KeyCode::LeftArrow);
    EXPECT_FALSE(Scene().showingAResult());
    EXPECT_EQ(Panel().GetRollData(), RollData(4, 1));
    backend().QueueKeyDown(KeyCode::Escape);
    backend().QueueKeyDown(KeyCode::Space);
    backend().RunFrames(2);
    EXPECT_EQ(PopupQueries::OpenPopups(), 0);
    EXPECT_FALSE(Scene().inARoll());
    EXPECT_FALSE(Scene().showingAResult());

    backend().QueueKeyUp(KeyCode::Escape);
    backend().QueueKeyUp(KeyCode::Space);
    backend().RunFrame();

    // Nor with the side panel out over the screen.
    OpenPanel();
    Press(KeyCode::Space);
    Press(KeyCode::RightArrow);
    EXPECT_FALSE(Scene().inARoll());
    EXPECT_EQ(Panel().GetRollData(), RollData(4, 1));
    Press(KeyCode::Escape);
    backend().RunSeconds(SLIDE + 0.05);
    ASSERT_FALSE(sidePanel().targetOpenedState());

    // Free again: Space rolls.
    Press(KeyCode::Space);
    EXPECT_TRUE(backend().RunUntil([&] { return Scene().showingAResult(); }, 300));
}

}  // namespace
}  // namespace NoctavisTools::Testing
