/*
 * Binds the generic trigger relays to Engine::Collider2D and declares a separate receiver
 * interface for enter, stay and exit. The relay classes have empty bodies: the interface and the
 * method to call on it are passed as template arguments, so the forwarding itself comes from the
 * base templates.
 */
#pragma once
// Relays of the 2D trigger overlaps of an element's collider to a receiver component
// (see TriggerRelayFamily.h).

#include "engine/scene/Collider2D.h"
#include "vyrspace/tools/Relays/TriggerRelayFamily.h"

namespace VyrSpace {

using ATrigger2DTo = ATriggerToOf<Engine::Collider2D>;
// Fixes the collider type and leaves the receiver interface R open.
template <class R>
using TTrigger2DTo = TTriggerToOf<Engine::Collider2D, R>;

class ITriggerEnter2DReceiver {
public:
    virtual ~ITriggerEnter2DReceiver() = default;
    // The relay is typed as the common base ATrigger2DTo, so the signature does not depend on one
    // concrete relay class.
    virtual void OnTriggerEnter2DReceived(Engine::Collider2D& other, ATrigger2DTo& trigger2DToReceiver) = 0;
};
class ITriggerStay2DReceiver {
public:
    virtual ~ITriggerStay2DReceiver() = default;
    virtual void OnTriggerStay2DReceived(Engine::Collider2D& other, ATrigger2DTo& trigger2DToReceiver) = 0;
};
class ITriggerExit2DReceiver {
public:
    virtual ~ITriggerExit2DReceiver() = default;
    virtual void OnTriggerExit2DReceived(Engine::Collider2D& other, ATrigger2DTo& trigger2DToReceiver) = 0;
};

// The method pointer is a compile-time argument, so renaming the interface method means changing
// it here and in Trigger2DTo.
class TriggerEnter2DTo : public TriggerEnterRelay<Engine::Collider2D, ITriggerEnter2DReceiver,
                                                  &ITriggerEnter2DReceiver::OnTriggerEnter2DReceived> {};
class TriggerStay2DTo : public TriggerStayRelay<Engine::Collider2D, ITriggerStay2DReceiver,
                                                &ITriggerStay2DReceiver::OnTriggerStay2DReceived> {};
class TriggerExit2DTo : public TriggerExitRelay<Engine::Collider2D, ITriggerExit2DReceiver,
                                                &ITriggerExit2DReceiver::OnTriggerExit2DReceived> {};
// Template arguments match by position: keep each interface directly before its own method.
class Trigger2DTo
    : public AllTriggersRelay<Engine::Collider2D, ITriggerEnter2DReceiver, &ITriggerEnter2DReceiver::OnTriggerEnter2DReceived,
                              ITriggerStay2DReceiver, &ITriggerStay2DReceiver::OnTriggerStay2DReceived,
                              ITriggerExit2DReceiver, &ITriggerExit2DReceiver::OnTriggerExit2DReceived> {};

}  // namespace VyrSpace
