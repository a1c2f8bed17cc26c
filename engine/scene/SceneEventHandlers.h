#pragma once
// What a component implements to hear of its element's colliders: overlaps with a
// trigger (either side may be the trigger), and the pointer over the element's
// collider. Only enabled components are called.

namespace Engine {

class Collider;
class Collider2D;

// The same three for 3D colliders (C = Collider) and 2D ones (C = Collider2D).
template <class C>
class ITriggerEnterHandlerOf {
public:
    virtual ~ITriggerEnterHandlerOf() = default;
    virtual void OnTriggerEnter(C& other) = 0;
};
// Every frame the overlap lasts, after the one it began in.
template <class C>
class ITriggerStayHandlerOf {
public:
    virtual ~ITriggerStayHandlerOf() = default;
    virtual void OnTriggerStay(C& other) = 0;
};
template <class C>
class ITriggerExitHandlerOf {
public:
    virtual ~ITriggerExitHandlerOf() = default;
    virtual void OnTriggerExit(C& other) = 0;
};
using ITriggerEnterHandler = ITriggerEnterHandlerOf<Collider>;
using ITriggerStayHandler = ITriggerStayHandlerOf<Collider>;
using ITriggerExitHandler = ITriggerExitHandlerOf<Collider>;
using ITriggerEnter2DHandler = ITriggerEnterHandlerOf<Collider2D>;
using ITriggerStay2DHandler = ITriggerStayHandlerOf<Collider2D>;
using ITriggerExit2DHandler = ITriggerExitHandlerOf<Collider2D>;

// The pointer (left button) and the element's collider: the topmost 2D collider under
// the pointer, else the nearest 3D collider on the main camera's ray.
class IMouseHandler {
public:
    virtual ~IMouseHandler() = default;
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}  // every frame the pointer is over it
    virtual void OnMouseExit() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}  // every frame the button stays down after a press on it
    virtual void OnMouseUp() {}    // the button released after a press on it, wherever
    virtual void OnMouseUpAsButton() {}  // released over the element it was pressed on
};

}  // namespace Engine
