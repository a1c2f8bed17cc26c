/*
 * Registers two small scenes by name, loads them into a headless world and checks which roots are
 * left. Roots are compared after a frame has run, because the old ones need not be gone when
 * LoadScene returns.
 */
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace Engine {
namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        SceneManager::AddScene("Title", [](World& w) { w.CreateRoot("TitleRoot"); });
        SceneManager::AddScene("Board", [](World& w) {
            w.CreateRoot("BoardRoot");
            w.CreateRoot("Hud");
        });
    }
    // The registry is static and outlives the fixture, so these scenes would otherwise still be
    // there for later tests.
    ~SceneManagerTest() override {
        SceneManager::RemoveScene("Title");
        SceneManager::RemoveScene("Board");
    }
    // Names come in root order, so comparisons check the order as well.
    std::vector<std::string> Roots() const {
        std::vector<std::string> names;
        for (int i = 0; i < world.rootCount(); ++i) names.push_back(world.GetRoot(i)->name);
        return names;
    }

    LogCapture log;
    World world;
    HeadlessBackend backend{world, 100.f, 100.f};
};

TEST_F(SceneManagerTest, LoadingAScreenReplacesEveryRootThatIsNotKept) {
    Element& kept = world.CreateRoot("Services");
    world.DontDestroyOnLoad(kept);
    world.CreateRoot("Old");
    ASSERT_TRUE(SceneManager::LoadScene("Board"));
    // The name changes at once, before the frame.
    EXPECT_EQ(SceneManager::activeSceneName(), "Board");
    backend.RunFrame();
    EXPECT_EQ(Roots(), (std::vector<std::string>{"Services", "BoardRoot", "Hud"}));
    ASSERT_TRUE(SceneManager::LoadScene("Title"));
    backend.RunFrame();
    EXPECT_EQ(Roots(), (std::vector<std::string>{"Services", "TitleRoot"}));
}

TEST_F(SceneManagerTest, AnUnknownScreenIsLoggedAndChangesNothing) {
    world.CreateRoot("Old");
    SceneManager::LoadScene("Title");
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    // Carries out the earlier load of Title, which the failed request must not cancel.
    backend.RunFrame();
    EXPECT_EQ(Roots(), std::vector<std::string>{"TitleRoot"});
    EXPECT_EQ(SceneManager::activeSceneName(), "Title");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadScene : no screen named Nowhere"));
    // The fixture's destructor removes Title again, so removing an absent name has to be harmless.
    SceneManager::RemoveScene("Title");
    EXPECT_FALSE(SceneManager::HasScene("Title"));
    EXPECT_TRUE(SceneManager::HasScene("Board"));
}

}  // namespace
}  // namespace Engine
