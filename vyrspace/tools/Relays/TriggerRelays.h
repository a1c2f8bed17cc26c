/*
 * Binds the shared relay templates to Engine::Collider. Each receiver interface declares one pure
 * virtual operation, and the relay classes at the end take that operation's address as a template
 * argument, so an overlap reaches the receiver through a virtual call. The receiver is cast anew
 * at each event, so one that is gone or lacks the interface is skipped without a log.
 */
#pragma once
// Relays of the 3D trigger overlaps of an element's collider to a receiver component
// (see TriggerRelayFamily.h).

#include "engine/scene/Collider.h"
#include "vyrspace/tools/Relays/TriggerRelayFamily.h"

namespace VyrSpace {

using ATriggerTo = ATriggerToOf<Engine::Collider>;
template <class R>
using TTriggerTo = TTriggerToOf<Engine::Collider, R>;

class ITriggerEnterReceiver {
public:
    virtual ~ITriggerEnterReceiver() = default;
    virtual void OnTriggerEnterReceived(Engine::Collider& other, ATriggerTo& triggerToReceiver) = 0;
};
class ITriggerStayReceiver {
public:
    virtual ~ITriggerStayReceiver() = default;
    virtual void OnTriggerStayReceived(Engine::Collider& other, ATriggerTo& triggerToReceiver) = 0;
};
class ITriggerExitReceiver {
public:
    virtual ~ITriggerExitReceiver() = default;
    virtual void OnTriggerExitReceived(Engine::Collider& other, ATriggerTo& triggerToReceiver) = 0;
};

class TriggerEnterTo
    : public TriggerEnterRelay<Engine::Collider, ITriggerEnterReceiver, &ITriggerEnterReceiver::OnTriggerEnterReceived> {};
class TriggerStayTo
    : public TriggerStayRelay<Engine::Collider, ITriggerStayReceiver, &ITriggerStayReceiver::OnTriggerStayReceived> {};
class TriggerExitTo
    : public TriggerExitRelay<Engine::Collider, ITriggerExitReceiver, &ITriggerExitReceiver::OnTriggerExitReceived> {};
// Each event casts to its own interface, so a receiver that implements only the exit one gets
// exits and misses the other two.
class TriggerTo : public AllTriggersRelay<Engine::Collider, ITriggerEnterReceiver, &ITriggerEnterReceiver::OnTriggerEnterReceived,
                                          ITriggerStayReceiver, &ITriggerStayReceiver::OnTriggerStayReceived,
                                          ITriggerExitReceiver, &ITriggerExitReceiver::OnTriggerExitReceived> {};

}  // namespace VyrSpace
