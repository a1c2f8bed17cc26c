/*
 * Checks that a requested screenshot is written as a PNG when the next frame runs, and that PNG
 * encoding keeps pixels intact. The fixture paints a red 20 × 10 box at the top left of a black 64
 * × 48 screen, with storage pointed at a temporary folder. CaptureScreenshot only queues a
 * request; backend.RunFrame does the painting and writing.
 */
#include "engine/draw/ScreenCapture.h"

#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/draw/Canvas.h"
#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/draw/DrawTestSupport.h"
#include "tests/engine/services/TempFolder.h"

namespace Engine {
namespace {

class ScreenCaptureTest : public ::testing::Test {
protected:
    ScreenCaptureTest() {
        Storage::SetPersistentDataPath(folder.path());
        ui.SetClearColor(Color::Black());
        Element& red = world.CreateRoot("Red");
        red.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        red.SetPivot({0.f, 0.f});
        red.SetSizeDelta({20.f, 10.f});
        red.AddComponent<Image>().SetColor({1.f, 0.f, 0.f, 1.f});
        // Gets the first paint over with, so a later frame has no reason to paint except the
        // capture request.
        backend.RunFrame();
    }
    // Runs before the members are destroyed, so storage lets go of the folder while it still
    // exists.
    ~ScreenCaptureTest() override { Storage::SetPersistentDataPath({}); }

    // Order matters: the backend and UI system refer to the world, so it is built before them and
    // destroyed after them.
    TempFolder folder;
    LogCapture log;
    World world;
    HeadlessBackend backend{world, 64.f, 48.f};
    UISystem ui{world};
};

TEST_F(ScreenCaptureTest, TheNextPaintedFrameIsWrittenWholeIntoTheDataFolder) {
    // A relative path lands under the data folder, with its subfolder created; the full path below
    // is used as it is.
    ScreenCapture::CaptureScreenshot("Shots/first.png");
    ScreenCapture::CaptureScreenshot(folder / "elsewhere.png");
    EXPECT_EQ(ScreenCapture::pendingCount(), 2);
    backend.RunFrame();  // the request made the frame paint
    EXPECT_EQ(ScreenCapture::pendingCount(), 0);
    for (const auto& path : {folder / "Shots" / "first.png", folder / "elsewhere.png"}) {
        auto picture = Canvas::ReadPng(path);
        ASSERT_TRUE(picture) << path;
        EXPECT_EQ(picture->width(), 64);
        EXPECT_EQ(picture->height(), 48);
        EXPECT_TRUE(NearColor(picture->ColorAt(5, 5), {1.f, 0.f, 0.f, 1.f}));
        EXPECT_TRUE(NearColor(picture->ColorAt(40, 30), Color::Black()));
    }
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"Shots", "elsewhere.png"}));  // no temporary left
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ScreenCaptureTest, AFailedWriteIsLoggedAndLeavesNothing) {
    Storage::SetReadOnly(true);
    ScreenCapture::CaptureScreenshot("shot.png");
    backend.RunFrame();
    // Lifted only after the frame, since the write happens there, and reset so that later tests
    // can write.
    Storage::SetReadOnly(false);
    EXPECT_TRUE(folder.Entries().empty());
    EXPECT_EQ(log.Count("", nullptr), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
}

TEST(EncodePng, ReadsBackAsTheSamePixels) {
    Canvas canvas(3, 2);
    canvas.Clear({0.f, 0.5f, 1.f, 1.f});
    TempFolder folder;
    const auto bytes = EncodePng(canvas.pixels());
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(Storage::WriteFileAtomic(folder / "c.png", *bytes));
    auto back = Canvas::ReadPng(folder / "c.png");
    ASSERT_TRUE(back);
    // Compares with the canvas's own stored pixel, because 0.5 is already rounded to 8 bits there.
    EXPECT_EQ(back->PixelAt(2, 1), canvas.PixelAt(2, 1));
    LogCapture log;
    EXPECT_FALSE(EncodePng(PixelBuffer{}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not encode PNG"));
}

}  // namespace
}  // namespace Engine
