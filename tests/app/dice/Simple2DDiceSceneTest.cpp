#include "tests/app/dice/RollViewFixture.h"

#include "app/dice/SoundManager.h"
#include "app/dice/V5ResultAnalyser.h"
#include "engine/services/PlayerPrefs.h"

using namespace NoctavisTools;
using Kind = Simple2DV5Dice::V5DiceType;
using S = V5WillPowerStrategy;

namespace {
constexpr Kind H = Kind::Hunger;
constexpr Kind N = Kind::Normal;

class Simple2DDiceSceneTest : public RollViewFixture {};
}  // namespace

TEST_F(Simple2DDiceSceneTest, PoolChangesCreateAndRemoveDiceWithHungerFirst) {
    StartView();
    // The slider view starts at 5 dice, 1 of them hunger.
    EXPECT_EQ(Kinds(), (std::vector<Kind>{H, N, N, N, N}));

    SetPool(7, 3);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{H, H, H, N, N, N, N}));
    const std::vector<Simple2DV5Dice*> before = scene->sceneDices();
    // The container shows them in pool order.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i]->element().GetSiblingIndex(), static_cast<int>(i));

    SetPool(9, 4);  // growing keeps the dice and adds at the end of each group
    const auto& grown = scene->sceneDices();
    EXPECT_EQ(Kinds(), (std::vector<Kind>{H, H, H, H, N, N, N, N, N}));
    EXPECT_EQ(grown[0], before[0]);
    EXPECT_EQ(grown[2], before[2]);
    EXPECT_EQ(grown[4], before[3]);
    for (size_t i = 0; i < grown.size(); ++i) EXPECT_EQ(grown[i]->element().GetSiblingIndex(), static_cast<int>(i));

    SetPool(2, 4);  // more hunger than pool: all hunger, and no die left over
    EXPECT_EQ(Kinds(), (std::vector<Kind>{H, H}));
    EXPECT_EQ(Must(scene->_diceParent).childCount(), 2);
    EXPECT_EQ(scene->sceneDices()[0], before[0]);
}

TEST_F(Simple2DDiceSceneTest, RollLocksThePanelUntilTheRevealEnds) {
    StartView(DiceRoller::RollerType::Animation);
    ScriptDice({5, 6, 7, 8, 1});
    TapRoll();
    EXPECT_TRUE(scene->inARoll());
    EXPECT_TRUE(panel().isLocked());
    EXPECT_FALSE(Must(scene->_rollDices).interactable());

    // Taps on the panel, the plus button and the roll button do nothing while rolling.
    TapSliderAt(Must(sliderView()._diceSlider), 12.f);
    Tap(Must(panel().addTab()));
    EXPECT_EQ(Must(sliderView()._diceSlider).sliderValue(), 5.f);
    EXPECT_EQ(panel().tabViews().size(), 1u);
    EXPECT_EQ(scene->sceneDices().size(), 5u);

    backend.RunSeconds(0.25);
    EXPECT_FALSE(scene->inARoll());
    EXPECT_TRUE(scene->showingAResult());
    EXPECT_FALSE(panel().isLocked());
    EXPECT_TRUE(Must(scene->_rollDices).interactable());
    EXPECT_EQ(scene->sceneDicesResults(), (std::vector<int32_t>{5, 6, 7, 8, 1}));

    SetPool(6, 1);  // unlocked again: a pool change blanks the result
    EXPECT_FALSE(scene->showingAResult());
    for (Simple2DV5Dice* dice : scene->sceneDices()) EXPECT_EQ(dice->shownResult(), DiceV5Results::Unknown);
    EXPECT_TRUE(VisibleStrategies().empty());
    EXPECT_EQ(Reading(), "");
}

TEST_F(Simple2DDiceSceneTest, StrategiesShownAreTheAnalysersOnes) {
    struct Case {
        int dice, hunger;
        std::vector<int> values;
        std::vector<S> expected;
    };
    // Values are faces minus one; hunger dice come first.
    const Case cases[] = {
        {4, 1, {0, 9, 9, 3}, {S::MaximiseSucess}},                                  // H1 N10 N10 N4
        {5, 2, {9, 6, 9, 2, 7}, {S::MaximiseSucess, S::SeekCritical, S::AvoidMessy}},  // H10 H7 N10 N3 N8
        {4, 2, {9, 9, 9, 1}, {S::MaximiseSucess, S::SeekCritical}},                 // H10 H10 N10 N2
        {4, 0, {9, 9, 9, 9}, {}},                                                   // four normal 10s
        {3, 3, {1, 2, 3}, {}},                                                      // hunger dice only
    };
    StartView();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dice);
        SetPool(c.dice, c.hunger);
        ScriptDice(c.values);
        TapRoll();
        backend.RunFrame();
        EXPECT_EQ(VisibleStrategies(), c.expected);

        std::vector<IDice*> dices(scene->sceneDices().begin(), scene->sceneDices().end());
        auto reading = V5ResultAnalyser().CheckResult(dices, scene->sceneDicesResults());
        std::vector<S> analysed;
        for (const auto& s : dynamic_cast<V5DiceResultData&>(*reading).v5WillPowerAvalablesStrategies)
            analysed.push_back(s.v5WillPowerStrategy);
        EXPECT_EQ(analysed, c.expected);
    }
}

