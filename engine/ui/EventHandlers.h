#pragma once
// The interfaces a component implements to receive events. The event system looks for
// them on the raycast target under the pointer, then up its ancestors, and calls the
// first element that has one (every such component on that element).

#include "engine/core/Input.h"
#include "engine/ui/EventData.h"

namespace Engine {

class Element;

class IEventHandler {
public:
    virtual ~IEventHandler() = default;
};

class IPointerEnterHandler : public virtual IEventHandler {
public:
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler : public virtual IEventHandler {
public:
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler : public virtual IEventHandler {
public:
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler : public virtual IEventHandler {
public:
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
// Press and release on the same element, no drag begun elsewhere in between.
class IPointerClickHandler : public virtual IEventHandler {
public:
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Called at the press on the element that would receive a drag (it may clear useDragThreshold).
class IInitializePotentialDragHandler : public virtual IEventHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler : public virtual IEventHandler {
public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler : public virtual IEventHandler {
public:
    virtual void OnDrag(PointerEventData& data) = 0;
    // Asked at the press: false lets the drag go to an ancestor (a scroll view) instead.
    virtual bool AcceptsDrag(const PointerEventData&) const { return true; }
    // Asked when the drag begins, its first move known (position - pressPosition): false
    // hands the drag to the next ancestor that takes it.
    virtual bool AcceptsDragDirection(const PointerEventData&) const { return true; }
};
class IEndDragHandler : public virtual IEventHandler {
public:
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler : public virtual IEventHandler {
public:
    virtual void OnScroll(PointerEventData& data) = 0;
};
// Keyboard focus: a press selects the first selectable under the pointer (or nothing).
class ISelectHandler : public virtual IEventHandler {
public:
    virtual void OnSelect() = 0;
};
class IDeselectHandler : public virtual IEventHandler {
public:
    virtual void OnDeselect() = 0;
};
// Each key and text event of the frame, in order, while the element is selected. True
// when it used the event: a key it used is not the screen's (EventSystem::KeyTakenByFocus).
class IUpdateSelectedHandler : public virtual IEventHandler {
public:
    virtual bool OnUpdateSelected(const InputEvent& event) = 0;
};
// Space or Return while the element has the keyboard focus: does what a tap does.
class ISubmitHandler : public virtual IEventHandler {
public:
    virtual void OnSubmit() = 0;
};
// Asked, up from an element Tab has just focused, to bring it into view; the first element
// with one does (without any, the nearest scroll view shows the focused element).
class IShowFocusedHandler : public virtual IEventHandler {
public:
    virtual void ShowFocused(Element& focused) = 0;
};

}  // namespace Engine
