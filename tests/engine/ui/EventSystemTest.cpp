/*
 * Checks which element receives pointer events when elements overlap, nest, are clipped or are
 * switched off. Probes append the events they get to one journal owned by the fixture, so a test
 * can compare both the receivers and their order. Pointer input is queued in the backend and
 * delivered by running a frame, while Raycast can be asked directly. The last test checks the
 * click listeners of a button instead of probes.
 */
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UITest.h"

namespace Engine::Testing {
namespace {

// Counts what the event system delivers to one element.
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IScrollHandler {
public:
    // Borrowed from the fixture and used without a null check, so it has to be set before the
    // first event arrives; Target does that.
    std::vector<std::string>* journal = nullptr;
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    // The wheel distance is cut to a whole number, so a delta of 2 is written as "scroll 2".
    void OnScroll(PointerEventData& data) override { Note("scroll " + std::to_string(static_cast<int>(data.scrollDelta.y))); }

private:
    // An entry is the element's name, a space and the event, as in "A enter". Tests compare these
    // strings exactly.
    void Note(const std::string& what) { journal->push_back(element().name + " " + what); }
};

class EventSystemTest : public UITest {
protected:
    // The fill gives the element a graphic for the raycast to hit, and the probe on the same
    // element handles the event. The rectangle is relative to the parent.
    Probe& Target(Element& parent, const std::string& name, Rect rect, Color color = {0.5f, 0.f, 0.f, 1.f}) {
        Element& e = Box(parent, name, rect);
        Fill(e, color);
        auto& probe = e.AddComponent<Probe>();
        probe.journal = &journal;
        return probe;
    }
    // Picks the click entries out of the journal in order. The space in the suffix keeps the match
    // to the whole event word.
    std::vector<std::string> Clicks() const {
        std::vector<std::string> clicks;
        for (const auto& line : journal)
            if (line.ends_with(" click")) clicks.push_back(line);
        return clicks;
    }
    std::vector<std::string> journal;
};

TEST_F(EventSystemTest, TapReachesOnlyTheTopmostTarget) {
    Target(Root(), "Under", {10, 10, 100, 100});
    // The two squares share the area from 50 to 110 in both directions, so 80 lies in both and 20
    // in the lower one alone.
    Target(Root(), "Over", {50, 50, 100, 100});
    backend.RunFrame();

    Tap({80, 80});  // both overlap here; the later sibling is on top
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"Over click"}));
    journal.clear();
    Tap({20, 20});  // only the lower one
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"Under click"}));
}

TEST_F(EventSystemTest, BlockingImageStopsTheTapButAPassiveOneDoesNot) {
    Target(Root(), "Button", {10, 10, 100, 100});
    // Covers the button down to y 60, so a tap at y 30 meets the cover first.
    Element& cover = Box(Root(), "Cover", {0, 0, 200, 60});
    Image& coverImage = Fill(cover, {0.f, 0.f, 0.f, 0.5f});
    backend.RunFrame();

    Tap({50, 30});
    EXPECT_TRUE(Clicks().empty()) << "the cover is a raycast target and has no handler";
    coverImage.SetRaycastTarget(false);
    Tap({50, 30});
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"Button click"}));
}

TEST_F(EventSystemTest, HandlersBubbleFromAChildWithoutOne) {
    Probe& button = Target(Root(), "Button", {10, 10, 100, 100});
    // Placed relative to the button, so on screen it covers 20 to 70 by 20 to 40 and contains the
    // tapped point.
    Element& text = Box(button.element(), "Text", {10, 10, 50, 20});
    auto& label = text.AddComponent<Label>();
    label.SetText("OK");
    // The text must be hit itself, otherwise the ray would reach the button directly and the test
    // would show nothing about bubbling.
    label.SetRaycastTarget(true);
    backend.RunFrame();

    EXPECT_EQ(&ui.eventSystem().Raycast({30, 30})->element(), &text);
    Tap({30, 30});
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"Button click"}));
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameTarget) {
    Target(Root(), "A", {0, 0, 100, 100});
    Target(Root(), "B", {100, 0, 100, 100});
    backend.RunFrame();

    // Press and release go in separate frames, as a real drag from A to B would. The boundary
    // between the two is at x 100.
    backend.QueuePointerDown({50, 50});
    backend.RunFrame();
    backend.QueuePointerUp({150, 50});
    backend.RunFrame();
    EXPECT_TRUE(Clicks().empty());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "A up"), journal.end()) << "the pressed one still hears the release";

    journal.clear();
    backend.QueuePointerDown({50, 50});
    backend.RunFrame();
    backend.QueuePointerMove({150, 50});  // out and back in before the release
    backend.RunFrame();
    // The release point differs from the press point, but both lie on A. It is the target that has
    // to match, not the position.
    backend.QueuePointerUp({60, 50});
    backend.RunFrame();
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"A click"}));
}

