#pragma once
// Runs the app on the backend the environment calls for: headless when
// NOCTAVIS_HEADLESS=1, when there is no display or when no window can be opened;
// the SDL window otherwise.

#include <functional>
#include <string>

#include "engine/core/World.h"

namespace Engine {

struct ApplicationOptions {
    std::string title = "NoctavisTools";
    int width = 540;    // logical units
    int height = 960;
    int maxFrames = 0;  // 0: until closed (window) or idle (headless)
};

bool HeadlessRequested();

// Makes the world, opens the backend (so the screen size is known), calls `setup` to
// build the first elements, then runs frames. Returns the process exit code.
int RunApplication(const ApplicationOptions& options, const std::function<void(World&)>& setup);

}  // namespace Engine
