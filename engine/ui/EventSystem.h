#pragma once
// Turns the frame's pointer, wheel, key and text events into handler calls (see
// EventHandlers.h). One pointer: the left button (or touch); other buttons only move it.
//
// Raycast: the topmost raycast target under the point wins. Targets are the enabled
// graphics with raycastTarget set, on active elements, in tree order (later children are
// on top), inside every clipping ancestor and not under a canvas group that blocks no
// raycasts.
//
// Press → the first press handler up from the target (pointerPress); the first drag
// handler that accepts the drag becomes pointerDrag. Moving further than dragThreshold
// begins the drag, which goes up to the next taker when pointerDrag refuses its direction
// (a slider across its track in a scroll view); when the drag goes to another element
// than the pressed one, the pressed one gets its release at once and no click. Release → release handler, then
// click on the pressed element when the release is still over it, then end of drag.
//
// Keyboard: Tab and Shift+Tab move the focus through the selectables in reading order
// (rows from the top, left to right within a row; what a scroll view holds in its own
// order, scrolled into view), inside the top FocusScope when one is active, wrapping
// round. Space and Return activate the widget the keyboard focused (ISubmitHandler): one
// focused by a press keeps them for the screen (Space rolls after a tap on a button); other keys and
// text go to it (IUpdateSelectedHandler). A key the focus used is taken: the screen's own
// shortcuts ask KeyTakenByFocus and leave it alone, so they only act when no widget has
// the focus or the focused one has no use for the key. Escape is never taken.
// The focus ring shows after the keyboard moved the focus, until the next press.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/ui/EventData.h"

namespace Engine {

class Element;
class Graphic;
class World;

class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The most recently made event system still alive.
    static EventSystem* current();

    // The topmost raycast target at the screen point, or nullptr.
    Graphic* Raycast(Vector2 screenPoint) const;
    // Every raycast target there, topmost first.
    std::vector<Graphic*> RaycastAll(Vector2 screenPoint) const;

    // Keyboard focus. Deselects the old element (OnDeselect) before selecting the new one.
    Element* currentSelected() const { return _selected.get(); }
    void SetSelected(Element* element);
    // Focuses as the keyboard does: the focus ring shows and the element is scrolled into view.
    void SelectByKeyboard(Element* element);
    // Focuses the selectable `step` places on in the Tab order (back when negative), the
    // first (last) one when the focus is elsewhere. Returns it, or nullptr when none is there.
    Element* MoveFocus(int step);
    // The elements Tab goes through now, in order.
    std::vector<Element*> FocusOrder() const;
    // Whether the focus ring shows on the focused element.
    bool focusVisible() const;
    // Whether the focused widget used this key in this frame's input.
    bool KeyTakenByFocus(KeyCode key) const;
    // Pressed this frame and left to the screen: not taken by the focused widget.
    static bool KeyDownForScreen(KeyCode key);

    float dragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float logicalUnits) { _dragThreshold = logicalUnits; }

    // The state of the pointer (for tests and diagnostics).
    const PointerEventData& pointer() const { return _pointer; }
    bool isPointerDown() const { return _pointerDown; }

    // The input pass: handles the events of this frame in order.
    void Process(const std::vector<InputEvent>& events);
    // Forgets the pointer and the selection (the world is being replaced).
    void Reset();

private:
    void OnPointerDown(const InputEvent& event);
    void OnPointerUp(const InputEvent& event);
    void OnPointerMove(const InputEvent& event);
    void OnWheel(const InputEvent& event);
    void OnKeyOrText(const InputEvent& event);
    // Asks up from the element who brings it into view, else the scroll views it is in.
    static void ShowFocused(Element& element);
    void SetFocusVisible(bool visible);
    // At the start of a drag: a receiver that refuses its direction hands it up.
    void HandDragUpIfRefused();
    void UpdateHover(Element* target);

    PointerEventData _pointer;
    bool _pointerDown = false;
    Handle<Element> _selected;
    std::vector<Handle<Element>> _hovered;  // the target under the pointer and its ancestors
    float _dragThreshold = 10.f;
    bool _focusVisible = false;
    std::vector<KeyCode> _keysTaken;  // this frame's
    EventSystem* _previous = nullptr;
};

}  // namespace Engine
