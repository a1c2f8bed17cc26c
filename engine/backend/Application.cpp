/*
 * Picks a backend and drives a world through its frames. RunApplication tries a window unless
 * HeadlessRequested rules it out, and goes on to RunHeadless when the window does not open. On
 * either path setup runs once, after the backend has set the screen size and before the first
 * frame.
 */
#include "engine/backend/Application.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/backend/DisplayScale.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/WindowBackend.h"
#include "engine/services/Log.h"

namespace Engine {

namespace {

// A headless run stops after this many frames when nothing ends it sooner.
constexpr int HEADLESS_FRAME_LIMIT = 60 * 60 * 10;

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable set to an empty string counts as no display.
    return (x11 && *x11) || (wayland && *wayland);
}

void RunHeadless(World& world, const ApplicationOptions& options, const std::function<void(World&)>& setup) {
    HeadlessBackend headless(world, static_cast<float>(options.width), static_cast<float>(options.height),
                             DisplayScale::Asked(options.scale, false).value_or(1.f));
    setup(world);
    // Zero or a negative maxFrames falls back to the limit of 36000 frames.
    int limit = options.maxFrames > 0 ? options.maxFrames : HEADLESS_FRAME_LIMIT;
    // A quit requested during setup ends the run before its first frame.
    for (int frame = 0; frame < limit && !world.quitRequested(); ++frame) {
        headless.RunFrame();
        // Without a frame limit the run ends once the world only waits for input.
        if (options.maxFrames <= 0 && std::isinf(world.SecondsUntilNextFrame())) break;
    }
}

}  // namespace

bool HeadlessRequested() {
    const char* headless = std::getenv("NOCTAVIS_HEADLESS");
    // Exactly "1" forces headless; other values leave the choice to the platform check below.
    if (headless && std::string_view(headless) == "1") return true;
#if defined(__linux__)
    return !HasDisplay();
#else
    return false;
#endif
}

int RunApplication(const ApplicationOptions& options, const std::function<void(World&)>& setup) {
    World world;
    if (!HeadlessRequested()) {
        // Scoped to this block, so a window that failed to open is torn down before the headless
        // run starts.
        WindowBackend window;
        if (window.Open(options)) {
            setup(world);
            window.Run(world);
            return 0;
        }
        Log::Warning("No window could be opened, running headless");
    }
    RunHeadless(world, options, setup);
    return 0;
}

}  // namespace Engine
