// The keyboard through the event system: Tab's reading order and its scopes, Space and
// Return on the focused widget, the keys it takes from the screen, the focus ring.

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UITest.h"

namespace Engine::Testing {
namespace {

// Builds buttons that record their names when clicked, and walks the focus through them with Tab.
// Tests read the focus as an element name, so names have to differ within a test.
class KeyboardFocusTest : public UITest {
protected:
    Button& MakeButton(Element& parent, const std::string& name, Rect rect) {
        Element& e = Box(parent, name, rect);
        Fill(e, {0.4f, 0.4f, 0.4f, 1.f});
        auto& button = e.AddComponent<Button>();
        // The name is captured by value because the parameter is a reference that may be gone by
        // the time of the click.
        button.onClick.AddListener([this, name] { clicked.push_back(name); });
        return button;
    }
    EventSystem& events() { return ui.eventSystem(); }
    // An empty string stands for no focus.
    std::string Focused() {
        Element* e = events().currentSelected();
        return e ? e->name : "";
    }
    // The names Tab (or Shift+Tab) reaches, press by press.
    std::vector<std::string> Walk(int presses, int modifiers = MODIFIER_NONE) {
        std::vector<std::string> reached;
        for (int i = 0; i < presses; ++i) {
            // The focus stays where the last press left it, so a following Walk goes on from
            // there.
            backend.PressKey(KeyCode::Tab, modifiers);
            reached.push_back(Focused());
        }
        return reached;
    }