TEST_F(Simple2DDiceSceneTest, AtMostThreeNormalDiceCanBeSelected) {
    StartView();
    SetPool(6, 1);
    // Before a result the dice do not react.
    Tap(*NormalDice()[0]);
    EXPECT_EQ(scene->CountSelectedDices(), 0);

    ScriptDice({1, 1, 1, 1, 1, 1});
    TapRoll();
    auto dice = NormalDice();
    for (int i = 0; i < 4; ++i) Tap(*dice[static_cast<size_t>(i)]);
    EXPECT_EQ(scene->CountSelectedDices(), 3);
    EXPECT_FALSE(dice[3]->selected());  // the fourth is refused
    Tap(*dice[1]);                      // a selected die unselects
    EXPECT_FALSE(dice[1]->selected());
    Tap(*dice[3]);
    EXPECT_EQ(scene->GetSelectedDices(), (std::vector<Simple2DV5NormalDice*>{dice[0], dice[2], dice[3]}));
    EXPECT_NE(Must(dice[0]->_visualBackground).color(), Must(dice[4]->_visualBackground).color());
}

TEST_F(Simple2DDiceSceneTest, StrategyButtonReplacesTheSelection) {
    StartView();
    SetPool(5, 1);
    ScriptDice({5, 1, 6, 2, 3});  // H6 N2 N7 N3 N4: three normal failures
    TapRoll();
    auto dice = NormalDice();
    Tap(*dice[1]);  // the N7 by hand
    Tap(Must(scene->strategyButton(S::MaximiseSucess)));
    EXPECT_EQ(scene->GetSelectedDices(), (std::vector<Simple2DV5NormalDice*>{dice[0], dice[2], dice[3]}));
    EXPECT_FALSE(scene->inARoll());  // nothing rolls until the roll button
}

TEST_F(Simple2DDiceSceneTest, RerollTouchesOnlyTheSelectionAndReadsTheWholePool) {
    StartView();
    SetPool(5, 2);
    ScriptDice({9, 4, 0, 9, 7});  // H10 H5 N1 N10 N8: AvoidMessy is offered
    TapRoll();
    ASSERT_EQ(VisibleStrategies(), (std::vector<S>{S::MaximiseSucess, S::SeekCritical, S::AvoidMessy}));
    auto dice = NormalDice();
    Tap(*dice[0]);
    Tap(*dice[1]);
    ScriptDice({9, 2});  // the N1 becomes a 10, the N10 a 3
    TapRoll();
    EXPECT_EQ(scene->sceneDicesResults(), (std::vector<int32_t>{9, 4, 9, 2, 7}));
    EXPECT_EQ(scene->sceneDices()[0]->shownResult(), DiceV5Results::SucessMessy);
    EXPECT_EQ(scene->sceneDices()[2]->shownResult(), DiceV5Results::SucessCritical);
    EXPECT_EQ(scene->sceneDices()[3]->shownResult(), DiceV5Results::Failure);
    EXPECT_EQ(scene->sceneDices()[4]->shownResult(), DiceV5Results::Sucess);
    // H10 H5 N10 N3 N8 read again as a whole.
    EXPECT_EQ(VisibleStrategies(), (std::vector<S>{S::MaximiseSucess, S::SeekCritical, S::AvoidMessy}));
    ASSERT_TRUE(scene->lastResult());
    EXPECT_EQ(scene->lastResult()->nbMessyCrit, 1);

    ScriptDice({1, 1, 1, 1, 1});  // no selection: the whole pool again
    TapRoll();
    EXPECT_EQ(scene->sceneDicesResults(), (std::vector<int32_t>{1, 1, 1, 1, 1}));
}

