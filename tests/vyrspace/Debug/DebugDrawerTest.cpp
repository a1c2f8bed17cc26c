/*
 * Checks the line segments that the drawing helpers leave in DebugLines: how many, in what order,
 * between which points, and with what colour and expiry. The list is static and shared, so the
 * fixture empties it around each test, and the tests empty it between shapes so that index 0 is
 * the first segment of the shape under test. The Plan argument names the axis perpendicular to the
 * drawing and decides which world axes the two plane coordinates go to.
 */
#include "vyrspace/tools/Debug/DebugDrawer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/DebugLines.h"

namespace {

using Engine::DebugLines;
using Engine::Vector3;
using VyrSpace::DebugDrawer;
using Plan = DebugDrawer::Plan;

::testing::AssertionResult Near(Vector3 a, Vector3 b) {
    // The tolerance applies to each axis separately. It is needed because float sine and cosine
    // are not exact: the cosine of a rounded π/2 is tiny but not zero.
    if (std::abs(a.x - b.x) > 1e-4f || std::abs(a.y - b.y) > 1e-4f || std::abs(a.z - b.z) > 1e-4f)
        return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                             << b.y << ", " << b.z << ")";
    return ::testing::AssertionSuccess();
}

class DebugDrawerTest : public ::testing::Test {
protected:
    // Clearing here drops segments left by code that ran earlier in the process; the destructor
    // does the same for whatever runs next.
    DebugDrawerTest() { DebugLines::Clear(); }
    ~DebugDrawerTest() override { DebugLines::Clear(); }
    const std::vector<DebugLines::Line>& lines() const { return DebugLines::lines(); }
};

TEST_F(DebugDrawerTest, CirclesAreSixteenSegmentsInThePlanePerpendicularToTheirAxis) {
    struct Case {
        Plan plan;
        Vector3 start, quarter;  // the points at angle 0 and π/2 around the centre (1, 2, 3), radius 2
    };
    // At angle 0 the cosine is 1, so the start lies one radius along the cosine axis: for Z that
    // is x, 1 + 2 = 3. At π/2 the sine takes over: y becomes 2 + 2 = 4. Plan X measures its cosine
    // along z, so its start is (1, 2, 5).
    const Case cases[] = {
        {Plan::Z, {3, 2, 3}, {1, 4, 3}},
        {Plan::Y, {3, 2, 3}, {1, 2, 5}},
        {Plan::X, {1, 2, 5}, {1, 4, 3}},
    };
    for (const auto& c : cases) {
        DebugLines::Clear();
        DebugDrawer::DrawCircle(Vector3{1.f, 2.f, 3.f}, 2.f, c.plan);
        ASSERT_EQ(lines().size(), 16u);
        EXPECT_TRUE(Near(lines()[0].from, c.start));
        // Sixteen segments turn 22.5 degrees each, so the quarter turn is reached at the end of
        // the fourth, index 3.
        EXPECT_TRUE(Near(lines()[3].to, c.quarter));
        EXPECT_TRUE(Near(lines()[15].to, c.start));  // closed
        // Exact equality is intended here: each segment must reuse the very point where the
        // previous one ended, which leaves no gap from rounding.
        for (size_t k = 1; k < lines().size(); ++k) EXPECT_EQ(lines()[k].from, lines()[k - 1].to);
        EXPECT_EQ(lines()[0].color, DebugDrawer::DEFAULT_DRAW_COLOR);
    }
    DebugLines::Clear();
    DebugDrawer::DrawCircle(Engine::Vector2{1.f, 2.f}, 1.f, 7.f, Plan::Y);  // a plane point at height 7
    // On plan Y the point (1, 2) at height 7 becomes (1, 7, 2); the radius of 1 then moves the
    // start to x = 2.
    EXPECT_TRUE(Near(lines()[0].from, {2.f, 7.f, 2.f}));
}

TEST_F(DebugDrawerTest, RectanglesGoRoundTheirCornersOnTheirPlane) {
    struct Case {
        Plan plan;
        Vector3 corners[4];
    };
    // The rectangle starts at (1, 2) and measures 3 by 4, so its far corner is (4, 6); 9 is the
    // coordinate along the perpendicular axis. On plan X the rectangle's first axis is world y and
    // its second is z, while a circle there measures its cosine along z.
    const Case cases[] = {
        {Plan::Z, {{1, 2, 9}, {4, 2, 9}, {4, 6, 9}, {1, 6, 9}}},
        {Plan::Y, {{1, 9, 2}, {4, 9, 2}, {4, 9, 6}, {1, 9, 6}}},
        {Plan::X, {{9, 1, 2}, {9, 4, 2}, {9, 4, 6}, {9, 1, 6}}},
    };
    for (const auto& c : cases) {
        DebugLines::Clear();
        DebugDrawer::DrawRect({1.f, 2.f, 3.f, 4.f}, 9.f, c.plan, 2.f, {1.f, 0.f, 0.f, 1.f});
        ASSERT_EQ(lines().size(), 4u);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(lines()[static_cast<size_t>(k)].from, c.corners[k]);
            // The modulo closes the outline: segment 3 must end at corner 0.
            EXPECT_EQ(lines()[static_cast<size_t>(k)].to, c.corners[(k + 1) % 4]);
        }
        EXPECT_EQ(lines()[0].color, (Engine::Color{1.f, 0.f, 0.f, 1.f}));
        // The expiry is the current game time plus the duration of 2 s. No frame runs between
        // drawing and checking, so both sides use the same time.
        EXPECT_DOUBLE_EQ(lines()[0].until, Engine::Time::time() + 2.0);
    }
}

