#pragma once
// Scene tests place their elements under a root over the whole screen, so that their
// children's rectangles are in screen units.

#include "engine/core/World.h"

namespace Engine::Testing {

inline Element& ScreenRoot(World& world) {
    Element& root = world.CreateRoot("Scene");
    root.Stretch();
    return root;
}

}  // namespace Engine::Testing
