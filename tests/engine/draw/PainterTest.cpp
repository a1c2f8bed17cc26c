/*
 * Draws with a Painter onto a small canvas and reads single pixels back to check shapes, clips,
 * transforms, alpha and shadows. Pushed state applies to whatever is drawn until the matching pop,
 * so the order of push, fill and pop in each test is what is being tested. Sample points mostly
 * sit just inside or just outside an expected edge, which makes an error of a pixel or two
 * visible. Pixel coordinates name a pixel's top left corner, so its centre lies half a unit
 * further on.
 */
#include <gtest/gtest.h>

#include "engine/draw/Painter.h"
#include "engine/services/Log.h"
#include "tests/engine/draw/DrawTestSupport.h"

namespace Engine {
namespace {

class PainterTest : public ::testing::Test {
protected:
    // Declared before the painter, which is constructed on it; members are initialised in
    // declaration order.
    Canvas canvas{100, 80};
    Painter painter{canvas};
};

TEST_F(PainterTest, FillsRectanglesAndRoundsTheirCorners) {
    painter.FillRect({10, 10, 30, 20}, RED);
    painter.FillRect({50, 10, 40, 40}, BLUE, 10.f);
    EXPECT_PIXEL(canvas, 10, 10, RED);
    // The rectangle spans 10 to 40 across and 10 to 30 down, so this is its last pixel and column
    // 40 is already outside.
    EXPECT_PIXEL(canvas, 39, 29, RED);
    EXPECT_PIXEL(canvas, 40, 10, TRANSPARENT);
    EXPECT_PIXEL(canvas, 9, 20, TRANSPARENT);
    // The rounded square: its centre and edge middles are filled, its corners are not.
    EXPECT_PIXEL(canvas, 70, 30, BLUE);
    EXPECT_PIXEL(canvas, 50, 30, BLUE);
    // The corner's arc is centred on (60, 20) with radius 10. This pixel's centre is 8.5 away on
    // both axes, about 12 in all, so it stays empty.
    EXPECT_PIXEL(canvas, 51, 11, TRANSPARENT);
    EXPECT_PIXEL(canvas, 88, 48, TRANSPARENT);
}

TEST_F(PainterTest, StrokesStayInsideTheRectangle) {
    painter.StrokeRect({10, 10, 40, 30}, GREEN, 4.f);
    EXPECT_PIXEL(canvas, 10, 10, GREEN);
    // The 4 wide stroke lies wholly inside the box: it fills columns 10 to 13 on the left and 46
    // to 49 on the right.
    EXPECT_PIXEL(canvas, 13, 25, GREEN);
    EXPECT_PIXEL(canvas, 49, 39, GREEN);
    EXPECT_PIXEL(canvas, 9, 25, TRANSPARENT);
    EXPECT_PIXEL(canvas, 50, 25, TRANSPARENT);
    EXPECT_PIXEL(canvas, 30, 25, TRANSPARENT);  // hollow inside
}

TEST_F(PainterTest, DrawsLinesAndCircles) {
    painter.DrawLine({0, 50}, {100, 50}, RED, 2.f);
    painter.FillCircle({50, 20}, 10.f, BLUE);
    EXPECT_PIXEL(canvas, 30, 49, RED);
    EXPECT_PIXEL(canvas, 30, 50, RED);
    EXPECT_PIXEL(canvas, 30, 52, TRANSPARENT);
    EXPECT_PIXEL(canvas, 50, 20, BLUE);
    EXPECT_PIXEL(canvas, 57, 20, BLUE);
    EXPECT_PIXEL(canvas, 58, 12, TRANSPARENT);  // outside the circle, inside its box
}

TEST_F(PainterTest, ClipLimitsDrawingUntilPopped) {
    painter.PushClip({20, 20, 20, 20});
    painter.PushClip({30, 0, 50, 80});  // intersects with the first
    // Both clips together leave 30 to 40 across and 20 to 40 down.
    painter.FillRect({0, 0, 100, 80}, RED);
    painter.PopClip();
    EXPECT_PIXEL(canvas, 35, 25, RED);
    EXPECT_PIXEL(canvas, 25, 25, TRANSPARENT);
    EXPECT_PIXEL(canvas, 45, 25, TRANSPARENT);
    // With one clip popped the first still holds, so blue reaches (25, 25) but not (50, 50).
    painter.FillRect({0, 0, 100, 80}, BLUE);
    painter.PopClip();
    EXPECT_PIXEL(canvas, 25, 25, BLUE);
    EXPECT_PIXEL(canvas, 50, 50, TRANSPARENT);
    painter.FillRect({50, 50, 10, 10}, GREEN);
    EXPECT_PIXEL(canvas, 55, 55, GREEN);
}

TEST_F(PainterTest, RoundedClipMasksTheCorners) {
    painter.PushClip({10, 10, 40, 40}, 20.f);  // a circle
    painter.FillRect({0, 0, 100, 80}, RED);
    painter.PopClip();
    EXPECT_PIXEL(canvas, 30, 30, RED);
    EXPECT_PIXEL(canvas, 30, 11, RED);
    // The circle is centred on (30, 30) with radius 20; this pixel's centre is 16.5 away on both
    // axes, about 23 in all.
    EXPECT_PIXEL(canvas, 13, 13, TRANSPARENT);
    EXPECT_PIXEL(canvas, 47, 47, TRANSPARENT);
}

TEST_F(PainterTest, TransformsTranslateThenScaleAndNest) {
    // The outer scale also applies to the inner offset: 10 + 5 × 2 = 20 across, and the 5 wide
    // square becomes 10 wide.
    painter.PushTransform({10, 20}, {2.f, 2.f});
    painter.PushTransform({5, 0});
    painter.FillRect({0, 0, 5, 5}, RED);  // lands at 20..30, 20..30
    painter.PopTransform();
    painter.PopTransform();
    painter.FillRect({0, 0, 5, 5}, BLUE);
    EXPECT_PIXEL(canvas, 20, 20, RED);
    EXPECT_PIXEL(canvas, 29, 29, RED);
    EXPECT_PIXEL(canvas, 30, 25, TRANSPARENT);
    EXPECT_PIXEL(canvas, 19, 25, TRANSPARENT);
    EXPECT_PIXEL(canvas, 4, 4, BLUE);
}

TEST_F(PainterTest, ZeroOrInvalidScaleHidesContentWithoutBreakingLaterDrawing) {
    // A zero scale cannot be inverted and NaN spoils every coordinate it touches, so the green
    // square checks that neither outlasts its pop.
    const Vector2 scales[] = {{0.f, 1.f}, {1.f, 0.f}, {std::nanf(""), 1.f}};
    for (Vector2 scale : scales) {
        canvas.Clear();
        painter.PushTransform({10, 10}, scale);
        painter.FillRect({0, 0, 50, 50}, RED);
        painter.PopTransform();
        painter.FillRect({60, 60, 10, 10}, GREEN);
        EXPECT_PIXEL(canvas, 30, 30, TRANSPARENT);
        EXPECT_PIXEL(canvas, 65, 65, GREEN);
    }
}

TEST_F(PainterTest, AlphaMultipliesAndNests) {
    painter.PushAlpha(0.5f);
    painter.FillRect({0, 0, 10, 10}, RED);
    painter.PushAlpha(0.5f);
    painter.FillRect({20, 0, 10, 10}, RED);
    painter.PopAlpha();
    // The colour's own alpha multiplies with the one pushed level still in force: 0.5 × 0.5 =
    // 0.25. Red reads back as 1, so ColorAt gives colours not premultiplied by alpha.
    painter.FillRect({40, 0, 10, 10}, {1.f, 0.f, 0.f, 0.5f});
    painter.PopAlpha();
    painter.FillRect({60, 0, 10, 10}, RED);
    EXPECT_PIXEL(canvas, 5, 5, (Color{1.f, 0.f, 0.f, 0.5f}));
    EXPECT_PIXEL(canvas, 25, 5, (Color{1.f, 0.f, 0.f, 0.25f}));
    EXPECT_PIXEL(canvas, 45, 5, (Color{1.f, 0.f, 0.f, 0.25f}));
    EXPECT_PIXEL(canvas, 65, 5, RED);
}

TEST_F(PainterTest, MismatchedPopIsLoggedAndIgnored) {
    LogCapture log;
    painter.PushClip({0, 0, 10, 10});
    painter.PopTransform();  // the top is a clip: refused
    painter.PopAlpha();
    EXPECT_EQ(log.Count("without a matching push"), 2u);
    painter.FillRect({0, 0, 100, 80}, RED);
    EXPECT_PIXEL(canvas, 50, 50, TRANSPARENT);  // the clip still holds
    painter.PopClip();
    painter.PopClip();  // nothing left
    EXPECT_EQ(log.Count("PopClip without a matching push"), 1u);
}

TEST_F(PainterTest, ResetDropsEveryPushedState) {
    painter.PushClip({0, 0, 10, 10});
    painter.PushTransform({50, 50});
    painter.PushAlpha(0.f);
    painter.Reset();
    // Each leftover would spoil this fill on its own: the clip would cut it off, the offset would
    // move it to (70, 70) and the zero alpha would hide it.
    painter.FillRect({20, 20, 10, 10}, RED);
    EXPECT_PIXEL(canvas, 25, 25, RED);
}

TEST(Painter, ScaleTurnsLogicalUnitsIntoPixels) {
    Canvas canvas(60, 60);
    Painter painter(canvas, 2.f);
    painter.FillRect({5, 5, 10, 10}, RED);
    EXPECT_PIXEL(canvas, 10, 10, RED);
    EXPECT_PIXEL(canvas, 29, 29, RED);
    EXPECT_PIXEL(canvas, 30, 30, TRANSPARENT);
    EXPECT_PIXEL(canvas, 9, 9, TRANSPARENT);
    painter.SetScale(3.f);
    // At scale 3 the unit square at 15 covers pixels 45 to 47.
    painter.FillRect({15, 15, 1, 1}, BLUE);
    EXPECT_PIXEL(canvas, 46, 46, BLUE);
}

TEST(Painter, ShadowIsSoftEdgedAndOffset) {
    Canvas canvas(120, 120);
    Painter painter(canvas);
    // The offset moves the box to 35 to 95 on both axes. A blur of 20 fades over 10 on either side
    // of the edge, so at the left alpha runs from 0 at 25 up to full at 45.
    painter.DrawShadow({30, 30, 60, 60}, Color::Black(), 20.f, 0.f, {5, 5});
    const auto alphaAt = [&](int x, int y) { return canvas.ColorAt(x, y).a; };
    EXPECT_NEAR(alphaAt(65, 65), 1.f, 0.01f);  // inside: full
    EXPECT_NEAR(alphaAt(35, 65), 0.5f, 0.1f);  // on the (offset) edge: half
    EXPECT_GT(alphaAt(28, 65), 0.f);            // fades beyond the edge ...
    EXPECT_LT(alphaAt(28, 65), alphaAt(35, 65));
    EXPECT_EQ(alphaAt(20, 65), 0.f);            // ... to nothing at blur/2 outside
    EXPECT_EQ(alphaAt(110, 110), 0.f);
    EXPECT_LT(alphaAt(37, 37), alphaAt(37, 65));  // corners fall off faster than edges
    EXPECT_GT(alphaAt(37, 37), 0.f);
    // Along an edge the fall-off is the same everywhere (no seams between the pieces).
    for (int y = 50; y < 80; ++y) EXPECT_NEAR(alphaAt(32, y), alphaAt(32, 65), 0.01f) << y;
}

}  // namespace
}  // namespace Engine