    std::vector<std::string> clicked;
};

TEST_F(KeyboardFocusTest, TabReadsRowsFromTheTopLeftToRightWhateverTheTreeOrder) {
    // Made bottom first: the order comes from where they stand.
    MakeButton(Root(), "Bottom", {20, 150, 160, 30});
    MakeButton(Root(), "RightOfTop", {120, 14, 60, 30});  // a little lower, still the top row
    MakeButton(Root(), "LeftOfTop", {10, 10, 60, 40});
    // This button and the next two must be skipped for different reasons: not interactable,
    // inactive, and outside the visible area. None of them may appear in the walks below.
    MakeButton(Root(), "Middle", {60, 80, 80, 30}).SetInteractable(false);
    MakeButton(Root(), "Hidden", {60, 80, 80, 30}).element().SetActive(false);
    MakeButton(Root(), "OffScreen", {300, 80, 80, 30});
    Button& overlay = MakeButton(Root(), "Overlay", {0, 0, 200, 200});
    // The overlay covers the other visible buttons. It is taken out of the Tab order, and its
    // image is no raycast target, so it does not count as something in front of them.
    overlay.SetNavigable(false);
    overlay.GetComponent<Image>()->SetRaycastTarget(false);
    backend.RunFrame();

    // Three buttons can be reached, so the fourth press wraps to the first. Going back from there
    // wraps the other way, to Bottom and then RightOfTop.
    EXPECT_EQ(Walk(4), (std::vector<std::string>{"LeftOfTop", "RightOfTop", "Bottom", "LeftOfTop"}));
    EXPECT_EQ(Walk(2, MODIFIER_SHIFT), (std::vector<std::string>{"Bottom", "RightOfTop"}));
    EXPECT_TRUE(clicked.empty()) << "moving the focus presses nothing";
}

TEST_F(KeyboardFocusTest, AScrollViewIsOneStopReadInItsOwnOrderAndScrolledIntoView) {
    MakeButton(Root(), "Above", {10, 0, 80, 20});
    Element& view = Box(Root(), "View", {0, 30, 200, 100});
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    // Without inertia no leftover motion can shift the content after Tab has scrolled it.
    scroll.SetInertia(false);
    // The content is 400 high in a view of 100, so Left1 at y 300 is out of sight until the view
    // scrolls.
    Element& content = Box(view, "Content", {0, 0, 200, 400});
    scroll.SetContent(&content);
    // Two columns, the left one first in the tree: read down the left, then the right.
    MakeButton(content, "Left0", {0, 0, 90, 40});
    MakeButton(content, "Left1", {0, 300, 90, 40});
    MakeButton(content, "Right0", {110, 0, 90, 40});
    MakeButton(Root(), "Below", {10, 170, 80, 20});
    backend.RunFrame();

    // Sorted by rows, Right0 would come before Left1. Inside the scroll view the tree order counts
    // instead, and the view as a whole has its place between Above and Below.
    EXPECT_EQ(Walk(5), (std::vector<std::string>{"Above", "Left0", "Left1", "Right0", "Below"}));
    // Two steps back from Below pass Right0 and reach Left1, which must now lie within the view's
    // y 30 to 130.
    backend.PressKey(KeyCode::Tab, MODIFIER_SHIFT);
    backend.PressKey(KeyCode::Tab, MODIFIER_SHIFT);
    ASSERT_EQ(Focused(), "Left1");
    const Rect shown = events().currentSelected()->screenRect();
    EXPECT_GE(shown.y, 30.f);
    EXPECT_LE(shown.yMax(), 130.f) << "Tab scrolled the far button into the view";
}

TEST_F(KeyboardFocusTest, AFocusScopeHoldsTabAndGivesTheFocusBackWhenItGoes) {
    MakeButton(Root(), "Opener", {10, 10, 60, 30});
    MakeButton(Root(), "Other", {100, 10, 60, 30});
    backend.PressKey(KeyCode::Tab);
    ASSERT_EQ(Focused(), "Opener");

    Element& popup = Box(Root(), "Popup", {20, 60, 160, 120});
    MakeButton(popup, "Yes", {10, 80, 60, 30});
    MakeButton(popup, "No", {90, 80, 60, 30});
    // The scope is added while Opener has the focus, which is what it has to remember for later.
    popup.AddComponent<FocusScope>();
    backend.RunFrame();
    EXPECT_EQ(Focused(), "") << "the scope takes the focus from under it";
    // Opener and Other stay on screen but are out of reach while the scope is there. The walk ends
    // on Yes, so going back starts with No.
    EXPECT_EQ(Walk(3), (std::vector<std::string>{"Yes", "No", "Yes"}));
    EXPECT_EQ(Walk(2, MODIFIER_SHIFT), (std::vector<std::string>{"No", "Yes"}));

    Destroy(popup);
    // The focus returns in the frame after the popup is destroyed.
    backend.RunFrame();
    EXPECT_EQ(Focused(), "Opener") << "back where it was";
    // The focus was moved by keyboard before the popup came, and it is still marked as visible
    // after the return.
    EXPECT_TRUE(events().focusVisible());
}

TEST_F(KeyboardFocusTest, SpaceAndReturnActivateTheFocusedWidgetAndTakeTheKey) {
    MakeButton(Root(), "Button", {10, 10, 60, 30});
    Element& box = Box(Root(), "Toggle", {100, 10, 30, 30});
    Fill(box, {0.4f, 0.4f, 0.4f, 1.f});
    auto& toggle = box.AddComponent<Toggle>();
    backend.RunFrame();

    backend.PressKey(KeyCode::Space);
    EXPECT_TRUE(clicked.empty()) << "nothing has the focus: Space is the screen's";
    // Down and up are queued separately so that the check falls in the frame in which the key goes
    // down.
    backend.QueueKeyDown(KeyCode::Return);
    backend.RunFrame();
    EXPECT_TRUE(EventSystem::KeyDownForScreen(KeyCode::Return));
    backend.QueueKeyUp(KeyCode::Return);
    backend.RunFrame();

    backend.PressKey(KeyCode::Tab);
    for (KeyCode key : {KeyCode::Space, KeyCode::Return}) {
        backend.QueueKeyDown(key);
        backend.RunFrame();
        // The two checks are the two sides of one rule: a key used by the focused widget is
        // withheld from the screen in that frame.
        EXPECT_TRUE(events().KeyTakenByFocus(key));
        EXPECT_FALSE(EventSystem::KeyDownForScreen(key)) << "the focused button took it";
        backend.QueueKeyUp(key);
        backend.RunFrame();
    }
    EXPECT_EQ(clicked, (std::vector<std::string>{"Button", "Button"}));
    // A held key repeats nothing.
    InputEvent repeat;
    // The event is pushed by hand because it needs the repeat flag, which sets a held key apart
    // from a new press.
    repeat.type = InputEventType::KeyDown;
    repeat.key = KeyCode::Space;
    repeat.repeat = true;
    Input::Push(repeat);
    backend.RunFrame();
    EXPECT_EQ(clicked.size(), 2u);

    // The toggle stands to the right of the button in the same row, so it is next. Space turns it
    // on and Return turns it off again, so both keys flip it.
    backend.PressKey(KeyCode::Tab);
    backend.PressKey(KeyCode::Space);
    EXPECT_TRUE(toggle.isOn());
    backend.PressKey(KeyCode::Return);
    EXPECT_FALSE(toggle.isOn());
    // Escape is never taken: every listener watching it sees it.
    backend.QueueKeyDown(KeyCode::Escape);
    backend.RunFrame();
    EXPECT_TRUE(EventSystem::KeyDownForScreen(KeyCode::Escape));
}

TEST_F(KeyboardFocusTest, ArrowKeysMoveAFocusedSliderOnly) {
    Element& e = Box(Root(), "Slider", {0, 0, 200, 20});
    Fill(e, {0.3f, 0.3f, 0.3f, 1.f});
    auto& slider = e.AddComponent<Slider>();
    slider.SetRange(0.f, 10.f);
    slider.SetWholeNumbers(true);
    // Starting at 5 with whole numbers, an arrow moves the value by 1, and both ends leave room to
    // test Home and End.
    slider.SetValue(5.f);
    backend.RunFrame();
    // The slider does not have the focus yet, so the key must pass it by.
    backend.PressKey(KeyCode::RightArrow);
    EXPECT_EQ(slider.value(), 5.f) << "not focused: the arrows are the screen's";
    EXPECT_FALSE(events().KeyTakenByFocus(KeyCode::RightArrow));

    backend.PressKey(KeyCode::Tab);
    struct Step {
        KeyCode key;
        float value;
    };
    // The steps build on each other: 5, 6, 7, 6, then End to 10, where Right holds, and Home to 0,
    // where Down holds.
    for (const Step& step : {Step{KeyCode::RightArrow, 6.f}, Step{KeyCode::UpArrow, 7.f}, Step{KeyCode::LeftArrow, 6.f},
                             Step{KeyCode::End, 10.f}, Step{KeyCode::RightArrow, 10.f}, Step{KeyCode::Home, 0.f},
                             Step{KeyCode::DownArrow, 0.f}}) {
        backend.QueueKeyDown(step.key);
        backend.RunFrame();
        EXPECT_EQ(slider.value(), step.value) << static_cast<int>(step.key);
        // The key counts as taken even when the value is already at its limit, so the screen does
        // not react to an arrow at the end of the slider.
        EXPECT_TRUE(events().KeyTakenByFocus(step.key));
        backend.QueueKeyUp(step.key);
        backend.RunFrame();
    }
}

TEST_F(KeyboardFocusTest, TheFocusRingShowsAroundTheFocusedWidgetUntilAPress) {
    // The background differs clearly from the line and halo colours below, so a pixel tells which
    // of them was drawn.
    ui.SetClearColor({0.1f, 0.1f, 0.1f, 1.f});
    Button& button = MakeButton(Root(), "Button", {60, 60, 80, 40});
    FocusRingStyle style;
    style.line = {1.f, 0.9f, 0.f, 1.f};
    style.halo = {0.f, 0.f, 0.5f, 1.f};
    ui.SetFocusRingStyle(style);
    backend.RunFrame();
    // Just outside the button's edges, where the ring's line runs, and well away from it.
    const std::vector<Vector2> onRing{{100, 57}, {100, 103}, {57, 80}, {143, 80}};
    const Vector2 away{20, 20};
    const Color background = PixelAt(away);
    for (Vector2 p : onRing) EXPECT_TRUE(NearColor(PixelAt(p), background)) << p.x << "," << p.y;

    button.Select();  // focused by code or by a tap: no ring
    for (Vector2 p : onRing) EXPECT_TRUE(NearColor(PixelAt(p), background)) << p.x << "," << p.y;
    // Clears the selection so that the Tab below moves the focus to the button afresh, this time
    // from the keyboard.
    events().SetSelected(nullptr);

    backend.PressKey(KeyCode::Tab);
    for (Vector2 p : onRing) EXPECT_TRUE(NearColor(PixelAt(p), style.line, 0.1f)) << p.x << "," << p.y;
    // This point is 6 pixels above the button, 3 further out than the line was sampled.
    EXPECT_TRUE(NearColor(PixelAt({100, 54}), style.halo, 0.1f)) << "the halo outside the line";
    EXPECT_TRUE(NearColor(PixelAt(away), background));

    // The press hides the ring but does not take the focus away, so the two are checked apart.
    Tap({100, 80});
    EXPECT_EQ(Focused(), "Button");
    for (Vector2 p : onRing) EXPECT_TRUE(NearColor(PixelAt(p), background)) << "a press hides it";
}

}  // namespace
}  // namespace Engine::Testing
