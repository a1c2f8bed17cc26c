#pragma once
// Relays of the pointer events of an element's collider (Engine::IMouseHandler) to
// another component, the receiver, which implements the matching receiver interface;
// a receiver that does not forwards nothing. Each relay passes itself along. The
// relays' handlers are virtual, so a subclass can extend them.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/SceneEventHandlers.h"

namespace VyrSpace {

class AMouseTo;

class IMouseDownReceiver {
public:
    virtual ~IMouseDownReceiver() = default;
    virtual void OnMouseDownReceived(AMouseTo& mouseToReceiver) = 0;
};
class IMouseDragReceiver {
public:
    virtual ~IMouseDragReceiver() = default;
    virtual void OnMouseDragReceived(AMouseTo& mouseToReceiver) = 0;
};
class IMouseEnterReceiver {
public:
    virtual ~IMouseEnterReceiver() = default;
    virtual void OnMouseEnterReceived(AMouseTo& mouseToReceiver) = 0;
};
class IMouseExitReceiver {
public:
    virtual ~IMouseExitReceiver() = default;
    virtual void OnMouseExitReceived(AMouseTo& mouseToReceiver) = 0;
};
class IMouseOverReceiver {
public:
    virtual ~IMouseOverReceiver() = default;
    virtual void OnMouseOverReceived(AMouseTo& mouseToReceiver) = 0;
};
class IMouseUpAsButtonReceiver {
public:
    virtual ~IMouseUpAsButtonReceiver() = default;
    virtual void OnMouseUpAsButtonReceived(AMouseTo& mouseToReceiver) = 0;
};
class IMouseUpReceiver {
public:
    virtual ~IMouseUpReceiver() = default;
    virtual void OnMouseUpReceived(AMouseTo& mouseToReceiver) = 0;
};

class AMouseTo : public Engine::Component, public Engine::IMouseHandler {
public:
    // Editor field: the component to forward to.
    Engine::Handle<Engine::Component> _receiver;

    Engine::Component& GetAsComponent() { return *this; }
};

template <class R>
class TMouseTo : public AMouseTo {
public:
    // The receiver as R; nullptr when it is gone or is no R.
    R* Receiver() const { return dynamic_cast<R*>(_receiver.get()); }
};

class MouseDownTo : public TMouseTo<IMouseDownReceiver> {
public:
    void OnMouseDown() override {
        if (auto* receiver = Receiver()) receiver->OnMouseDownReceived(*this);
    }
};
class MouseDragTo : public TMouseTo<IMouseDragReceiver> {
public:
    void OnMouseDrag() override {
        if (auto* receiver = Receiver()) receiver->OnMouseDragReceived(*this);
    }
};
class MouseEnterTo : public TMouseTo<IMouseEnterReceiver> {
public:
    void OnMouseEnter() override {
        if (auto* receiver = Receiver()) receiver->OnMouseEnterReceived(*this);
    }
};
class MouseExitTo : public TMouseTo<IMouseExitReceiver> {
public:
    void OnMouseExit() override {
        if (auto* receiver = Receiver()) receiver->OnMouseExitReceived(*this);
    }
};
class MouseOverTo : public TMouseTo<IMouseOverReceiver> {
public:
    void OnMouseOver() override {
        if (auto* receiver = Receiver()) receiver->OnMouseOverReceived(*this);
    }
};
class MouseUpAsButtonTo : public TMouseTo<IMouseUpAsButtonReceiver> {
public:
    void OnMouseUpAsButton() override {
        if (auto* receiver = Receiver()) receiver->OnMouseUpAsButtonReceived(*this);
    }
};
class MouseUpTo : public TMouseTo<IMouseUpReceiver> {
public:
    void OnMouseUp() override {
        if (auto* receiver = Receiver()) receiver->OnMouseUpReceived(*this);
    }
};

// A base for components that act on a press on their element's collider; by itself
// it does nothing.
class MouseTo : public Engine::Component, public Engine::IMouseHandler {
public:
    void OnMouseDown() override {}
};

}  // namespace VyrSpace
