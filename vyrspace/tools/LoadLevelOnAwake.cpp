/*
 * Loads a scene chosen by index from sceneName, at Awake when loadOnStart is set or on request,
 * with one range check for both.
 */
#include "vyrspace/tools/LoadLevelOnAwake.h"

#include "engine/core/SceneManager.h"
#include "engine/services/Log.h"

namespace VyrSpace {

void LoadLevelOnAwake::Awake() {
    if (loadOnStart) LoadLevel(loadLevel);
}

void LoadLevelOnAwake::LoadLevel(int32_t index) {
    // With an empty list even the default index 0 is refused.
    if (index < 0 || static_cast<size_t>(index) >= sceneName.size()) {
        Engine::Log::Error("LoadLevelOnAwake : no screen at index " + std::to_string(index));
        return;
    }
    Engine::SceneManager::LoadScene(sceneName[static_cast<size_t>(index)]);
}

}  // namespace VyrSpace
