// The roll history from the roll screen, by real input: the rolls and rerolls made there
// are listed newest first with each reroll under its roll, the H key opens the panel but
// not over a popup nor while a text field has the keyboard, the clear answer asks first,
// and the history comes back in the next run.

#include <string>
#include <vector>

#include "app/dice/RollHistoryPanel.h"
#include "engine/services/Random.h"
#include "engine/ui/InputField.h"
#include "tests/app/dice/RollViewAppFixture.h"
#include "vyrui/UIElements/FieldTemplates.h"

namespace NoctavisTools::Testing {
namespace {

using PopupQueries::OpenPopups;
using PopupQueries::TopLines;
using PopupQueries::TopPopup;

class RollHistoryPanelTest : public RollViewAppFixture {
protected:
    // A roll of the free tab's pool whose dice draw `values` (0 to 9) in turn.
    void RollShowing(std::vector<int> values) {
        size_t next = 0;
        Engine::ScopedRandomSource random(
            [&](int min, int max) { return max - min == 10 && next < values.size() ? values[next++] : min; });
        TapOn(Must(Scene()._rollDices.get()).element());
        ASSERT_TRUE(backend().RunUntil([&] { return Scene().showingAResult(); }, 300));
    }
    // The faces on the table.
    std::vector<int32_t> Faces() {
        std::vector<int32_t> faces;
        for (int32_t value : Scene().sceneDicesResults()) faces.push_back(value + 1);
        return faces;
    }
    void PressH() {
        backend().PressKey(Engine::KeyCode::H);
        backend().RunFrame();
    }
    std::string Title() {
        auto* popup = TopPopup();
        return popup ? Must(popup->_titleText.get()).text() : "<no popup>";
    }
    std::string MainText() { return Must(Must(TopPopup())._mainText.get()).text(); }
    void Answer(int index) {
        TapOn(Must(Must(TopPopup()).GetButton(index)).element());
        backend().RunFrame();
    }
    const std::deque<RollRecord>& Rolls() { return Must(manager().rollHistory.get()).rolls(); }
};

TEST_F(RollHistoryPanelTest, TheHKeyListsTheRollsNewestFirstWithEachRerollUnderItsRoll) {
    Start();
    TapSliderAt(Must(FreeRoll()._diceSlider.get()), 4.f);
    TapSliderAt(Must(FreeRoll()._hungerSlider.get()), 1.f);
    RollShowing({0, 2, 9, 9});  // H1 N3 N10 N10
    const std::vector<int32_t> first = Faces();
    TapSliderAt(Must(FreeRoll()._difficultySlider.get()), 4.f);
    RollShowing({5, 5, 5, 1});  // H6 N6 N6 N2, against difficulty 4
    const std::vector<int32_t> second = Faces();
    TapOn(Scene().sceneDices()[3]->element());
    RollShowing({9, 9});  // the N2 becomes a 10
    const std::vector<int32_t> rerolled = Faces();
    ASSERT_EQ(first, (std::vector<int32_t>{1, 3, 10, 10}));
    ASSERT_EQ(second, (std::vector<int32_t>{6, 6, 6, 2}));
    ASSERT_EQ(rerolled, (std::vector<int32_t>{6, 6, 6, 10}));
    ASSERT_EQ(Rolls().size(), 2u);
    EXPECT_EQ(Rolls()[0].faces, second);
    EXPECT_EQ(Rolls()[0].rerolls, (std::vector<RollRecord::Reroll>{{{3}, {10}}}));
    EXPECT_EQ(Rolls()[1].faces, first);
    EXPECT_EQ(Rolls()[1].hunger, 1);
    EXPECT_EQ(Rolls()[0].difficulty, 4);
    EXPECT_EQ(Rolls()[1].difficulty, std::nullopt);

    PressH();
    ASSERT_EQ(OpenPopups(), 1);
    EXPECT_EQ(Title(), "Roll history");
    EXPECT_EQ(MainText(), "2 rolls, newest first");
    const std::vector<std::string> lines = TopLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Free roll\n4 dice, 1 hunger · difficulty 4\nHunger: 6 · Normal: 6 6 2\n3 successes · Failure, 1 short\n"
                            "    Reroll: 2 → 10 · 4 successes · Win, margin 0"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("Hunger: 1 · Normal: 3 10 10\n4 successes · Critical! · a 1 on a hunger die"),
              std::string::npos)
        << lines[1];

