/*
 * Checks that a window's size and place survive a restart and are dropped when they are unusable.
 * The first group works on WindowGeometry alone, writing preferences and reading them back, or
 * testing a place against a list of displays. The second opens real windows on SDL's offscreen
 * driver and looks at what a start takes over and what a quit leaves behind. Both keep their
 * preferences in a temporary folder, and Restart makes the next read come from the file and not
 * from memory.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/backend/WindowBackend.h"
#include "engine/backend/WindowGeometry.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/services/PlayerPrefs.h"
#include "tests/engine/services/TempFolder.h"

using namespace Engine;

namespace {

class WindowGeometryTest : public ::testing::Test {
protected:
    WindowGeometryTest() { PlayerPrefs::SetFolder(_config.path()); }
    // The destructor body runs before the members are destroyed, so the preferences let go of the
    // folder while it still exists.
    ~WindowGeometryTest() override { PlayerPrefs::SetFolder({}); }

    // A start after a close: the preferences are read from the file again.
    static void Restart() { PlayerPrefs::SetFolder(PlayerPrefs::folder()); }

private:
    TempFolder _config;
};

TEST_F(WindowGeometryTest, WhatIsRememberedComesBackAfterARestart) {
    WindowGeometry closed;
    closed.width = 720;
    closed.height = 1000;
    // A negative x is a real place, on a display left of the main one, and must not be taken for a
    // missing value.
    closed.place = WindowPlace{-1800, 40};
    closed.Remember();
    Restart();
    const WindowGeometry opened = WindowGeometry::Remembered();
    EXPECT_EQ(opened.width, 720);
    EXPECT_EQ(opened.height, 1000);
    ASSERT_TRUE(opened.place);
    EXPECT_EQ(opened.place->x, -1800);
    EXPECT_EQ(opened.place->y, 40);
}

TEST_F(WindowGeometryTest, NothingOrDamagedValuesGiveNothingBack) {
    EXPECT_FALSE(WindowGeometry::Remembered().width);
    EXPECT_FALSE(WindowGeometry::Remembered().place);
    // Width and height stand or fall together: in 500 by 10001 the width is fine alone, but the
    // height is too large and the width is dropped as well. 99 is just too small.
    const std::pair<int, int> sizes[] = {{99, 500}, {500, 10001}, {0, 0}, {-540, 960}};
    for (const auto& [width, height] : sizes) {
        PlayerPrefs::SetInt("WindowWidth", width);
        PlayerPrefs::SetInt("WindowHeight", height);
        EXPECT_FALSE(WindowGeometry::Remembered().width) << width << "x" << height;
    }
    // The width is valid again here, so only the text stored as the height can cause the refusal.
    PlayerPrefs::SetInt("WindowWidth", 600);
    PlayerPrefs::SetString("WindowHeight", "tall");
    EXPECT_FALSE(WindowGeometry::Remembered().width) << "a height that is no number";
    PlayerPrefs::SetInt("WindowX", 10);
    EXPECT_FALSE(WindowGeometry::Remembered().place) << "x without y";
}

TEST(WindowGeometry, APlaceIsKeptOnlyWhereItsTitleBarCanBeGrabbed) {
    // A 1920×1080 laptop screen and a 2560×1440 one to its left, a little higher.
    const std::vector<DesktopRect> displays = {{0, 0, 1920, 1080}, {-2560, -200, 2560, 1440}};
    struct Case {
        WindowPlace place;
        bool kept;
        const char* what;
    };
    // What counts is how much of the title bar stays in reach. At x 1800 there are 120 units left
    // on the 1920 wide display, which is enough; at 1900 there are 20, which is not. At y 1070
    // only 10 units remain above the foot, and y -230 lies 30 above the second display's top at
    // -200.
    const Case cases[] = {
        {{100, 50}, true, "on the first display"},
        {{-2000, -150}, true, "on the second display"},
        {{1800, 500}, true, "half out on the right, its left part still shown"},
        {{-500, -100}, true, "over both displays"},
        {{1900, 500}, false, "20 units shown: too little to grab"},
        {{3000, 100}, false, "right of every display (a screen unplugged since)"},
        {{100, 1070}, false, "its title bar below the first display's foot"},
        {{100, -240}, false, "above the first display, left of nothing"},
        {{-2560, -230}, false, "title bar above the second display"},
    };
    for (const Case& c : cases) {
        WindowGeometry geometry;
        geometry.place = c.place;
        EXPECT_EQ(geometry.PlaceOn(displays, 540, 960).has_value(), c.kept) << c.what;
    }
    WindowGeometry geometry;
    geometry.place = WindowPlace{100, 50};
    // With no displays listed nothing can vouch for the place, so even a good one is not used.
    EXPECT_FALSE(geometry.PlaceOn({}, 540, 960)) << "no display known";
}

// The window backend itself, on SDL's display-less driver.
class WindowBackendGeometryTest : public WindowGeometryTest {
protected:
    // These members are set before the test body runs, hence before any window opens, and they
    // keep the scale variables of the machine from changing the sizes expected here.
    ScopedEnv _driver{"SDL_VIDEODRIVER", "offscreen"};
    ScopedEnv _scale{"NOCTAVIS_SCALE", nullptr};
    ScopedEnv _desktopScale{"GDK_SCALE", nullptr};

    // Opens a window, runs one frame and closes it, as a start and a quit would.
    bool StartAndQuit(WindowOptions options, Vector2* logicalSize = nullptr, float* scale = nullptr) {
        // The world is declared before the window, so it is still there when the window is
        // destroyed.
        World world;
        WindowBackend window;
        options.maxFrames = 1;
        // False means the window did not open; callers use it to skip where the driver is absent.
        // The out values are then left untouched.
        if (!window.Open(options)) return false;
        // The screen is read after Open and before Run, so these are the values the window opened
        // with.
        if (logicalSize) *logicalSize = {Screen::width(), Screen::height()};
        if (scale) *scale = Screen::scaleFactor();
        window.Run(world);
        return true;
    }
};

TEST_F(WindowBackendGeometryTest, OpensAtTheRememberedSizeUnlessASizeIsGivenAndKeepsItAtClose) {
    WindowOptions options;
    options.rememberGeometry = true;
    options.width = 500;
    options.height = 700;
    options.sizeGiven = true;
    Vector2 size;
    // The first start also finds out whether the driver exists. Later starts assert, because by
    // then a failure is a real one.
    if (!StartAndQuit(options, &size)) GTEST_SKIP() << "SDL has no offscreen video driver here";
    EXPECT_EQ(size.x, 500.f);
    Restart();
    EXPECT_EQ(WindowGeometry::Remembered().width, 500);
    EXPECT_EQ(WindowGeometry::Remembered().height, 700);
    EXPECT_TRUE(WindowGeometry::Remembered().place);

    // 540 by 960 is only a default here as sizeGiven is false, so the remembered 500 by 700
    // replaces it.
    options.width = 540;
    options.height = 960;
    options.sizeGiven = false;
    ASSERT_TRUE(StartAndQuit(options, &size));
    EXPECT_EQ(size.x, 500.f) << "the remembered size, as no size was given";
    EXPECT_EQ(size.y, 700.f);

    options.width = 400;
    options.height = 600;
    options.sizeGiven = true;
    ASSERT_TRUE(StartAndQuit(options, &size));
    EXPECT_EQ(size.x, 400.f) << "a given size wins";
    // The size given for this start is also what is remembered at close, replacing the earlier
    // 500.
    Restart();
    EXPECT_EQ(WindowGeometry::Remembered().width, 400);
}

TEST_F(WindowBackendGeometryTest, APlaceOffEveryDisplayIsNotTakenBack) {
    WindowGeometry far;
    far.width = 540;
    far.height = 960;
    far.place = WindowPlace{30000, 30000};
    far.Remember();
    WindowOptions options;
    options.rememberGeometry = true;
    // The far place is read at the start, found to be off the displays, and overwritten at the
    // quit by where the window really was.
    if (!StartAndQuit(options)) GTEST_SKIP() << "SDL has no offscreen video driver here";
    Restart();
    const auto place = WindowGeometry::Remembered().place;
    ASSERT_TRUE(place);
    EXPECT_NE(place->x, 30000) << "the window opened where the system put it";
}

TEST_F(WindowBackendGeometryTest, AnAskedScaleKeepsTheLogicalSizeAndPaintsMorePixels) {
    WindowOptions options;
    options.width = 300;
    options.height = 260;
    options.scale = 2.f;
    Vector2 size;
    float scale = 0.f;
    if (!StartAndQuit(options, &size, &scale)) GTEST_SKIP() << "SDL has no offscreen video driver here";
    // A scale of 2 leaves the logical size at 300 by 260; only the number of pixels behind it
    // grows.
    EXPECT_EQ(size.x, 300.f);
    EXPECT_EQ(size.y, 260.f);
    EXPECT_EQ(scale, 2.f);
    EXPECT_FALSE(WindowGeometry::Remembered().width) << "nothing remembered unless asked";
}

}  // namespace
