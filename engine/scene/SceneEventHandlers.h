#pragma once
// What a component implements to hear of its element's colliders: overlaps with a
// trigger (either side may be the trigger), and the pointer over the element's
// collider. Only enabled components are called.

namespace Engine {

class Collider;
class Collider2D;

class ITriggerEnterHandler {
public:
    virtual ~ITriggerEnterHandler() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
};
// Every frame the overlap lasts, after the one it began in.
class ITriggerStayHandler {
public:
    virtual ~ITriggerStayHandler() = default;
    virtual void OnTriggerStay(Collider& other) = 0;
};
class ITriggerExitHandler {
public:
    virtual ~ITriggerExitHandler() = default;
    virtual void OnTriggerExit(Collider& other) = 0;
};

class ITriggerEnter2DHandler {
public:
    virtual ~ITriggerEnter2DHandler() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) = 0;
};
class ITriggerStay2DHandler {
public:
    virtual ~ITriggerStay2DHandler() = default;
    virtual void OnTriggerStay2D(Collider2D& other) = 0;
};
class ITriggerExit2DHandler {
public:
    virtual ~ITriggerExit2DHandler() = default;
    virtual void OnTriggerExit2D(Collider2D& other) = 0;
};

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
