#pragma once
// What the event system tells a handler about the pointer.

#include <string>

#include "engine/core/Element.h"
#include "engine/core/Handle.h"
#include "engine/core/Vectors.h"

namespace Engine {

struct PointerEventData {
    Vector2 position;       // screen, logical units
    Vector2 delta;          // movement since the last pointer event
    Vector2 pressPosition;  // where the button went down
    Vector2 scrollDelta;    // Wheel: x right, y up (one notch = 1)
    int button = 0;
    int modifiers = 0;
    int clickCount = 0;
    double clickTime = 0.0;  // real time of the last click

    bool eligibleForClick = false;  // false once a drag began elsewhere than the pressed target
    bool dragging = false;
    bool useDragThreshold = true;   // a handler may clear it in OnInitializePotentialDrag

    Handle<Element> pointerEnter;     // the topmost raycast target under the pointer
    Handle<Element> pointerPress;     // the element that received the press (a press handler)
    Handle<Element> rawPointerPress;  // the raycast target that was under the press
    Handle<Element> pointerDrag;      // the element that receives the drag

    bool used = false;
    void Use() { used = true; }

    // One line for logs: "position (x, y), press (x, y), button b, clicks n".
    std::string ToString() const;
};

}  // namespace Engine
