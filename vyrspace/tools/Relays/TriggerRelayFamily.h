#pragma once
// What the 3D and the 2D trigger relays share (C is the collider kind): the base that
// holds the receiver, and relays that forward one overlap event, or all three, to the
// receiver's named operation when the receiver implements its interface. Each relay
// passes the other collider and itself; its handlers are virtual, so a subclass can
// extend them. TriggerRelays.h and Trigger2DRelays.h name the relays.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/SceneEventHandlers.h"

namespace VyrSpace {

template <class C>
class ATriggerToOf : public Engine::Component {
public:
    // Editor field: the component to forward to.
    Engine::Handle<Engine::Component> _receiver;

    Engine::Component& GetAsComponent() { return *this; }

protected:
    // The receiver as R; nullptr when it is gone or is no R.
    template <class R>
    R* ReceiverAs() const {
        return dynamic_cast<R*>(_receiver.get());
    }
};

template <class C, class R>
class TTriggerToOf : public ATriggerToOf<C> {
public:
    R* Receiver() const { return this->template ReceiverAs<R>(); }
};

// The receiver's operation for one event: (other collider, relay).
template <class C, class R>
using ReceiverCall = void (R::*)(C&, ATriggerToOf<C>&);

template <class C, class R, ReceiverCall<C, R> FORWARD>
class TriggerEnterRelay : public TTriggerToOf<C, R>, public Engine::ITriggerEnterHandlerOf<C> {
public:
    void OnTriggerEnter(C& other) override {
        if (R* receiver = this->Receiver()) (receiver->*FORWARD)(other, *this);
    }
};
template <class C, class R, ReceiverCall<C, R> FORWARD>
class TriggerStayRelay : public TTriggerToOf<C, R>, public Engine::ITriggerStayHandlerOf<C> {
public:
    void OnTriggerStay(C& other) override {
        if (R* receiver = this->Receiver()) (receiver->*FORWARD)(other, *this);
    }
};
template <class C, class R, ReceiverCall<C, R> FORWARD>
class TriggerExitRelay : public TTriggerToOf<C, R>, public Engine::ITriggerExitHandlerOf<C> {
public:
    void OnTriggerExit(C& other) override {
        if (R* receiver = this->Receiver()) (receiver->*FORWARD)(other, *this);
    }
};

// All three events, each to its own receiver interface.
template <class C, class EnterR, ReceiverCall<C, EnterR> ENTER, class StayR, ReceiverCall<C, StayR> STAY, class ExitR,
          ReceiverCall<C, ExitR> EXIT>
class AllTriggersRelay : public ATriggerToOf<C>,
                         public Engine::ITriggerEnterHandlerOf<C>,
                         public Engine::ITriggerStayHandlerOf<C>,
                         public Engine::ITriggerExitHandlerOf<C> {
public:
    EnterR* GetReceiverAsEnterReceiver() const { return this->template ReceiverAs<EnterR>(); }
    StayR* GetReceiverAsStayReceiver() const { return this->template ReceiverAs<StayR>(); }
    ExitR* GetReceiverAsExitReceiver() const { return this->template ReceiverAs<ExitR>(); }

    void OnTriggerEnter(C& other) override {
        if (EnterR* receiver = GetReceiverAsEnterReceiver()) (receiver->*ENTER)(other, *this);
    }
    void OnTriggerStay(C& other) override {
        if (StayR* receiver = GetReceiverAsStayReceiver()) (receiver->*STAY)(other, *this);
    }
    void OnTriggerExit(C& other) override {
        if (ExitR* receiver = GetReceiverAsExitReceiver()) (receiver->*EXIT)(other, *this);
    }
};

}  // namespace VyrSpace
