#pragma once
// The desktop backend on SDL2: a resizable window (540×960 portrait by default), SDL
// events turned into the input queue, the frame painted straight into the window
// surface at the display's scale, the system clipboard, the title the app gives
// (Screen::SetTitle), and an idle wait when nothing needs a frame.
//
// Scale: the window keeps its logical size and paints device pixels. On a display that
// scales windows itself (Wayland, macOS) SDL's drawable size gives the pixels; where it
// does not (X11), a scale asked for (--scale, NOCTAVIS_SCALE, GDK_SCALE) makes the window
// logical size × scale large, and pointer positions are divided back into logical units.

#include <memory>
#include <string>

#include "engine/core/World.h"

namespace Engine {

struct WindowOptions {
    std::string title = "NoctavisTools";
    int width = 540;    // logical units
    int height = 960;
    // Asked for by the player (--size): a remembered size does not replace it.
    bool sizeGiven = false;
    // Opens at the size and place of the last close (WindowGeometry) and keeps them at close.
    bool rememberGeometry = false;
    // Device pixels per logical unit; 0: what the environment asks (DisplayScale), else the display's.
    float scale = 0.f;
    int maxFrames = 0;  // 0: run until the window is closed or a quit is requested
    // For launch benchmarks: print when the first frame was shown (microseconds since the
    // epoch, "first frame shown at N") on stdout, and close at the end of that frame.
    bool timeFirstFrame = false;
};

class WindowBackend : public FrameSurface {
public:
    WindowBackend();
    ~WindowBackend() override;

    // Opens the window; false (logged) when SDL cannot open one. Screen has the size asked
    // for from the start, and the window's own once it is open.
    bool Open(const WindowOptions& options);
    // Opens it on a thread of its own, so that the caller builds its first screen
    // meanwhile: Screen has the size asked for at once. The first frame paints off screen
    // and shows once the window is there (painted again if the window came out another
    // size). Whether it opened is known at the first frame, or from FinishOpening.
    void StartOpening(const WindowOptions& options);
    // Waits for the window that StartOpening opens: false (logged) when there is none.
    bool FinishOpening();
    // Runs frames until the window closes, the world asks to quit or maxFrames ran; false
    // at once, or after the first frame, when the window could not be opened.
    bool Run(World& world);

    PixelBuffer BeginPaint() override;
    void EndPaint() override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
