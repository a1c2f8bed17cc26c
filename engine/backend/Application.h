#pragma once
// Runs the app on the backend the environment calls for: headless when
// NOCTAVIS_HEADLESS=1, when there is no display or when no window can be opened;
// the SDL window otherwise.

#include <functional>

#include "engine/backend/WindowBackend.h"
#include "engine/core/World.h"

namespace Engine {

// Headless, maxFrames 0 runs until the world only waits for input.
using ApplicationOptions = WindowOptions;

bool HeadlessRequested();

// Makes the world, opens the backend (so the screen size is known), calls `setup` to
// build the first elements, then runs frames. Returns the process exit code.
int RunApplication(const ApplicationOptions& options, const std::function<void(World&)>& setup);

}  // namespace Engine
