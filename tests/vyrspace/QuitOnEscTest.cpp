/*
 * Drives a headless world to check that releasing Escape requests a quit while holding it down
 * does not, and that QuitTool sets the same request without a frame being run.
 */
#include "vyrspace/tools/QuitTool.h"

#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace {

TEST(QuitOnEscTest, QuitsWhenEscapeIsReleasedOnly) {
    Engine::LogCapture log;
    Engine::World world;
    Engine::HeadlessBackend backend{world};
    ASSERT_NE(VyrSpace::QuitOnEsc::Instance(), nullptr);

    backend.PressKey(Engine::KeyCode::Return);
    backend.QueueKeyDown(Engine::KeyCode::Escape);
    backend.RunFrame();
    // Only the key down has been delivered by now; the release comes a frame later.
    EXPECT_FALSE(world.quitRequested());
    backend.QueueKeyUp(Engine::KeyCode::Escape);
    backend.RunFrame();
    EXPECT_TRUE(world.quitRequested());
}

TEST(QuitOnEscTest, QuitToolAsksTheFrameLoopToStop) {
    Engine::LogCapture log;
    Engine::World world;
    VyrSpace::QuitTool::Quit();
    EXPECT_TRUE(world.quitRequested());
}

}  // namespace
