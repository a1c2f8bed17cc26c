/*
 * Drives a world frame by frame without a window, on a clock that moves only when a frame runs.
 * The scripted input calls push events into the shared Input queue, and RunFrame then passes this
 * object to the world as its paint surface. A painted frame goes through BeginPaint, which sizes
 * the pixel buffer from Screen, and EndPaint, which hands the result to the capture callback.
 */
#include "engine/backend/HeadlessBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/draw/TextLayout.h"
#include "engine/services/Log.h"

namespace Engine {

namespace {

InputEvent PointerEvent(InputEventType type, Vector2 position, int button) {
    InputEvent e;
    e.type = type;
    e.position = position;
    e.button = button;
    return e;
}

InputEvent KeyEvent(InputEventType type, KeyCode key, int modifiers) {
    InputEvent e;
    e.type = type;
    e.key = key;
    e.modifiers = modifiers;
    return e;
}

}  // namespace

// The step starts at 1/60 so that SetFixedDeltaTime has a valid value to keep when the one given
// is refused.
HeadlessBackend::HeadlessBackend(World& world, float width, float height, float scaleFactor, float fixedDeltaTime)
    : _world(world), _fixedDeltaTime(1.f / 60.f) {
    SetFixedDeltaTime(fixedDeltaTime);
    SetScreenSize(width, height, scaleFactor);
    TextLayout::StartLoadingFonts();
}

// The size goes to Screen; the pixel buffer follows at the next BeginPaint.
void HeadlessBackend::SetScreenSize(float width, float height, float scaleFactor) {
    Screen::Set(width, height, scaleFactor);
}

void HeadlessBackend::SetFixedDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.f) {
        Log::Warning("SetFixedDeltaTime : step must be positive, kept " + std::to_string(_fixedDeltaTime));
        return;
    }
    _fixedDeltaTime = seconds;
}

// ---------------------------------------------------------------- frames

void HeadlessBackend::RunFrame() {
    // The clock moves before the frame, so the first frame sees one step of real time, not zero.
    _realTime += _fixedDeltaTime;
    _world.RunFrame(_fixedDeltaTime, _realTime, this);
}

void HeadlessBackend::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

// Rounds up to whole steps: 0.25 s at 0.1 s steps is 2.5, so three frames. Zero or negative
// seconds still run one.
void HeadlessBackend::RunSeconds(double seconds) {
    // A hair of tolerance so that 0.3 s at 0.1 s steps is three frames, not four.
    int frames = std::max(1, static_cast<int>(std::ceil(seconds / _fixedDeltaTime - 1e-6)));
    RunFrames(frames);
}

bool HeadlessBackend::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        RunFrame();
    }
    // One last check, so that a condition met by the final frame counts. With maxFrames 0 this is
    // the only check.
    return condition();
}

int HeadlessBackend::RunUntilIdle(int maxFrames) {
    int frames = 0;
    // Just a wait of exactly zero keeps the loop going: a world waiting for a later moment ends it
    // as well as one waiting for input. A result equal to maxFrames can mean that the world is
    // still busy.
    while (frames < maxFrames && _world.SecondsUntilNextFrame() == 0.0) {
        RunFrame();
        ++frames;
    }
    return frames;
}

// ---------------------------------------------------------------- scripted input

void HeadlessBackend::QueueEvent(InputEvent event) { Input::Push(std::move(event)); }

void HeadlessBackend::QueuePointerDown(Vector2 position, int button) {
    QueueEvent(PointerEvent(InputEventType::PointerDown, position, button));
}

void HeadlessBackend::QueuePointerUp(Vector2 position, int button) {
    QueueEvent(PointerEvent(InputEventType::PointerUp, position, button));
}

void HeadlessBackend::QueuePointerMove(Vector2 position) {
    QueueEvent(PointerEvent(InputEventType::PointerMove, position, 0));
}

void HeadlessBackend::QueueKeyDown(KeyCode key, int modifiers) {
    QueueEvent(KeyEvent(InputEventType::KeyDown, key, modifiers));
}

void HeadlessBackend::QueueKeyUp(KeyCode key, int modifiers) { QueueEvent(KeyEvent(InputEventType::KeyUp, key, modifiers)); }

void HeadlessBackend::QueueText(std::string_view utf8) { Input::PushText(utf8); }

// The move and the press share the first frame, in that order; the release gets a frame of its
// own.
void HeadlessBackend::Tap(Vector2 position, int button) {
    QueuePointerMove(position);
    QueuePointerDown(position, button);
    RunFrame();
    QueuePointerUp(position, button);
    RunFrame();
}

void HeadlessBackend::Drag(Vector2 from, Vector2 to, int steps) {
    // At least one step, which also keeps the division below from dividing by zero.
    steps = std::max(1, steps);
    QueuePointerMove(from);
    QueuePointerDown(from);
    RunFrame();
    for (int i = 1; i <= steps; ++i) {
        // With 5 steps t runs 0.2, 0.4 and so on to 1, so the last move lands on `to` before the
        // release. The whole drag takes steps + 2 frames, here 7.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        QueuePointerMove(from + (to - from) * t);
        RunFrame();
    }
    QueuePointerUp(to);
    RunFrame();
}

void HeadlessBackend::Scroll(Vector2 position, Vector2 delta) {
    QueuePointerMove(position);
    InputEvent e = PointerEvent(InputEventType::Wheel, position, 0);
    e.wheel = delta;
    QueueEvent(std::move(e));
    RunFrame();
}

void HeadlessBackend::PressKey(KeyCode key, int modifiers) {
    QueueKeyDown(key, modifiers);
    RunFrame();
    QueueKeyUp(key, modifiers);
    RunFrame();
}

void HeadlessBackend::TypeText(std::string_view utf8) {
    QueueText(utf8);
    RunFrame();
}

void HeadlessBackend::DropFile(std::string_view path) {
    InputEvent event;
    event.type = InputEventType::FileDrop;
    event.text = std::string(path);
    QueueEvent(std::move(event));
    RunFrame();
}

// ---------------------------------------------------------------- frame capture

PixelBuffer HeadlessBackend::frame() {
    // A view into _pixels, not a copy: a later paint overwrites it and a resize can leave it
    // dangling. Before the first paint the pointer is null and the size zero.
    return {_pixels.empty() ? nullptr : reinterpret_cast<uint8_t*>(_pixels.data()), _pixelWidth, _pixelHeight,
            _pixelWidth * 4};
}

void HeadlessBackend::CaptureFrame() {
    _world.RequestRepaint();
    RunFrame();
}

const std::string& HeadlessBackend::title() const { return Screen::title(); }

PixelBuffer HeadlessBackend::BeginPaint() {
    // At least one pixel each way, so the buffer handed out for painting is never empty.
    int width = std::max(1, Screen::pixelWidth());
    int height = std::max(1, Screen::pixelHeight());
    // At an unchanged size the previous frame's pixels stay in place.
    if (width != _pixelWidth || height != _pixelHeight) {
        _pixelWidth = width;
        _pixelHeight = height;
        _pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
    }
    return frame();
}

void HeadlessBackend::EndPaint() {
    // Counted before the callback, so a callback that reads paintedFrames() finds its own frame
    // included.
    ++_paintedFrames;
    if (_capture) _capture(frame());
}

}  // namespace Engine
