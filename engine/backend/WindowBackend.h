#pragma once
// The desktop backend on SDL2: a resizable window (540×960 portrait by default), SDL
// events turned into the input queue, the frame painted straight into the window
// surface, the system clipboard, and an idle wait when nothing needs a frame.

#include <memory>
#include <string>

#include "engine/core/World.h"

namespace Engine {

struct WindowOptions {
    std::string title = "NoctavisTools";
    int width = 540;    // logical units
    int height = 960;
    int maxFrames = 0;  // 0: run until the window is closed or a quit is requested
    // For launch benchmarks: print when the first frame was shown (microseconds since the
    // epoch, "first frame shown at N") on stdout, and close at the end of that frame.
    bool timeFirstFrame = false;
};

class WindowBackend : public FrameSurface {
public:
    WindowBackend();
    ~WindowBackend() override;

    // False (logged) when SDL cannot open a window.
    bool Open(const WindowOptions& options);
    // Runs frames until the window closes, the world asks to quit or maxFrames ran.
    void Run(World& world);

    PixelBuffer BeginPaint() override;
    void EndPaint() override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
