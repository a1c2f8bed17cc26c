// The app from the keyboard: Tab's order on the roll screen, a popup holding the focus,
// Space and Return on the focused widget, Escape on an acknowledgement, the focus ring
// in every built-in theme.

#include <algorithm>
#include <string>
#include <vector>

#include "app/dice/Simple2DV5Dice.h"
#include "app/dice/SoundButtonView.h"
#include "app/themes/ContrastRatio.h"
#include "engine/draw/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "tests/app/dice/RollViewAppFixture.h"
#include "vyrui/Popup/VyrPopupManager.h"

namespace NoctavisTools::Testing {
namespace {

using Engine::KeyCode;
using VyrUI::Popup::VyrButtonData;

// Starts the app for each test, which then drives it through key presses and compares the focused
// element with the widgets it looks up. Elements are compared by address, so the same widget has
// to be reached, not one that looks like it.
class KeyboardTest : public RollViewAppFixture {
protected:
    KeyboardTest() { Start(); }

    Engine::EventSystem& events() { return Must(Engine::EventSystem::current()); }
    // Null when nothing has the focus, as right after a popup opens.
    Engine::Element* Focused() { return events().currentSelected(); }
    // Where each press of Tab (or Shift+Tab) puts the focus.
    std::vector<Engine::Element*> Walk(int presses, int modifiers = Engine::MODIFIER_NONE) {
        // Holds the focus after each press, not the one before the first: from no focus, Walk(2)
        // returns the first and second stops and leaves the focus on the second.
        std::vector<Engine::Element*> reached;
        for (int i = 0; i < presses; ++i) {
            backend().PressKey(KeyCode::Tab, modifiers);
            reached.push_back(Focused());
        }
        return reached;
    }
    Engine::Element& RollButton() { return Must(Scene()._rollDices.get()).element(); }
    // The focus goes to the slider inside the titled widget, so that inner element is the one to
    // compare.
    Engine::Element& SliderOf(const Engine::Handle<VyrUI::UIElements::LocalizedVyrSlider>& titled) {
        return Must(Must(titled.get())._slider.get()).element();
    }
    // The roll screen's stops, from the top.
    std::vector<Engine::Element*> RollScreenStops() {
        // The order matters: the Tab test looks for each stop after the one before it. Only the
        // first tab is listed, and other stops may lie in between.
        return {&Find("Screen/TopBarSlot/TopBar/Menu"),
                &Find("Screen/TopBarSlot/TopBar/SoundButton"),
                &Must(Must(Panel().tabViews().front().get())._clickButton.get()).element(),
                &Must(Panel().addTab()).element(),
                &SliderOf(FreeRoll()._diceSlider),
                &SliderOf(FreeRoll()._hungerSlider),
                &RollButton()};
    }
    // A popup with two answers that record their name: "ok" for Enter, "no" for Escape.
    VyrUI::Popup::VyrPopupBase& Ask() {
        // The callback keeps the pointer to the name, so pass string literals. It also writes to
        // this fixture's list, which tells a test which answer was taken and how often.
        auto record = [this](const char* name) { return [this, name](const VyrUI::VyrObject&) { _answers.push_back(name); }; };
        auto* popup = Must(VyrUI::Popup::VyrPopupManager::Instance())
                          .ShowInfoPopup(VyrUI::Popup::VyrPopupBase::Skin::Default, "Sure?", "",
                                         {std::make_shared<VyrButtonData>(VyrButtonData::ButtonType::Confirm, "ok",
                                                                          record("ok"), true, false),
                                          std::make_shared<VyrButtonData>(VyrButtonData::ButtonType::Cancel, "no",
                                                                          record("no"), false, true)});
        // Lets the popup appear and take the focus before a test presses keys.
        backend().RunFrames(2);
        return Must(popup);
    }

