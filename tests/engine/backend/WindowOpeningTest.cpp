#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/WindowBackend.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/ThreadLocale.h"
#include "tests/engine/services/TempFolder.h"

using namespace Engine;

namespace {

// The window backend opening on a thread of its own while the caller builds its screen,
// on SDL's display-less driver.
class WindowOpeningTest : public ::testing::Test {
protected:
    WindowOpeningTest() {
        PlayerPrefs::SetFolder(_config.path());
        _world.SetPaintPass([this](PixelBuffer& buffer) { painted.push_back({buffer.width, buffer.height}); });
    }
    ~WindowOpeningTest() override { PlayerPrefs::SetFolder({}); }

    struct Size {
        int width, height;
        bool operator==(const Size&) const = default;
    };

    // Starts opening a window of that size and runs frames until the first one is shown.
    bool OpenAndShow(int width, int height) {
        WindowOptions options;
        options.width = width;
        options.height = height;
        options.sizeGiven = true;
        options.timeFirstFrame = true;
        options.maxFrames = 5;
        _window.StartOpening(options);
        askedScreen = {Screen::pixelWidth(), Screen::pixelHeight()};
        testing::internal::CaptureStdout();
        const bool ran = _window.Run(_world);
        shownLine = testing::internal::GetCapturedStdout();
        return ran;
    }

    ScopedEnv _driver{"SDL_VIDEODRIVER", "offscreen"};
    ScopedEnv _scale{"NOCTAVIS_SCALE", nullptr};
    ScopedEnv _desktopScale{"GDK_SCALE", nullptr};
    TempFolder _config;
    World _world;
    WindowBackend _window;
    std::vector<Size> painted;  // the buffer of each frame painted
    Size askedScreen{0, 0};     // the screen as StartOpening left it
    std::string shownLine;
};

TEST_F(WindowOpeningTest, TheFirstFrameIsPaintedAtTheAskedSizeAndShownOnceTheWindowIsOpen) {
    if (!OpenAndShow(500, 700)) GTEST_SKIP() << "SDL has no offscreen video driver here";
    EXPECT_EQ(askedScreen, (Size{500, 700})) << "the screen has its size before the window opens";
    EXPECT_EQ(painted, (std::vector<Size>{{500, 700}})) << "the frame painted while opening was the one shown";
    EXPECT_EQ(shownLine.rfind("first frame shown at ", 0), 0u) << shownLine;
    EXPECT_EQ(Screen::width(), 500.f);
    EXPECT_EQ(Screen::height(), 700.f);
}

TEST_F(WindowOpeningTest, AWindowThatOpensAtAnotherSizeShowsAFramePaintedAgainAtItsOwn) {
    // Smaller than a window may be: it opens at the least size instead.
    if (!OpenAndShow(100, 100)) GTEST_SKIP() << "SDL has no offscreen video driver here";
    ASSERT_EQ(painted.size(), 2u) << "the frame painted for the asked size is not shown";
    EXPECT_EQ(painted[0], (Size{100, 100}));
    EXPECT_EQ(painted[1], (Size{240, 240}));
    EXPECT_EQ(Screen::width(), 240.f);
    EXPECT_EQ(shownLine.rfind("first frame shown at ", 0), 0u) << shownLine;
}

TEST_F(WindowOpeningTest, AWindowThatCannotOpenIsLoggedAndEndsTheRunAfterTheFirstFrame) {
    const ScopedEnv noDriver{"SDL_VIDEODRIVER", "no-such-driver"};
    LogCapture log;
    EXPECT_FALSE(OpenAndShow(500, 700));
    EXPECT_EQ(painted.size(), 1u) << "the first frame was painted while the window was opening";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Window refused")) << "logged on the caller's thread";
    EXPECT_EQ(shownLine, "") << "nothing was shown";
    EXPECT_FALSE(_window.FinishOpening());
}

// While SDL opens the window it switches the process locale for a moment; the threads
// that run meanwhile read their own.
TEST(ThreadLocaleTest, AThreadInItsOwnLocaleDoesNotSeeTheProcessLocaleChange) {
    ASSERT_EQ(MB_CUR_MAX, 1u) << "the program starts in the C locale";
    if (!std::setlocale(LC_ALL, "C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale here";
    size_t own = 0, afterwards = 0;
    std::thread([&] {
        {
            const ThreadLocale cLocale;
            own = MB_CUR_MAX;
        }
        afterwards = MB_CUR_MAX;
    }).join();
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(own, 1u) << "the thread's own C locale";
    EXPECT_GT(afterwards, 1u) << "the process's UTF-8 one again once it ended";
}

}  // namespace