TEST_F(DebugDrawerTest, PointsShapesVectorsAndBoundsAreMadeOfTheirSegments) {
    // The size reaches out on both sides of the centre: 1 - 0.5 = 0.5 on x for the first segment,
    // and 1 + 0.5 = 1.5 on z for the last.
    DebugDrawer::DrawPoint({1.f, 1.f, 1.f}, 0.5f);
    ASSERT_EQ(lines().size(), 3u);
    EXPECT_EQ(lines()[0].from, (Vector3{0.5f, 1.f, 1.f}));
    EXPECT_EQ(lines()[2].to, (Vector3{1.f, 1.f, 1.5f}));

    DebugLines::Clear();
    const Vector3 shape[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    DebugDrawer::DrawShape(shape);
    // Three points give two segments, because a shape is an open path and the last point is not
    // joined back to the first.
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(lines()[1].to, (Vector3{1, 1, 0}));

    DebugLines::Clear();
    DebugDrawer::DrawVector3({0.f, 0.f, 0.f}, {10.f, 0.f, 0.f});
    ASSERT_EQ(lines().size(), 3u);  // the shaft and two sides of the head
    EXPECT_EQ(lines()[0].to, (Vector3{10.f, 0.f, 0.f}));
    for (size_t k = 1; k < 3; ++k) {
        EXPECT_EQ(lines()[k].from, (Vector3{10.f, 0.f, 0.f}));
        EXPECT_NEAR(lines()[k].to.x, 8.f, 1e-4f);  // back from the tip
        // The two sides of the head lie on opposite sides of the shaft, so only the size of the z
        // offset is compared, not its sign.
        EXPECT_NEAR(std::abs(lines()[k].to.z), 1.f, 1e-4f);
    }

    DebugLines::Clear();
    DebugDrawer::DrawVector2Line({1.f, 2.f}, {3.f, 4.f}, 5.f);  // on the horizontal plane
    EXPECT_EQ(lines()[0].from, (Vector3{1.f, 5.f, 2.f}));
    EXPECT_EQ(lines()[0].to, (Vector3{3.f, 5.f, 4.f}));
    DebugLines::Clear();
    DebugDrawer::DrawVector2({0.f, 0.f}, {0.f, 4.f}, 1.f);
    EXPECT_EQ(lines()[0].to, (Vector3{0.f, 1.f, 4.f}));

    DebugLines::Clear();
    DebugDrawer::DrawBounds({0.f, 0.f, 0.f}, {2.f, 4.f, 6.f});
    ASSERT_EQ(lines().size(), 12u);
    float total = 0.f;
    for (const auto& line : lines()) total += (line.to - line.from).magnitude();
    // A box has four edges along each axis, so the total is 4 * 12 = 48. Taking the second
    // argument as half sizes would double it.
    EXPECT_FLOAT_EQ(total, 4.f * (2.f + 4.f + 6.f));
}

// The angle is in radians, and the coordinate along the perpendicular axis stays 0. The axis
// assignment matches the circles above, with plan X taking its sine on y and its cosine on z.
TEST_F(DebugDrawerTest, PointsOnCirclesFollowTheirPlan) {
    EXPECT_TRUE(Near(DebugDrawer::GetVector3OnPlanFromSinCos(Plan::Z, 0.5f, 2.f), {2 * std::cos(0.5f), 2 * std::sin(0.5f), 0}));
    EXPECT_TRUE(Near(DebugDrawer::GetVector3OnPlanFromSinCos(Plan::Y, 0.5f, 2.f), {2 * std::cos(0.5f), 0, 2 * std::sin(0.5f)}));
    EXPECT_TRUE(Near(DebugDrawer::GetVector3OnPlanFromSinCos(Plan::X, 0.5f, 2.f), {0, 2 * std::sin(0.5f), 2 * std::cos(0.5f)}));
}

}  // namespace
