#pragma once
// Loads one of a list of screens, by index: when it is created (when loadOnStart is
// set) or when asked.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace VyrSpace {

class LoadLevelOnAwake : public Engine::Component {
public:
    // Editor fields.
    bool loadOnStart = false;
    int32_t loadLevel = 0;
    std::vector<std::string> sceneName;

    // Loads sceneName[index]; an index outside the list is logged and changes nothing.
    void LoadLevel(int32_t index);

protected:
    void Awake() override;
};

}  // namespace VyrSpace