TEST_F(Simple2DDiceSceneTest, AnEmptyPoolRollsNothingAndOffersNothing) {
    StartView();
    SetPool(0, 0);
    // The button is not for an empty pool; the roll itself reads an empty result.
    EXPECT_FALSE(Must(scene->_rollDices).interactable());
    TapRoll();
    EXPECT_FALSE(scene->showingAResult());
    scene->RollDice();
    EXPECT_TRUE(scene->showingAResult());
    EXPECT_TRUE(scene->sceneDicesResults().empty());
    EXPECT_TRUE(VisibleStrategies().empty());
    EXPECT_EQ(Reading(), "No success");
}

TEST_F(Simple2DDiceSceneTest, ReadingInWordsFollowsEachRollAndReroll) {
    struct Case {
        int dice, hunger;
        std::vector<int> values;
        std::string reading;
    };
    const Case cases[] = {
        {4, 1, {9, 9, 2, 6}, "5 successes · Messy critical"},    // H10 N10 (a messy pair: 4) N3 N7
        {4, 2, {0, 3, 2, 2}, "No success · a 1 on a hunger die: bestial if the roll fails"},  // H1 H4 N3 N3
        {3, 0, {9, 9, 5}, "5 successes · Critical!"},            // N10 N10 N6
        {3, 1, {5, 1, 2}, "1 success"},                          // H6 N2 N3
        {2, 1, {0, 9}, "1 success · a 1 on a hunger die: bestial if the roll fails"},   // H1 N10
    };
    StartView();
    for (const Case& c : cases) {
        SetPool(c.dice, c.hunger);
        ScriptDice(c.values);
        TapRoll();
        EXPECT_EQ(Reading(), c.reading);
    }
    // A reroll updates it and is counted: the last case's N10 becomes a 2.
    Tap(*NormalDice()[0]);
    ScriptDice({1});
    TapRoll();
    EXPECT_EQ(Reading(), "No success · a 1 on a hunger die: bestial if the roll fails · 1 reroll");

    // The reading follows the player's language.
    auto& localization = Engine::Localization::Instance();
    const Engine::LanguageLocale english = localization.selectedLocale();
    localization.SetSelectedLocale(Must(localization.FindLocale("fr")));
    EXPECT_EQ(Reading(), "Aucun succès · un 1 sur un dé de Soif : bestial si le jet échoue · 1 relance");
    localization.SetSelectedLocale(english);
    EXPECT_EQ(Reading(), "No success · a 1 on a hunger die: bestial if the roll fails · 1 reroll");
}

TEST_F(Simple2DDiceSceneTest, LeavingDuringARevealAndItsSoundStopsCleanly) {
    TempFolder prefs;
    Engine::PlayerPrefs::SetFolder(prefs.path());
    // The app's sound service lives on its own root, as it does beside the views.
    auto& sound = Must(BuildSoundManager(world.CreateRoot("Services")).GetComponent<SoundManager>());
    sound.Initialize();
    StartView(DiceRoller::RollerType::Animation);
    SetPool(20, 2);
    TapRoll();
    ASSERT_TRUE(roller->isRevealing());
    std::vector<Engine::Handle<SoundSource>> sources;
    for (SoundSource* source : sound.element().GetComponentsInChildren<SoundSource>())
        if (source->isPlaying()) sources.emplace_back(source);
    EXPECT_FALSE(sources.empty());  // the dice sound plays, its waits running
    Engine::Handle<Simple2DDiceRoller> kept = roller;
    Engine::Element& screen = Must(viewRoot->parent());
    Engine::DestroyImmediate(*viewRoot);
    backend.RunSeconds(3.0);  // the reveal would have ended and every clip too
    EXPECT_FALSE(kept);
    EXPECT_EQ(screen.childCount(), 0);
    for (const auto& source : sources) EXPECT_FALSE(source && source->isPlaying());
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
    Engine::PlayerPrefs::SetFolder({});
}

TEST_F(Simple2DDiceSceneTest, SelectingEveryDieOfASmallPoolRollsItWhole) {
    StartView();
    SetPool(3, 0);
    ScriptDice({1, 2, 3});
    TapRoll();
    for (auto* dice : NormalDice()) Tap(*dice);
    ASSERT_EQ(scene->CountSelectedDices(), 3);
    ScriptDice({9, 9, 8});
    TapRoll();
    EXPECT_EQ(scene->sceneDicesResults(), (std::vector<int32_t>{9, 9, 8}));
    EXPECT_EQ(Reading(), "5 successes · Critical! · 1 reroll");
    EXPECT_EQ(scene->CountSelectedDices(), 0);
}