    std::vector<std::string> _answers;
};

TEST_F(KeyboardTest, TabGoesThroughTheRollScreenInReadingOrderBothWays) {
    // One round: Tab until the focus comes back to the first stop.
    std::vector<Engine::Element*> round = Walk(1);
    // The limit ends the loop if Tab never returns to the first stop, and the assertion after it
    // then fails. The first stop is not added again, so the round holds it once.
    for (int presses = 0; presses < 60; ++presses) {
        backend().PressKey(KeyCode::Tab);
        if (Focused() == round.front()) break;
        round.push_back(Focused());
    }
    ASSERT_EQ(Focused(), round.front()) << "Tab comes round again";
    // Sorted by address on a copy, which brings duplicates side by side for adjacent_find; the
    // round itself must keep its order for the checks below.
    std::vector<Engine::Element*> sorted = round;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "each stop once a round";
    // The top bar, the tabs, the sliders, then the roll button, whatever sits beside them.
    const std::vector<Engine::Element*> stops = RollScreenStops();
    EXPECT_EQ(round.front(), stops.front());
    // The search never moves back, so the stops must appear in this order, though not next to each
    // other. Once one is missing, the position stays at the end and the later ones fail too.
    auto at = round.begin();
    for (Engine::Element* stop : stops) {
        at = std::find(at, round.end(), stop);
        EXPECT_NE(at, round.end()) << "a stop missing or out of order: " << stop->name;
    }
    // Shift+Tab goes the same way back.
    std::vector<Engine::Element*> back(round.rbegin(), round.rend() - 1);
    // The focus is on the first stop again when the walk back begins. For a round of A, B, C the
    // expected list is C, B, A: reversed without A, then A added at the end.
    back.push_back(round.front());
    EXPECT_EQ(Walk(static_cast<int>(round.size()), Engine::MODIFIER_SHIFT), back);

    // Rolled, the dice that can be picked for a reroll are stops between the sliders and the button.
    TapOn(RollButton());
    // Time for the roll to finish, since which dice can be picked is read from their buttons just
    // after.
    backend().RunSeconds(0.5);
    std::vector<Engine::Element*> dice;
    // Dice whose button is missing or not interactable are left out, as the focus should pass them
    // by.
    for (auto* die : Must(Scene()._diceParent.get()).GetComponentsInChildren<Simple2DV5Dice>())
        if (auto* button = die->GetComponent<Engine::Button>(); button && button->IsInteractable())
            dice.push_back(&die->element());
    ASSERT_FALSE(dice.empty());
    const std::vector<Engine::Element*> order = events().FocusOrder();
    const auto firstDie = std::find(order.begin(), order.end(), dice.front());
    ASSERT_NE(firstDie, order.end());
    // The dice must form one unbroken run in the focus order, in the same sequence as they were
    // collected.
    EXPECT_EQ(std::vector<Engine::Element*>(firstDie, firstDie + static_cast<long>(dice.size())), dice);
    // Compares positions in the order. A slider missing from it would count as the end, so the
    // check would fail then as well.
    EXPECT_GT(firstDie - order.begin(), std::find(order.begin(), order.end(), &SliderOf(FreeRoll()._hungerSlider)) - order.begin());
}

TEST_F(KeyboardTest, SpaceAndReturnActivateTheFocusedWidget) {
    SoundManager& sound = Must(manager()._soundManager.get());
    // Read first, because each key press only flips the setting: one press must change it and a
    // second must bring it back, whatever it was.
    const bool soundWas = sound.useSound();
    // From no focus, two presses reach the second stop, after the menu button.
    Walk(2);
    ASSERT_EQ(Focused(), &Find("Screen/TopBarSlot/TopBar/SoundButton"));
    backend().PressKey(KeyCode::Return);
    EXPECT_NE(sound.useSound(), soundWas) << "Return switched the sound";
    backend().PressKey(KeyCode::Space);
    EXPECT_EQ(sound.useSound(), soundWas) << "and Space back";

    // Other stops lie on the way, so Tab is pressed until the button is reached, at most 20 times,
    // rather than a fixed number of times.
    for (int presses = 0; presses < 20 && Focused() != &RollButton(); ++presses) backend().PressKey(KeyCode::Tab);
    ASSERT_EQ(Focused(), &RollButton());
    backend().PressKey(KeyCode::Space);
    backend().RunSeconds(0.5);
    for (auto* die : Must(Scene()._diceParent.get()).GetComponentsInChildren<Simple2DV5Dice>())
        EXPECT_NE(die->shownResult(), DiceV5Results::Unknown) << "Space rolled";
}

TEST_F(KeyboardTest, APopupHoldsTheFocusAndAFocusedAnswerTakesReturn) {
    // Puts the focus on the first stop, so there is something for the popup to take away and give
    // back.
    Walk(1);
    Engine::Element* opener = Focused();
    ASSERT_NE(opener, nullptr);
    VyrUI::Popup::VyrPopupBase& popup = Ask();
    EXPECT_EQ(Focused(), nullptr) << "nothing under the popup keeps the keyboard";
    Engine::Element* ok = &Must(popup.GetButton(0)).element();
    Engine::Element* no = &Must(popup.GetButton(1)).element();
    // Nothing is focused at first, so three presses give ok, no, and ok again. From there two
    // steps back give no, then ok.
    EXPECT_EQ(Walk(3), (std::vector<Engine::Element*>{ok, no, ok}));
    EXPECT_EQ(Walk(2, Engine::MODIFIER_SHIFT), (std::vector<Engine::Element*>{no, ok}));
    // Moves from ok to no on purpose: Enter's own answer is ok, so only the focused button taking
    // the key can record "no".
    Walk(1);
    ASSERT_EQ(Focused(), no);
    backend().PressKey(KeyCode::Return);
    backend().RunFrame();
    EXPECT_EQ(_answers, std::vector<std::string>{"no"}) << "the focused answer, not the Enter one";
    EXPECT_EQ(VyrUI::Popup::VyrPopupManager::currentlyShownPopupNumber(), 0);
    EXPECT_EQ(Focused(), opener) << "the focus is back where it was";
    // The focus returns still shown as keyboard focus, so the player sees where it is.
    EXPECT_TRUE(events().focusVisible());
}

TEST_F(KeyboardTest, EscapeClosesTheAcknowledgementOfAnEmptyCharacterList) {
    // No stored character: the add-tab button answers with a one-answer warning.
    Engine::Element& add = Must(Panel().addTab()).element();
    // The stops passed are the menu, the sound button, the first tab and then the add-tab button.
    Walk(4);
    ASSERT_EQ(Focused(), &add);
    backend().PressKey(KeyCode::Space);
    backend().RunFrame();
    ASSERT_EQ(VyrUI::Popup::VyrPopupManager::currentlyShownPopupNumber(), 1);
    EXPECT_EQ(Must(Must(PopupQueries::TopPopup())._titleText.get()).text(),
              Wording(ApplicationManager::txt().noCharacterWarning()));
    // The warning has a single answer, so Escape must close it although there is nothing to
    // cancel.
    backend().PressKey(KeyCode::Escape);
    backend().RunFrame();
    EXPECT_EQ(VyrUI::Popup::VyrPopupManager::currentlyShownPopupNumber(), 0);
    EXPECT_FALSE(sidePanel().targetOpenedState()) << "the Escape closed the popup and left the panel";
    EXPECT_EQ(Focused(), &add);
}

TEST_F(KeyboardTest, TheOpenedSidePanelHoldsTheFocusAndEscapeGivesItBack) {
    Engine::Element& menu = Find("Screen/TopBarSlot/TopBar/Menu");
    Walk(1);
    ASSERT_EQ(Focused(), &menu);
    backend().PressKey(KeyCode::Space);
    // A little longer than the slide, so the panel is fully open when the next line checks it.
    backend().RunSeconds(SLIDE + 0.05);
    ASSERT_TRUE(sidePanel().opened());
    // The close button, then one row per view, and round again: nothing under the panel.
    const size_t rows = sidePanel().sceneButtons().size();
    // With three rows, five presses would give the close button, the three rows and the close
    // button again, which is why row i is found at i + 1.
    const std::vector<Engine::Element*> stops = Walk(static_cast<int>(rows) + 2);
    EXPECT_EQ(stops.front(), &Must(sidePanel()._closeButton.get()).element());
    EXPECT_EQ(stops.back(), stops.front());
    for (size_t i = 0; i < rows; ++i)
        EXPECT_EQ(stops[i + 1], &Must(Must(sidePanel().sceneButtons()[i].get())._button.get()).element()) << i;
    backend().PressKey(KeyCode::Escape);
    backend().RunSeconds(SLIDE + 0.05);
    EXPECT_FALSE(sidePanel().opened());
    EXPECT_EQ(Focused(), &menu);
}

// The parameter is a theme's file name without its extension; the test adds ".json" to load it.
class FocusRingLookTest : public KeyboardTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FocusRingLookTest, TheRingAroundTheRollButtonStandsOutFromTheView) {
    auto theme = Must(manager().gameDataManager.get()).GetThemeData(std::string(GetParam()) + ".json");
    ASSERT_TRUE(Must(manager().gameDataManager.get()).SetApplicationTheme(Must(theme.get()), false));
    // Run before the button is measured, so its rectangle and the first capture belong to the new
    // theme.
    backend().RunFrame();
    const Engine::Rect button = RollButton().screenRect();
    // Points on the ring's line, just outside the middle of each edge.
    const float out = Engine::FocusRingStyle{}.gap;
    // For a top edge at y 800 and a gap of 2, the point is at y 798, outside the button, where the
    // view shows until the ring is drawn.
    const std::vector<Engine::Vector2> onRing{{button.center().x, button.y - out},
                                              {button.center().x, button.yMax() + out},
                                              {button.x - out, button.center().y},
                                              {button.xMax() + out, button.center().y}};
    // Captures a new frame at each call and reads the same points, so the two sets of colours can
    // be compared one by one.
    auto pixels = [&] {
        backend().CaptureFrame();
        const Engine::Canvas canvas(backend().frame());
        std::vector<Engine::Color> colours;
        for (Engine::Vector2 p : onRing) colours.push_back(canvas.ColorAt(static_cast<int>(p.x), static_cast<int>(p.y)));
        return colours;
    };
    // Taken while the roll button is not focused, so these are the view's own colours where the
    // ring will be.
    const std::vector<Engine::Color> before = pixels();
    for (int presses = 0; presses < 20 && Focused() != &RollButton(); ++presses) backend().PressKey(KeyCode::Tab);
    ASSERT_EQ(Focused(), &RollButton());
    const std::vector<Engine::Color> after = pixels();
    // Each edge is checked by itself, so a ring hidden on one side fails even if the other three
    // stand out.
    for (size_t i = 0; i < onRing.size(); ++i)
        EXPECT_GE(ContrastRatio(after[i], before[i]), 3.0) << GetParam() << " edge " << i;
}

// The whole test runs once per theme, with the app started anew each time. A new name here must
// match a theme file.
INSTANTIATE_TEST_SUITE_P(Themes, FocusRingLookTest,
                         ::testing::Values("RedAndBlack", "RedAndBlackLight", "WhiteAndBlack", "BlueAndYellow"));

}  // namespace
}  // namespace NoctavisTools::Testing
