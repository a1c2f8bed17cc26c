/*
 * Checks how anchors, pivot, size, position and scale turn into screen rectangles, using a root
 * stretched over a 400×300 headless screen. Tests add children, set their layout values and
 * compare the result with rectangles worked out by hand. Screen y grows downwards, so an anchor of
 * (0, 0) is the top-left corner. Degenerate input, such as zero scale, an empty screen or NaN,
 * must leave finite rectangles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/backend/HeadlessBackend.h"
#include "engine/services/Log.h"

using namespace Engine;

namespace {

// Compares with the float tolerance of a few units in the last place, and names the case on
// failure, since callers check in loops.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
    EXPECT_FLOAT_EQ(actual.width, expected.width) << what;
    EXPECT_FLOAT_EQ(actual.height, expected.height) << what;
}

bool Finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// A 400×300 screen with a root that fills it.
class RectTest : public ::testing::Test {
protected:
    // Runs after all members are initialised, so root is already bound although it is declared
    // further down.
    RectTest() { root.Stretch(); }
    World world;
    HeadlessBackend backend{world, 400.f, 300.f};
    LogCapture log;
    Element& root = world.CreateRoot("root");
};

TEST_F(RectTest, AnchorsPivotSizeAndPositionPlaceTheChild) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
        Rect screen;
    };
    // The corner is the anchor plus position minus pivot times size: bottom-right gives 400 - 10 -
    // 100 = 290 across and 300 - 20 - 50 = 230 down. sizeDelta is added to the span between the
    // anchors, so insets of -20 and -40 leave 380×260.
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, {150, 125, 100, 50}},
        {"top-left", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20, 100, 50}},
        {"bottom-right", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {290, 230, 100, 50}},
        {"pivot off the anchor", {0, 0}, {0, 0}, {.5f, 1}, {100, 50}, {0, 0}, {-50, -50, 100, 50}},
        {"stretch with insets", {0, 0}, {1, 1}, {.5f, .5f}, {-20, -40}, {0, 0}, {10, 20, 380, 260}},
        {"stretch offset", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {5, 5}, {5, 5, 400, 300}},
        {"top band", {0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {0, 0}, {0, 0, 400, 30}},
        {"right half", {.5f, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {200, 0, 200, 300}},
        {"negative size is empty", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {-500, -10}, {0, 0}, {200, 150, 0, 0}},
    };
    for (const auto& c : cases) {
        Element& e = root.AddChild(c.what);
        e.SetAnchors(c.anchorMin, c.anchorMax);
        e.SetPivot(c.pivot);
        e.SetSizeDelta(c.sizeDelta);
        e.SetAnchoredPosition(c.position);
        ExpectRect(e.screenRect(), c.screen, c.what);
        // The local rectangle has its origin at the pivot: the top band, 400 wide with pivot x
        // 0.5, starts at -200.
        Rect local = e.rect();
        EXPECT_FLOAT_EQ(local.x, -c.pivot.x * c.screen.width) << c.what;
        EXPECT_FLOAT_EQ(local.y, -c.pivot.y * c.screen.height) << c.what;
    }
}

TEST_F(RectTest, NestedElementsAndScaleCompose) {
    Element& panel = root.AddChild("panel");
    panel.SetAnchors({0, 0}, {0, 0});
    panel.SetPivot({0, 0});
    panel.SetSizeDelta({200, 100});
    panel.SetAnchoredPosition({50, 40});
    Element& inner = panel.AddChild("inner");
    inner.Stretch();
    inner.SetSizeDelta({-20, -20});
    // The -20 is shared by both sides, which leaves an inset of 10 all round.
    ExpectRect(inner.screenRect(), {60, 50, 180, 80}, "inner");

    panel.SetLocalScale({2, 0.5f, 1});  // scales around the panel's pivot (its top-left)
    ExpectRect(panel.screenRect(), {50, 40, 400, 50}, "scaled panel");
    // The inset scales too: 10 becomes 20 across and 5 down, so the corner moves to 50 + 20 and 40
    // + 5.
    ExpectRect(inner.screenRect(), {70, 45, 360, 40}, "inner of scaled panel");
    EXPECT_FLOAT_EQ(inner.lossyScale().x, 2.f);

    Vector2 local;
    ASSERT_TRUE(inner.ScreenToLocalPoint({250, 65}, local));
    Vector2 back = inner.LocalToScreenPoint(local);
    EXPECT_FLOAT_EQ(back.x, 250.f);
    EXPECT_FLOAT_EQ(back.y, 65.f);
    EXPECT_TRUE(inner.ContainsScreenPoint({70, 45}));
    // 70 + 360 = 430. Leaving out this edge while including the left one keeps a point on a shared
    // border from hitting two neighbours.
    EXPECT_FALSE(inner.ContainsScreenPoint({430, 60}));  // right edge excluded
    EXPECT_FALSE(inner.ContainsScreenPoint({69, 60}));
}

TEST_F(RectTest, NegativeScaleMirrorsButKeepsAPositiveSize) {
    Element& e = root.AddChild("mirrored");
    e.SetSizeDelta({100, 50});
    e.SetPivot({0, 0});
    e.SetLocalScale({-1, 1, 1});
    // The pivot sits at the screen centre, x 200. Mirroring sends the box left from there, so it
    // covers 100 to 200 and is reported from its smaller edge.
    ExpectRect(e.screenRect(), {100, 150, 100, 50}, "mirrored");
}

TEST_F(RectTest, ZeroSizesAndZeroScaleNeverGiveNaN) {
    Element& empty = root.AddChild("empty");
    empty.SetSizeDelta({0, 0});
    Element& child = empty.AddChild("child");
    child.Stretch();
    child.SetPivot({0.5f, 0.5f});
    ExpectRect(child.screenRect(), {200, 150, 0, 0}, "child of empty");

    empty.SetLocalScale({0, 0, 0});
    Rect flat = child.screenRect();
    EXPECT_TRUE(Finite(flat));
    EXPECT_EQ(flat.width, 0.f);
    Vector2 local{7, 7};
    // A zero scale cannot be inverted, so the call fails and leaves the output at its old value of
    // 7.
    EXPECT_FALSE(child.ScreenToLocalPoint({200, 150}, local));
    EXPECT_EQ(local.x, 7.f);
    EXPECT_FALSE(child.ContainsScreenPoint({200, 150}));

    backend.SetScreenSize(0, 0);  // a minimised window
    EXPECT_TRUE(Finite(root.screenRect()));
    EXPECT_TRUE(Finite(child.screenRect()));
}

TEST_F(RectTest, NonFiniteValuesAreRefusedAndLogged) {
    Element& e = root.AddChild("e");
    e.SetSizeDelta({40, 30});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // One bad component rejects the whole vector: the valid height of 10 is not applied either.
    e.SetSizeDelta({nan, 10});
    e.SetAnchoredPosition({0, inf});
    e.SetLocalScale({nan, 1, 1});
    e.SetSizeWithCurrentAnchors(Axis::Horizontal, nan);
    ExpectRect(e.screenRect(), {180, 135, 40, 30}, "unchanged");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SetSizeDelta : value not finite, ignored for e"));
    // One warning for each of the four refused calls.
    EXPECT_EQ(log.Count("not finite"), 4u);
}

TEST_F(RectTest, LayoutSettersPlaceAgainstAParentEdge) {
    struct Case {
        Edge edge;
        Vector2 pivot;
        Rect screen;
    };
    // Inset 10, size 50 on the edge's axis; the other axis keeps a centred 20.
    const Case cases[] = {
        {Edge::Left, {.5f, .5f}, {10, 140, 50, 20}},   {Edge::Right, {.5f, .5f}, {340, 140, 50, 20}},
        {Edge::Top, {.5f, .5f}, {190, 10, 20, 50}},    {Edge::Bottom, {.5f, .5f}, {190, 240, 20, 50}},
        {Edge::Left, {0, 1}, {10, 140, 50, 20}},       {Edge::Bottom, {1, 0}, {190, 240, 20, 50}},
    };
    for (const auto& c : cases) {
        Element& e = root.AddChild();
        e.SetPivot(c.pivot);
        e.SetSizeDelta({20, 20});
        // Cancels the pivot's shift so that the box starts centred: with pivot x 0 the position is
        // -10, which puts the left edge at 190.
        e.SetAnchoredPosition({(c.pivot.x - 0.5f) * 20, (c.pivot.y - 0.5f) * 20});
        // Right gives 400 - 10 - 50 = 340 and Bottom 300 - 10 - 50 = 240, whatever the pivot.
        e.SetInsetAndSizeFromParentEdge(c.edge, 10, 50);
        ExpectRect(e.screenRect(), c.screen, "edge " + std::to_string(static_cast<int>(c.edge)));
    }
}

TEST_F(RectTest, SizeWithCurrentAnchorsGivesTheExactSizeWhateverTheAnchors) {
    Element& e = root.AddChild();
    e.SetAnchors({0.25f, 0}, {0.75f, 1});
    // The anchors span 200 of the 400, so a width of 120 amounts to a sizeDelta of -80.
    e.SetSizeWithCurrentAnchors(Axis::Horizontal, 120);
    e.SetSizeWithCurrentAnchors(Axis::Vertical, 80);
    EXPECT_FLOAT_EQ(e.rect().width, 120);
    EXPECT_FLOAT_EQ(e.rect().height, 80);
    backend.SetScreenSize(800, 300);  // grows with the anchors from now on
    // The anchors now span 400, and the same -80 leaves 320.
    EXPECT_FLOAT_EQ(e.rect().width, 320);
}

}  // namespace