namespace {
std::string Caption(const Simple2DDiceScene& scene) { return Must(scene._rollCaption).text(); }
bool ClearShown(const Simple2DDiceScene& scene) { return Must(scene._clearSelection).element().activeInHierarchy(); }
std::vector<bool> Marks(const std::vector<Simple2DV5NormalDice*>& dice) {
    std::vector<bool> marks;
    for (const auto* d : dice) marks.push_back(Must(d->_rerolledMark).activeInHierarchy());
    return marks;
}
}  // namespace

TEST_F(Simple2DDiceSceneTest, TheRollButtonSaysHowManyDiceItRerollsAndClearUnpicksThem) {
    StartView();
    SetPool(5, 1);
    EXPECT_EQ(Caption(*scene), "Roll");
    ScriptDice({5, 1, 6, 2, 3});  // H6 N2 N7 N3 N4: three normal failures
    TapRoll();
    EXPECT_EQ(Caption(*scene), "Roll");
    EXPECT_FALSE(ClearShown(*scene));
    auto dice = NormalDice();
    Tap(*dice[0]);
    EXPECT_EQ(Caption(*scene), "Reroll 1 die");
    EXPECT_TRUE(ClearShown(*scene));
    Tap(*dice[1]);
    EXPECT_EQ(Caption(*scene), "Reroll 2 dice");
    Tap(*dice[1]);
    EXPECT_EQ(Caption(*scene), "Reroll 1 die");
    Tap(Must(scene->strategyButton(S::MaximiseSucess)));  // the three failures
    EXPECT_EQ(Caption(*scene), "Reroll 3 dice");

    auto& localization = Engine::Localization::Instance();
    const Engine::LanguageLocale english = localization.selectedLocale();
    localization.SetSelectedLocale(Must(localization.FindLocale("fr")));
    EXPECT_EQ(Caption(*scene), "Relancer 3 dés");
    EXPECT_EQ(Must(Must(scene->_clearSelection).element().GetComponentInChildren<Engine::Label>()).text(), "Effacer");
    localization.SetSelectedLocale(english);

    // Clear unpicks them all; the button rolls the whole pool again.
    Tap(Must(scene->_clearSelection));
    EXPECT_EQ(scene->CountSelectedDices(), 0);
    EXPECT_EQ(Caption(*scene), "Roll");
    EXPECT_FALSE(ClearShown(*scene));
    ScriptDice({1, 1, 1, 1, 1});
    TapRoll();
    EXPECT_EQ(scene->sceneDicesResults(), (std::vector<int32_t>{1, 1, 1, 1, 1}));
    EXPECT_EQ(scene->rerollCount(), 0);
}

TEST_F(Simple2DDiceSceneTest, RerolledDiceKeepAMarkAndTheReadingCountsRerollsUntilTheNextFullRoll) {
    StartView();
    SetPool(5, 1);
    ScriptDice({5, 1, 6, 2, 3});  // H6 N2 N7 N3 N4
    TapRoll();
    auto dice = NormalDice();
    EXPECT_EQ(Marks(dice), (std::vector<bool>{false, false, false, false}));
    Tap(*dice[0]);
    Tap(*dice[2]);
    ScriptDice({9, 1});  // the N2 becomes a 10, the N3 a 2
    TapRoll();
    EXPECT_EQ(Marks(dice), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(Reading(), "3 successes · 1 reroll");  // N10 N7 and H6
    // The strategies of the new reading are still offered, and one still picks its dice.
    ASSERT_FALSE(VisibleStrategies().empty());
    Tap(Must(scene->strategyButton(S::MaximiseSucess)));
    EXPECT_EQ(scene->GetSelectedDices(), (std::vector<Simple2DV5NormalDice*>{dice[2], dice[3]}));

    // A second reroll moves the marks to its own dice.
    Tap(Must(scene->_clearSelection));
    Tap(*dice[3]);
    ScriptDice({7});
    TapRoll();
    EXPECT_EQ(Marks(dice), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(Reading(), "4 successes · 2 rerolls");

    // A full roll starts afresh: no mark, no count.
    ScriptDice({1, 1, 1, 1, 1});
    TapRoll();
    EXPECT_EQ(Marks(dice), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(Reading(), "No success");

    // So does a new pool after a reroll.
    Tap(*dice[0]);
    ScriptDice({9});
    TapRoll();
    ASSERT_EQ(Marks(dice)[0], true);
    SetPool(6, 1);
    EXPECT_EQ(Marks(NormalDice()), (std::vector<bool>(5, false)));
    EXPECT_EQ(scene->rerollCount(), 0);
}
