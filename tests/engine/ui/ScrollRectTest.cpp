/*
 * Drives a scroll view with drags, wheel steps, flings, paging and direct position calls, and
 * checks where its content comes to rest. The fixture puts a 400-high column in a 100-high
 * viewport, which leaves 300 units of travel, and runs one frame before each test begins. Content
 * offsets are negative once scrolled, from 0 at the top to -300 at the bottom, while the vertical
 * normalised position runs from 1 at the top to 0 at the bottom. Tests that need exact offsets
 * after a drag switch inertia off first, since a release would otherwise start a glide.
 */
#include <cmath>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/services/ReducedMotionScope.h"
#include "tests/engine/ui/UITest.h"

namespace Engine::Testing {
namespace {

class ScrollRectTest : public UITest {
protected:
    // A 100×100 viewport at the top-left holding a 100×400 column.
    ScrollRectTest() {
        Element& view = Box(Root(), "View", {0, 0, 100, 100});
        Fill(view, {0.1f, 0.1f, 0.1f, 1.f});
        view.AddComponent<RectMask>();
        scroll = &view.AddComponent<ScrollRect>();
        content = &Box(view, "Content", {0, 0, 100, 400});
        scroll->SetContent(content);
        // Records each reported vertical position, so tests can check the notifications as well as
        // the final state.
        scroll->onValueChanged.AddListener([this](Vector2 p) { positions.push_back(p.y); });
        backend.RunFrame();
    }
    float Top() const { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    Element* content = nullptr;
    std::vector<float> positions;
};

TEST_F(ScrollRectTest, DragMovesTheContentAndTheNormalisedPositionFollows) {
    scroll->SetInertia(false);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    // The content follows the pointer one to one, so 75 of the 300 units of travel are used and
    // the normalised position is 1 - 75 / 300 = 0.75.
    backend.Drag({50, 90}, {50, 15}, 5);  // 75 up
    EXPECT_FLOAT_EQ(Top(), -75.f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.75f);
    backend.RunFrame();
    ASSERT_FALSE(positions.empty());
    EXPECT_FLOAT_EQ(positions.back(), 0.75f);

    scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_FLOAT_EQ(Top(), -300.f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Top(), -150.f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, WheelScrollsAndStopsAtTheEdges) {
    // One wheel step down moves the content by scrollSensitivity. The three steps back up would
    // overshoot the top by two, so they show the clamp there.
    backend.Scroll({50, 50}, {0, -1});
    EXPECT_FLOAT_EQ(Top(), -scroll->scrollSensitivity());
    backend.Scroll({50, 50}, {0, 3});
    EXPECT_FLOAT_EQ(Top(), 0.f) << "held at the top";
    backend.Scroll({50, 50}, {0, -50});
    EXPECT_FLOAT_EQ(Top(), -300.f) << "held at the bottom";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
}

TEST_F(ScrollRectTest, DragOnAButtonInsideScrollsInsteadOfClicking) {
    Element& e = Box(*content, "Button", {0, 0, 100, 100});
    Fill(e, Color::White());
    auto& button = e.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    backend.RunFrame();

    scroll->SetInertia(false);
    // The press lands on the button, but the 40 units of movement hand the gesture to the scroll
    // view: no click is raised and the button must not be left in its pressed state.
    backend.Drag({50, 80}, {50, 40}, 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(Top(), -30.f);
    EXPECT_NE(button.currentSelectionState(), SelectionState::Pressed);
    scroll->SetVerticalNormalizedPosition(1.f);
    backend.RunSeconds(2.0);
    Tap({50, 10});  // a still tap on the button is a click
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, FlingGlidesOnAndSlowsDownUntilItRests) {
    backend.Drag({50, 95}, {50, 45}, 3);  // fast: 50 units in three frames
    float released = Top();
    backend.RunFrame();
    EXPECT_LT(Top(), released) << "inertia carries it on";
    EXPECT_LT(scroll->velocity().y, 0.f);
    backend.RunSeconds(5.0);
    // The comparison is exact on purpose: the velocity has to end at zero, not merely become
    // small, for the world to stop asking for frames.
    EXPECT_EQ(scroll->velocity().y, 0.f);
    EXPECT_GE(Top(), -300.f);
    float rest = Top();
    backend.RunFrames(3);
    EXPECT_EQ(Top(), rest);
    EXPECT_EQ(world.SecondsUntilNextFrame(), std::numeric_limits<double>::infinity()) << "at rest, no more frames";
}

TEST_F(ScrollRectTest, WithReducedMotionAFlingAndASpringJumpToWhereTheyWouldRest) {
    ReducedMotionScope reduced;
    // A speed of 500 that keeps 0.135 of itself each second covers 500 / -ln(0.135), about 250
    // units in total. That is short of the 300 units of travel, so the bottom edge does not affect
    // this result.
    scroll->SetVelocity({0.f, -500.f});
    backend.RunFrame();
    // The glide's whole way in one frame: 500 units/s decaying to 0.135 each second.
    EXPECT_NEAR(Top(), -500.f / -std::log(0.135f), 0.5f);
    EXPECT_EQ(scroll->velocity().y, 0.f);
    const float rest = Top();
    backend.RunFrames(3);
    EXPECT_EQ(Top(), rest);

    // By the same sum this glide would cover about 2500 units, so the clamp decides where it
    // stops.
    scroll->SetVelocity({0.f, -5000.f});  // far past the end: held at it
    backend.RunFrame();
    EXPECT_FLOAT_EQ(Top(), -300.f);
    content->SetAnchoredPosition({0.f, 40.f});  // pulled past the top
    backend.RunFrame();
    EXPECT_EQ(Top(), 0.f) << "the spring back in one frame";
}

TEST_F(ScrollRectTest, ElasticPullPastTheTopSpringsBack) {
    // The pointer events are queued one by one so that the offset can be read while the finger is
    // still down. The finger travels 80 units from 10 to 90, and the content must follow by less
    // than that.
    backend.QueuePointerDown({50, 10});
    backend.RunFrame();
    backend.QueuePointerMove({50, 50});
    backend.RunFrame();
    backend.QueuePointerMove({50, 90});
    backend.RunFrame();
    float pulled = Top();
    EXPECT_GT(pulled, 0.f);
    EXPECT_LT(pulled, 80.f) << "rubber band: less than the finger";
    backend.QueuePointerUp({50, 90});
    backend.RunSeconds(1.0);
    EXPECT_EQ(Top(), 0.f);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewNeverDividesByZero) {
    // At 60 high the content fits inside the 100-high view and there is no travel to divide by.
    // The normalised position then reads 1, setting it moves nothing, and a drag ends back at 0.
    // The loop at the end checks that listeners were not sent a NaN or an infinity either.
    content->SetSizeDelta({100, 60});
    backend.RunFrame();
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_EQ(Top(), 0.f);
    backend.Drag({50, 50}, {50, 10}, 4);
    backend.RunSeconds(1.0);
    EXPECT_EQ(Top(), 0.f) << "springs back to the top";
    for (float p : positions) EXPECT_TRUE(std::isfinite(p));
}

TEST_F(ScrollRectTest, HorizontalViewsScrollSidewaysOnly) {
    // 300 wide in a 100-wide view leaves 200 units of sideways travel, so 50 units left give 50 /
    // 200 = 0.25. The horizontal position counts from 0 at the left edge, whereas the vertical one
    // starts at 1 at the top.
    content->SetSizeDelta({300, 400});
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetInertia(false);
    backend.RunFrame();
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.f);
    backend.Drag({90, 90}, {40, 10}, 5);  // 50 left, 80 up
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -50.f);
    EXPECT_FLOAT_EQ(Top(), 0.f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);
    backend.Scroll({50, 50}, {0, -1});  // a plain wheel moves a sideways view too
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -50.f - scroll->scrollSensitivity());
    scroll->SetHorizontalNormalizedPosition(1.f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -200.f);
}

TEST_F(ScrollRectTest, PagingMovesByTheViewportAndStopsAtTheEnds) {
    scroll->SetVelocity({0.f, -500.f});
    scroll->ScrollByPages(1.f);
    EXPECT_FLOAT_EQ(Top(), -100.f);
    EXPECT_EQ(scroll->velocity().y, 0.f) << "a page stops a glide";
    // A page is the viewport's 100 units. From -100, 2.5 pages would reach -350, which is past the
    // end at -300; later, nine pages back from -200 are held at 0 in the same way.
    scroll->ScrollByPages(2.5f);
    EXPECT_FLOAT_EQ(Top(), -300.f) << "held at the bottom";
    scroll->ScrollByPages(-1.f);
    EXPECT_FLOAT_EQ(Top(), -200.f);
    scroll->ScrollByPages(-9.f);
    EXPECT_FLOAT_EQ(Top(), 0.f);

    content->SetSizeDelta({100, 60});
    backend.RunFrame();
    scroll->ScrollByPages(1.f);
    EXPECT_FLOAT_EQ(Top(), 0.f) << "nothing to page through";
}

TEST_F(ScrollRectTest, ScrollToShowMovesAsLittleAsNeeded) {
    Element& low = Box(*content, "Low", {0, 250, 100, 30});
    Element& high = Box(*content, "High", {0, 20, 100, 30});
    Element& tall = Box(*content, "Tall", {0, 120, 100, 150});
    backend.RunFrame();

    // The element ends at 250 + 30 = 280; with the margin of 10 its foot needs 290, and 290 less
    // the view's height of 100 gives an offset of 190.
    scroll->ScrollToShow(low, 10.f);
    EXPECT_FLOAT_EQ(Top(), -190.f) << "its foot 10 above the viewport's";
    scroll->ScrollToShow(low, 10.f);
    EXPECT_FLOAT_EQ(Top(), -190.f) << "already shown: no move";
    // The view now shows 190 to 290, so this element lies above it and the top edge decides: 20 -
    // 10 = 10.
    scroll->ScrollToShow(high, 10.f);
    EXPECT_FLOAT_EQ(Top(), -10.f) << "its top 10 below the viewport's";
    // At 150 high it can't fit into 100 units, so the top edge wins over the foot: 120 - 10 = 110.
    scroll->ScrollToShow(tall, 10.f);
    EXPECT_FLOAT_EQ(Top(), -110.f) << "taller than the view: its top shows";

    Element& outside = Box(Root(), "Outside", {0, 150, 10, 10});
    scroll->ScrollToShow(outside);
    EXPECT_FLOAT_EQ(Top(), -110.f) << "not in the content: ignored";
}

}  // namespace
}  // namespace Engine::Testing
