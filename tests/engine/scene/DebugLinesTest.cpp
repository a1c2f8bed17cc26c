#include "engine/scene/DebugLines.h"

#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Camera.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/draw/DrawTestSupport.h"

namespace Engine {
namespace {

constexpr Color GREEN{0.f, 1.f, 0.f, 1.f};
constexpr Color PANEL{0.2f, 0.2f, 0.2f, 1.f};

// Draws a vertical line for no longer than the frame, in the frames it is asked to.
struct FrameLine : Component {
    int frames = 0;
    void Update() override {
        if (frames-- > 0) DebugLines::DrawLine({50.5f, 10.f, 0.f}, {50.5f, 90.f, 0.f}, GREEN);
    }
};

class DebugLinesTest : public ::testing::Test {
protected:
    DebugLinesTest() {
        DebugLines::Clear();
        DebugLines::SetVisible(true);
        ui.SetClearColor(Color::Black());
        Element& panel = world.CreateRoot("Panel");  // the overlay lies over the interface
        panel.Stretch();
        panel.AddComponent<Image>().SetColor(PANEL);
        backend.RunFrame();
    }
    ~DebugLinesTest() override {
        DebugLines::Clear();
        DebugLines::SetVisible(false);
    }
    Color At(int x, int y) { return Canvas(backend.frame()).ColorAt(x, y); }

    LogCapture log;
    World world;
    HeadlessBackend backend{world, 100.f, 100.f, 1.f, 0.5f};
    UISystem ui{world};
};

TEST_F(DebugLinesTest, WithoutACameraLinesAreDrawnInScreenUnitsOverEverything) {
    DebugLines::DrawLine({10.f, 50.5f, 0.f}, {90.f, 50.5f, 0.f}, GREEN, 1.f);
    backend.RunFrame();
    EXPECT_TRUE(NearColor(At(50, 50), GREEN, 0.1f));
    EXPECT_TRUE(NearColor(At(50, 20), PANEL));
    EXPECT_TRUE(NearColor(At(5, 50), PANEL));
}

TEST_F(DebugLinesTest, ALineLastsItsDurationAndTheScreenIsRepaintedWithoutIt) {
    DebugLines::DrawLine({10.f, 50.5f, 0.f}, {90.f, 50.5f, 0.f}, GREEN, 5.f);
    world.CreateRoot("Drawer").AddComponent<FrameLine>().frames = 2;
    backend.RunFrame();
    EXPECT_EQ(DebugLines::lines().size(), 2u);
    EXPECT_TRUE(NearColor(At(50, 20), GREEN, 0.1f));
    backend.RunFrame();  // drawn again for this frame: one line of it, not two
    EXPECT_EQ(DebugLines::lines().size(), 2u);
    backend.RunFrame();  // not drawn again: gone
    EXPECT_EQ(DebugLines::lines().size(), 1u);
    EXPECT_TRUE(NearColor(At(50, 20), PANEL));
    EXPECT_TRUE(NearColor(At(30, 50), GREEN, 0.1f));
    EXPECT_GT(backend.RunUntilIdle(10), 0);  // repainted until the last line is gone, then idle
    EXPECT_TRUE(DebugLines::lines().empty());
    EXPECT_TRUE(NearColor(At(50, 50), PANEL));
    EXPECT_TRUE(NearColor(At(50, 20), PANEL));
}

TEST_F(DebugLinesTest, HiddenLinesAreNotDrawn) {
    DebugLines::SetVisible(false);
    DebugLines::DrawLine({10.f, 50.5f, 0.f}, {90.f, 50.5f, 0.f}, GREEN, 5.f);
    backend.CaptureFrame();
    EXPECT_TRUE(NearColor(At(50, 50), PANEL));
    DebugLines::SetVisible(true);
    backend.RunFrame();
    EXPECT_TRUE(NearColor(At(50, 50), GREEN, 0.1f));
}

TEST_F(DebugLinesTest, TheMainCameraProjectsTheSceneAndCutsLinesAtItsNearPlane) {
    Element& view = world.CreateRoot("View");
    view.Stretch();
    auto& camera = view.AddComponent<Camera>();
    camera.position = {0.f, 0.f, -10.f};
    camera.nearClipPlane = 1.f;
    // From behind the camera to ahead of it, 2 units to the right of its axis: only the
    // part ahead shows, from the right edge in to x = 50 + 50 · 2 / (20 · tan 30°) ≈ 58.7.
    DebugLines::DrawLine({2.f, 0.f, -20.f}, {2.f, 0.f, 10.f}, GREEN, 1.f);
    // Wholly behind: nothing.
    DebugLines::DrawLine({-5.f, 1.f, -20.f}, {5.f, 1.f, -20.f}, {1.f, 0.f, 0.f, 1.f}, 1.f);
    backend.RunFrame();
    // The line runs between two rows of pixels: each is half covered.
    EXPECT_GT(At(70, 50).g, 0.5f);
    EXPECT_GT(At(99, 49).g, 0.5f);
    EXPECT_TRUE(NearColor(At(45, 50), PANEL));  // where the uncut line would have gone
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_LT(At(x, y).r, 0.5f) << x << "," << y;
}

TEST_F(DebugLinesTest, LinesSeenThroughACameraStayInsideItsView) {
    Element& view = world.CreateRoot("TopHalf");
    view.SetAnchors({0.f, 0.f}, {1.f, 0.5f});
    view.SetSizeDelta({0.f, 0.f});
    view.AddComponent<Camera>().position = {0.f, 0.f, -10.f};
    DebugLines::DrawLine({0.f, -100.f, 0.f}, {0.f, 100.f, 0.f}, GREEN, 1.f);  // crosses the whole view and beyond
    backend.RunFrame();
    EXPECT_GT(At(50, 25).g, 0.5f);
    EXPECT_GT(At(50, 1).g, 0.5f);
    EXPECT_TRUE(NearColor(At(50, 51), PANEL));
    EXPECT_TRUE(NearColor(At(50, 90), PANEL));
}

}  // namespace
}  // namespace Engine
