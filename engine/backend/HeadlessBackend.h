#pragma once
// A backend without a window: settable screen size and scale (the frame has logical size
// × scale pixels; input stays in logical units), a fixed time step (game and real clocks
// both advance by it, so tests are exact), scripted input through the real input queue,
// the painted frame in memory with an optional capture callback, and the title the app
// gave the window.
//
// The Queue* calls only queue events; the others run the frames they need:
// Tap = press, frame, release, frame; PressKey = down, frame, up, frame.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/World.h"

namespace Engine {

class HeadlessBackend : public FrameSurface {
public:
    explicit HeadlessBackend(World& world, float width = 540.f, float height = 960.f, float scaleFactor = 1.f,
                             float fixedDeltaTime = 1.f / 60.f);

    void SetScreenSize(float width, float height, float scaleFactor = 1.f);
    void SetFixedDeltaTime(float seconds);
    float fixedDeltaTime() const { return _fixedDeltaTime; }

    // --- frames ---
    void RunFrame();
    void RunFrames(int count);
    // Enough fixed steps to cover the seconds (at least one).
    void RunSeconds(double seconds);
    // Frames until the condition holds (checked before each frame); false after maxFrames.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 1000);
    // Frames until the world needs none (idle) or maxFrames; returns the frames run.
    int RunUntilIdle(int maxFrames = 1000);

    // --- scripted input ---
    void QueueEvent(InputEvent event);
    void QueuePointerDown(Vector2 position, int button = 0);
    void QueuePointerUp(Vector2 position, int button = 0);
    void QueuePointerMove(Vector2 position);
    void QueueKeyDown(KeyCode key, int modifiers = MODIFIER_NONE);
    void QueueKeyUp(KeyCode key, int modifiers = MODIFIER_NONE);
    void QueueText(std::string_view utf8);
    void Tap(Vector2 position, int button = 0);
    // Press at `from`, `steps` moves towards `to` on successive frames, release at `to`.
    void Drag(Vector2 from, Vector2 to, int steps = 5);
    void Scroll(Vector2 position, Vector2 delta);
    void PressKey(KeyCode key, int modifiers = MODIFIER_NONE);
    void TypeText(std::string_view utf8);
    // A file dropped on the window, then a frame.
    void DropFile(std::string_view path);

    // --- frame capture ---
    using CaptureCallback = std::function<void(const PixelBuffer&)>;
    // Called after every painted frame with its pixels.
    void SetCaptureCallback(CaptureCallback callback) { _capture = std::move(callback); }
    // The pixels as last painted (cleared to transparent black at each resize).
    PixelBuffer frame();
    // A frame that is sure to paint, then the capture callback if set.
    void CaptureFrame();
    int64_t paintedFrames() const { return _paintedFrames; }

    // What a window would show in its title bar (Screen::SetTitle).
    const std::string& title() const;

    // FrameSurface
    PixelBuffer BeginPaint() override;
    void EndPaint() override;

private:
    World& _world;
    float _fixedDeltaTime;
    double _realTime = 0.0;
    std::vector<uint32_t> _pixels;
    int _pixelWidth = 0;
    int _pixelHeight = 0;
    int64_t _paintedFrames = 0;
    CaptureCallback _capture;
};

}  // namespace Engine