    // Not a second time over the panel itself.
    PressH();
    EXPECT_EQ(OpenPopups(), 1);
    Answer(1);
    EXPECT_EQ(OpenPopups(), 0);
}

TEST_F(RollHistoryPanelTest, TheHKeyIsTypedNotObeyedWhileATextFieldHasTheKeyboard) {
    Start();
    // A text field on the roll screen, as a form on it would have.
    Engine::Element& made = VyrUI::UIElements::BuildVyrInputField(Scene().element(), "Note");
    made.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    made.SetPivot({0.f, 0.f});
    made.SetAnchoredPosition({20.f, 400.f});
    made.SetSizeDelta({300.f, 80.f});
    backend().RunFrame();
    auto& field = Must(made.GetComponentInChildren<Engine::InputField>());
    TapOn(field.element());
    backend().RunFrame();
    ASSERT_TRUE(field.isFocused());
    backend().PressKey(Engine::KeyCode::H);
    backend().TypeText("h");
    backend().RunFrame();
    EXPECT_EQ(OpenPopups(), 0);
    EXPECT_EQ(field.text(), "h");

    // Once the field lets go of the keyboard, H opens the panel.
    backend().PressKey(Engine::KeyCode::Return);
    backend().RunFrame();
    // A tap on the dice area, beside the field.
    const Engine::Rect dice = Must(Scene()._diceParent.get()).screenRect();
    backend().Tap({dice.x + dice.width - 20.f, dice.y + dice.height - 20.f});
    backend().RunFrame();
    ASSERT_FALSE(field.isFocused());
    PressH();
    EXPECT_EQ(Title(), "Roll history");
    EXPECT_EQ(MainText(), "No roll kept yet.");
    EXPECT_EQ(Must(TopPopup()).buttonCount(), 1);  // nothing to clear
}

TEST_F(RollHistoryPanelTest, ClearAsksFirstAndEmptiesTheFileOnlyOnceConfirmed) {
    Start();
    RollShowing({1, 2, 3, 4, 5});
    RollShowing({6, 7, 8, 9, 0});
    TapOn(Must(Scene().element().Find("RollRow/History")));
    backend().RunFrame();
    ASSERT_EQ(TopLines().size(), 2u);

    Answer(0);  // Clear history
    EXPECT_EQ(Title(), "Clear the roll history?");
    EXPECT_EQ(MainText(), "The 2 rolls kept will be removed for good.");
    Answer(0);  // Cancel: back to the panel, nothing removed
    EXPECT_EQ(Title(), "Roll history");
    EXPECT_EQ(TopLines().size(), 2u);
    EXPECT_EQ(Rolls().size(), 2u);

    Answer(0);
    Answer(1);  // Clear
    EXPECT_EQ(OpenPopups(), 1);
    EXPECT_EQ(MainText(), "No roll kept yet.");
    EXPECT_TRUE(Rolls().empty());
    ASSERT_TRUE(Must(manager().rollHistory.get()).Flush());
    EXPECT_TRUE(RollHistory(RollHistory::DefaultPath()).rolls().empty());
}

// The file is read once the first frame is shown, before any input can roll or open the
// panel: every roll of the run before is listed, and is still there in the run after.
TEST_F(RollHistoryPanelTest, TheRollsOfARunAreListedInTheNext) {
    Start();
    RollShowing({9, 9, 9, 9, 9});
    Close();  // quitting writes what waits
    Build();
    EXPECT_EQ(manager().rollHistory, nullptr);
    backend().RunFrame();
    ASSERT_NE(manager().rollHistory, nullptr);
    EXPECT_EQ(Rolls().size(), 1u);
    ASSERT_TRUE(backend().RunUntil([this] { return selection().activeView() != nullptr; }, 20));
    backend().RunFrames(2);
    RollShowing({0, 0, 0, 0, 0});
    PressH();
    const std::vector<std::string> lines = TopLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("Hunger: 10 · Normal: 10 10 10 10"), std::string::npos) << lines[1];
    Close();
    Start();
    EXPECT_EQ(Rolls().size(), 2u);
}

}  // namespace
}  // namespace NoctavisTools::Testing
