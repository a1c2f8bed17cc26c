/*
 * Keeps the screen builders by name in one shared map, together with the name of the screen last
 * loaded. LoadScene looks up both the builder and the current world before it touches either, then
 * unloads the old roots and runs the builder.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <utility>

#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace Engine {

namespace {

struct Scenes {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::string active;
};
Scenes& Shared() {
    static Scenes scenes;
    return scenes;
}

}  // namespace

void SceneManager::AddScene(std::string name, Builder build) { Shared().builders[std::move(name)] = std::move(build); }

void SceneManager::RemoveScene(std::string_view name) {
    auto& builders = Shared().builders;
    if (auto found = builders.find(name); found != builders.end()) builders.erase(found);
}

bool SceneManager::HasScene(std::string_view name) { return Shared().builders.contains(name); }

bool SceneManager::LoadScene(std::string_view name) {
    auto& scenes = Shared();
    auto found = scenes.builders.find(name);
    World* world = World::Current();
    if (found == scenes.builders.end()) {
        Log::Error("LoadScene : no screen named " + std::string(name));
        return false;
    }
    if (!world) {
        Log::Error("LoadScene : no world to load " + std::string(name) + " in");
        return false;
    }
    world->UnloadScene();
    // Set before the builder runs, so activeSceneName() called inside it already gives the new
    // screen. The name stays set if the builder throws.
    scenes.active = found->first;
    const Builder build = found->second;  // a builder may replace the screens
    build(*world);
    return true;
}

const std::string& SceneManager::activeSceneName() { return Shared().active; }

}  // namespace Engine
