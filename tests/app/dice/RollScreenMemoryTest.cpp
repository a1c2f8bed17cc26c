// Back where the player left it: the roll screen, left for another view and opened again in
// the same run, shows its tabs, their pools and hunger, the dice on the table with their
// marks and the reading as they were; a new run starts afresh.

#include <algorithm>
#include <string>
#include <vector>

#include "app/dice/CharacterOptionView.h"
#include "app/dice/Simple2DDiceScene.h"
#include "app/dice/SliderOptionPanel.h"
#include "app/dice/SliderOptionView.h"
#include "engine/services/Random.h"
#include "tests/app/dice/RollViewAppFixture.h"

namespace NoctavisTools::Testing {
namespace {

using View = BaseView::NoctavisView;

class RollScreenMemoryTest : public RollViewAppFixture {
protected:
    // Leaves for the about screen through the side panel, and comes back the same way.
    void LeaveAndComeBack() {
        OpenPanel();
        TapSceneButton(View::About);
        ASSERT_EQ(activeView().noctavisView(), View::About);
        OpenPanel();
        TapSceneButton(View::V5Roll2D);
        ASSERT_EQ(activeView().noctavisView(), View::V5Roll2D);
        backend().RunFrame();
    }
    std::vector<std::string> TabTitles() {
        std::vector<std::string> titles;
        for (const auto& tab : Panel().tabViews()) titles.push_back(Must(tab.get()).title());
        return titles;
    }
    std::vector<bool> Marks() {
        std::vector<bool> marks;
        for (Simple2DV5Dice* d : Scene().sceneDices())
            if (auto* normal = dynamic_cast<Simple2DV5NormalDice*>(d)) marks.push_back(normal->rerolled());
        return marks;
    }
    std::vector<DiceV5Results> Faces() {
        std::vector<DiceV5Results> faces;
        for (Simple2DV5Dice* d : Scene().sceneDices()) faces.push_back(d->shownResult());
        return faces;
    }
    std::vector<bool> Strategies() {
        std::vector<bool> shown;
        for (auto s : {V5WillPowerStrategy::MaximiseSucess, V5WillPowerStrategy::SeekCritical,
                       V5WillPowerStrategy::AvoidMessy})
            shown.push_back(Must(Scene().strategyButton(s)).element().activeInHierarchy());
        return shown;
    }
    std::string Reading() { return Must(Scene()._resultText.get()).text(); }
};

TEST_F(RollScreenMemoryTest, TheScreenComesBackAsItWasLeftInTheSameRun) {
    Start();
    const auto anna = StoreCharacter("Anna");
    anna->kAttributes.Set("STRENGHT", 4);
    anna->hunger = 1;
    // The free roll: 7 dice, 2 of them hunger dice.
    TapSliderAt(Must(FreeRoll()._diceSlider.get()), 7.f);
    TapSliderAt(Must(FreeRoll()._hungerSlider.get()), 2.f);
    // Anna's tab: Strength (4) and one hunger die; it stays the tab shown.
    TapOn(Must(Panel().addTab()).element());
    backend().RunFrame();
    auto& tab = Must(dynamic_cast<CharacterOptionView*>(Panel().activeView()));
    ChooseInField(Must(Must(tab._characterStatSelection.get())._attributesDropdown.get()), "Strength (4)");
    ASSERT_EQ(Scene().sceneDices().size(), 4u);

    // A roll, then a reroll of one die: a mark and a count in the reading.
    std::vector<int> values{9, 2, 9, 0, 5};  // H10 N3 N10 N1, then the N3 becomes a 6
    size_t next = 0;
    // The dice's draws (ten faces) take the values in turn; the sound's pick of a clip the first.
    Engine::ScopedRandomSource random(
        [&](int min, int max) { return max - min == 10 && next < values.size() ? values[next++] : min; });
    TapOn(Must(Scene()._rollDices.get()).element());
    ASSERT_TRUE(backend().RunUntil([&] { return Scene().showingAResult(); }, 300));
    TapOn(Scene().sceneDices()[1]->element());
    TapOn(Must(Scene()._rollDices.get()).element());
    ASSERT_TRUE(backend().RunUntil([&] { return Scene().showingAResult(); }, 300));
    const std::vector<int32_t> table = Scene().sceneDicesResults();
    const std::vector<DiceV5Results> faces = Faces();
    const std::vector<bool> marks = Marks();
    const std::vector<bool> strategies = Strategies();
    const std::string reading = Reading();
    ASSERT_EQ(table, (std::vector<int32_t>{9, 5, 9, 0}));
    ASSERT_NE(reading.find("1 reroll"), std::string::npos) << reading;
    ASSERT_EQ(marks, (std::vector<bool>{true, false, false}));

    LeaveAndComeBack();
    EXPECT_EQ(TabTitles(), (std::vector<std::string>{"Free roll", "Anna"}));
    auto* back = dynamic_cast<CharacterOptionView*>(Panel().activeView());
    ASSERT_NE(back, nullptr) << "Anna's tab is the one shown again";
    EXPECT_EQ(back->character(), anna);
    EXPECT_EQ(Must(back->_characterStatSelection.get()).attributeValue(), "STRENGHT");
    EXPECT_EQ(Must(back->_hungerSlider.get()).sliderValue(), 1.f);
    EXPECT_EQ(Scene().sceneDicesResults(), table);
    EXPECT_EQ(Faces(), faces);
    EXPECT_EQ(Marks(), marks);
    EXPECT_EQ(Reading(), reading);
    EXPECT_EQ(Strategies(), strategies);
    EXPECT_EQ(Scene().rerollCount(), 1);
    // The dice answer taps again, and a full roll starts afresh.
    TapOn(Scene().sceneDices()[2]->element());
    EXPECT_EQ(Scene().CountSelectedDices(), 1);

    // The free roll kept its pool and hunger.
    TapOn(Must(Panel().tabViews().front().get()).element());
    backend().RunFrame();
    EXPECT_EQ(Scene().sceneDices().size(), 7u);
    EXPECT_EQ(Must(FreeRoll()._hungerSlider.get()).sliderValue(), 2.f);
    EXPECT_EQ(Must(FreeRoll()._diceSlider.get()).sliderValue(), 7.f);
}

TEST_F(RollScreenMemoryTest, ADeletedCharacterAndARollUnderWayDoNotComeBackAndANewRunStartsAfresh) {
    Start();
    auto anna = StoreCharacter("Anna");
    TapOn(Must(Panel().addTab()).element());
    backend().RunFrame();
    ASSERT_EQ(TabTitles().size(), 2u);
    // Another view opened while the dice are still revealing (as the shell's own switches
    // do, faster than the side panel): the table comes back blank.
    TapOn(Must(Panel().tabViews().front().get()).element());
    TapOn(Must(Scene()._rollDices.get()).element());
    ASSERT_TRUE(Scene().inARoll());
    ASSERT_NE(selection().SetActiveScene(View::About), nullptr);
    ASSERT_TRUE(Must(manager().gameDataManager.get()).DeleteKindredData(*anna, false));
    LeaveAndComeBack();
    EXPECT_EQ(TabTitles(), (std::vector<std::string>{"Free roll"}));
    EXPECT_FALSE(Scene().showingAResult());
    EXPECT_EQ(Reading(), "");
    EXPECT_EQ(Scene().sceneDices().size(), 5u);

    // Kept in memory only: the next run shows the screen as it starts.
    TapSliderAt(Must(FreeRoll()._diceSlider.get()), 9.f);
    LeaveAndComeBack();
    ASSERT_EQ(Scene().sceneDices().size(), 9u);
    Start();
    EXPECT_EQ(Scene().sceneDices().size(), 5u);
}

}  // namespace
}  // namespace NoctavisTools::Testing
