#pragma once
// The input queue and the per-frame input state. Backends push events at any time;
// at the start of a frame the queued events become that frame's `events()` and the
// key/button states below. Nothing consumes an event: every reader sees all of them
// (so every listener watching Escape sees it).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/KeyCode.h"
#include "engine/core/Vectors.h"

namespace Engine {

enum class InputEventType { PointerDown, PointerUp, PointerMove, Wheel, KeyDown, KeyUp, Text, FileDrop };

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    Vector2 position;            // pointer events: logical units, y down from the top-left
    int button = 0;              // pointer down/up: 0 left (or touch), 1 right, 2 middle
    Vector2 wheel;               // Wheel: x right, y up (one notch = 1)
    KeyCode key = KeyCode::None; // KeyDown/KeyUp
    bool repeat = false;         // KeyDown sent again by key repeat
    int modifiers = MODIFIER_NONE;
    std::string text;            // Text: UTF-8 typed text; FileDrop: the dropped file's path
};

class Input {
public:
    // --- this frame ---
    static const std::vector<InputEvent>& events();
    // Pressed during this frame (repeats excluded).
    static bool GetKeyDown(KeyCode key);
    // Held at the end of this frame's events.
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    static const std::string& inputString();  // text typed during this frame
    static const std::vector<std::string>& droppedFiles();  // paths of files dropped on the window this frame
    static int modifiers();                   // as of the last event

    // --- backends ---
    static void Push(InputEvent event);
    static void PushText(std::string_view utf8);
    static bool hasPending();

    // --- the frame loop ---
    static void BeginFrame();
    static void Reset();
};

}  // namespace Engine