TEST_F(EventSystemTest, RaycastSkipsInactiveClippedAndNonBlockingGroups) {
    Probe& hidden = Target(Root(), "Hidden", {0, 0, 50, 50});
    Element& viewport = Box(Root(), "Viewport", {100, 0, 50, 50});
    viewport.AddComponent<RectMask>();
    Target(viewport, "Overflow", {0, 0, 100, 100});  // sticks out of the viewport to x 200
    Element& group = Box(Root(), "Group", {0, 100, 100, 100});
    auto& canvasGroup = group.AddComponent<CanvasGroup>();
    Target(group, "Grouped", {0, 0, 100, 100});
    backend.RunFrame();

    // No frame is run between these changes and the raycasts below, so the raycast has to see the
    // new state at once.
    hidden.element().SetActive(false);
    canvasGroup.SetBlocksRaycasts(false);
    struct Case {
        Vector2 at;
        const char* expected;  // nullptr: nothing hit
    };
    // In order: on the hidden element, inside the viewport, on the part of Overflow cut off at x
    // 150, and on the group that lets rays through.
    for (const Case& c : {Case{{10, 10}, nullptr}, Case{{120, 20}, "Overflow"}, Case{{170, 20}, nullptr},
                          Case{{50, 150}, nullptr}}) {
        Graphic* hit = ui.eventSystem().Raycast(c.at);
        std::string name = hit ? hit->element().name : "nothing";
        EXPECT_EQ(name, c.expected ? c.expected : "nothing") << "at " << c.at.x << ", " << c.at.y;
    }
    canvasGroup.SetBlocksRaycasts(true);
    // Turning blocking on again makes the same point hit, which shows that the earlier miss came
    // from the group's setting and not from its place.
    ASSERT_NE(ui.eventSystem().Raycast({50, 150}), nullptr);
}

TEST_F(EventSystemTest, HoverEntersAndExitsAndWheelGoesToTheTopmostScrollHandler) {
    Target(Root(), "A", {0, 0, 100, 100});
    backend.QueuePointerMove({50, 50});
    backend.RunFrame();
    backend.QueuePointerMove({150, 150});
    backend.RunFrame();
    // The pointer was last at 150, 150, outside A.
    backend.Scroll({50, 50}, {0, 2});
    // The wheel comes with a move to its position, so A is entered again.
    EXPECT_EQ(journal, (std::vector<std::string>{"A enter", "A exit", "A enter", "A scroll 2"}));
}

TEST_F(EventSystemTest, ButtonClickListenersRunInOrderOnlyWhenInteractable) {
    Element& e = Box(Root(), "Button", {0, 0, 100, 100});
    Fill(e, Color::White());
    auto& button = e.AddComponent<Button>();
    std::vector<int> calls;
    button.onClick.AddListener([&] { calls.push_back(1); });
    // The id is kept so that this listener alone can be removed later, from between the other two.
    ListenerId second = button.onClick.AddListener([&] { calls.push_back(2); });
    button.onClick.AddListener([&] { calls.push_back(3); });
    backend.RunFrame();

    Tap({50, 50});
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    button.onClick.RemoveListener(second);
    button.SetInteractable(false);
    Tap({50, 50});
    // Pressing from code obeys the interactable flag just as a tap does, so the list of calls is
    // still the one from the first tap.
    button.Press();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    button.SetInteractable(true);
    button.Press();
    // The remaining listeners keep their order after the removal: 1, then 3.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 1, 3}));
}

}  // namespace
}  // namespace Engine::Testing
