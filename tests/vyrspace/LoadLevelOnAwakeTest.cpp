/*
 * Checks a component that replaces the current screen with one from its own list of scene names,
 * either as it is created or when LoadLevel is called. The fixture registers two scenes, each of
 * which creates one recognisable root, and Loader builds the element that carries the component.
 * The tests run a frame after a load and then look at which roots the world holds.
 */
#include "vyrspace/tools/LoadLevelOnAwake.h"

#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace {

using VyrSpace::LoadLevelOnAwake;

class LoadLevelOnAwakeTest : public ::testing::Test {
protected:
    LoadLevelOnAwakeTest() {
        Engine::SceneManager::AddScene("Menu", [](Engine::World& w) { w.CreateRoot("MenuRoot"); });
        Engine::SceneManager::AddScene("Board", [](Engine::World& w) { w.CreateRoot("BoardRoot"); });
    }
    // Scenes are registered in static state that outlives the fixture, so they are taken out again
    // for the tests that follow.
    ~LoadLevelOnAwakeTest() override {
        Engine::SceneManager::RemoveScene("Menu");
        Engine::SceneManager::RemoveScene("Board");
    }
    // The loader's element (already being destroyed when it loaded a screen).
    Engine::Element& Loader(bool loadOnStart, int level) {
        // The fields are filled in the setup function because a loader with loadOnStart acts
        // before Instantiate returns; setting them on the returned element would be too late.
        return Engine::Instantiate(world, "Boot", [&](Engine::Element& e) {
            auto& loader = e.AddComponent<LoadLevelOnAwake>();
            loader.loadOnStart = loadOnStart;
            loader.loadLevel = level;
            // Index 0 is Menu and index 1 is Board, so the valid range is 0 to 1.
            loader.sceneName = {"Menu", "Board"};
        });
    }
    bool HasRoot(const char* name) const {
        for (int i = 0; i < world.rootCount(); ++i)
            if (world.GetRoot(i)->name == name) return true;
        return false;
    }

    Engine::LogCapture log;
    Engine::World world;
    Engine::HeadlessBackend backend{world, 100.f, 100.f};
};

TEST_F(LoadLevelOnAwakeTest, ItLoadsItsScreenWhenCreated) {
    // The element is already dead when the call returns, before any frame has run.
    EXPECT_FALSE(Loader(true, 1).alive());
    backend.RunFrame();
    EXPECT_TRUE(HasRoot("BoardRoot"));
    EXPECT_FALSE(HasRoot("Boot"));  // it was part of the screen it replaced
    EXPECT_EQ(Engine::SceneManager::activeSceneName(), "Board");
}

TEST_F(LoadLevelOnAwakeTest, OtherwiseItLoadsOnlyWhenAskedAndRefusesIndicesOutsideItsList) {
    LoadLevelOnAwake& loader = *Loader(false, 1).GetComponent<LoadLevelOnAwake>();
    backend.RunFrame();
    EXPECT_TRUE(HasRoot("Boot"));
    EXPECT_FALSE(HasRoot("BoardRoot"));
    // With two names in the list, 2 is the first index past the end. Both refusals must leave the
    // loader in place, since it is used again below.
    loader.LoadLevel(2);
    loader.LoadLevel(-1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "LoadLevelOnAwake : no screen at index 2"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "LoadLevelOnAwake : no screen at index -1"));
    // The argument decides, not the loadLevel field, which is 1 here. The reference must not be
    // used after the next frame, because the load removes the loader's element.
    loader.LoadLevel(0);
    backend.RunFrame();
    EXPECT_TRUE(HasRoot("MenuRoot"));
    EXPECT_FALSE(HasRoot("Boot"));
}

}  // namespace
