/*
 * Paints small element trees on a headless 200×200 screen and checks the resulting pixels: sibling
 * order, tinting, clipping, group alpha, scale, pixel density and coloured text. Most checks go
 * through PixelAt, which captures a fresh frame and samples one point, so a property can be
 * changed and read again at once. The idle test instead compares the world's paint counter before
 * and after running frames.
 */
#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UITest.h"

namespace Engine::Testing {
namespace {

using PaintTest = UITest;

constexpr Color RED{1.f, 0.f, 0.f, 1.f};
constexpr Color BLUE{0.f, 0.f, 1.f, 1.f};
constexpr Color BLACK{0.f, 0.f, 0.f, 1.f};

TEST_F(PaintTest, ImagesPaintInTreeOrderTintedByTheirColour) {
    Image& under = Fill(Box(Root(), "Under", {0, 0, 100, 100}), RED);
    Fill(Box(Root(), "Over", {50, 50, 100, 100}), BLUE);
    EXPECT_TRUE(NearColor(PixelAt({25, 25}), RED));
    EXPECT_TRUE(NearColor(PixelAt({75, 75}), BLUE)) << "the later sibling on top";
    EXPECT_TRUE(NearColor(PixelAt({175, 175}), BLACK)) << "the clear colour";
    under.SetColor({0.f, 1.f, 0.f, 1.f});
    EXPECT_TRUE(NearColor(PixelAt({25, 25}), {0.f, 1.f, 0.f, 1.f}));
}

TEST_F(PaintTest, MaskClipsTheOverflowAndInactiveOrDisabledPaintNothing) {
    Element& viewport = Box(Root(), "Viewport", {0, 0, 100, 100});
    viewport.AddComponent<RectMask>();
    Fill(Box(viewport, "Overflow", {50, 50, 150, 150}), RED);
    Element& gone = Box(Root(), "Gone", {150, 0, 50, 50});
    Fill(gone, BLUE);
    gone.SetActive(false);
    Image& off = Fill(Box(Root(), "Off", {0, 150, 50, 50}), BLUE);
    off.SetEnabled(false);

    // (90, 90) lies in both the viewport (0 to 100) and its child (50 to 200), while (110, 110)
    // lies in the child alone. The last two points fall inside the inactive and the disabled box,
    // so any paint from those would show as blue.
    EXPECT_TRUE(NearColor(PixelAt({90, 90}), RED));
    EXPECT_TRUE(NearColor(PixelAt({110, 110}), BLACK)) << "clipped by the viewport";
    EXPECT_TRUE(NearColor(PixelAt({175, 25}), BLACK));
    EXPECT_TRUE(NearColor(PixelAt({25, 175}), BLACK));
}

TEST_F(PaintTest, CanvasGroupAlphaAndScaleApplyToTheSubtree) {
    Element& group = Box(Root(), "Group", {0, 0, 100, 100});
    group.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Fill(Box(group, "Child", {0, 0, 100, 100}), Color::White());
    Element& scaled = Box(Root(), "Scaled", {100, 100, 40, 40});
    scaled.SetLocalScale({2.f, 2.f, 1.f});
    Fill(scaled, RED);

    // White at alpha 0.5 over the opaque black clear colour gives 0.5 × 1 + 0.5 × 0 = 0.5 in each
    // colour channel, and the frame itself stays opaque. The tolerance is a step wider than the
    // default.
    EXPECT_TRUE(NearColor(PixelAt({50, 50}), {0.5f, 0.5f, 0.5f, 1.f}, 3.f / 255.f));
    EXPECT_TRUE(NearColor(PixelAt({170, 170}), RED)) << "40 units at scale 2 reach 180";
}

TEST_F(PaintTest, HiDpiScreensPaintAtTheirScale) {
    // 100 logical units at scale 2 make a frame 200 pixels wide, and the box edge at 50 units
    // falls on pixel 100. The canvas is read directly here because its coordinates are pixels: 95
    // is just inside the box, 105 just outside.
    backend.SetScreenSize(100.f, 100.f, 2.f);
    Fill(Box(Root(), "Half", {0, 0, 50, 100}), RED);
    backend.CaptureFrame();
    Canvas canvas(backend.frame());
    EXPECT_EQ(canvas.width(), 200);
    EXPECT_TRUE(NearColor(canvas.ColorAt(95, 100), RED));
    EXPECT_TRUE(NearColor(canvas.ColorAt(105, 100), BLACK));
}

TEST_F(PaintTest, NothingRepaintsWhenIdleAndAChangeRepaintsOnce) {
    Image& image = Fill(Box(Root(), "Box", {0, 0, 100, 100}), RED);
    auto& label = Box(Root(), "Text", {0, 120, 200, 40}).AddComponent<Label>();
    label.SetText("<color=#ff0000>Red</color> text");
    // The first paints must be over before the baseline count is taken, or they would be counted
    // as repaints.
    backend.RunUntilIdle();
    int64_t painted = world.paintCount();
    backend.RunFrames(30);
    EXPECT_EQ(world.paintCount(), painted);

    image.SetColor(RED);  // the same colour: nothing to do
    backend.RunFrames(3);
    EXPECT_EQ(world.paintCount(), painted);
    label.SetText("Other");
    backend.RunFrames(3);
    EXPECT_EQ(world.paintCount(), painted + 1);
}

TEST_F(PaintTest, LabelDrawsItsColouredSpan) {
    auto& label = Box(Root(), "Text", {0, 0, 200, 100}).AddComponent<Label>();
    label.SetStyle({.fontSize = 60.f});
    label.SetColor(Color::White());
    label.SetText("<color=#0000ff>█</color>█");
    backend.CaptureFrame();
    Canvas canvas(backend.frame());
    // Somewhere in the first block is blue, in the second white.
    auto count = [&](float x0, float x1, auto match) {
        int n = 0;
        for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x)
            for (int y = 0; y < 100; ++y) n += match(canvas.ColorAt(x, y)) ? 1 : 0;
        return n;
    };
    // The caret place after the first character is the border between the two blocks; the colour
    // tags don't count as characters. The rectangle passed in equals the label's box at the screen
    // origin, so the x can be used as a pixel column. Counting over 100 matching pixels, rather
    // than sampling one, leaves room for glyph shape and soft edges.
    float split = label.layout().CaretRect(1, {0, 0, 200, 100}).x;
    EXPECT_GT(count(0, split, [](Color c) { return c.b > 0.9f && c.r < 0.1f; }), 100);
    EXPECT_GT(count(split, 200, [](Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }), 100);
}

}  // namespace
}  // namespace Engine::Testing
