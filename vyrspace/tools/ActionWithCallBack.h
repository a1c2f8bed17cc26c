#pragma once
// A fan-out call that waits for all its listeners: each listener receives a done
// callback, and the action runs once every listener has called it.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace VyrSpace {

class ActionWithCallBack : public Engine::Component {
public:
    // A listener; it calls `done` when its part is over (at once or later).
    using NotifyWhenDone = std::function<void(std::function<void()> done)>;

    // Editor field: the listeners, set up with the element. Empty entries are not listeners.
    std::vector<NotifyWhenDone> listeners;

    // With listeners: stores `action` and hands each listener a done callback; `action`
    // runs (if given) after as many done calls as there are listeners. Without
    // listeners: runs `action` at once. A new call replaces a pending action but keeps
    // the done calls counted so far.
    void CallLiseners(std::function<void()> action);

    int32_t callbackCalled() const { return _callbackCalled; }

private:
    void OnCallback();
    int32_t ListenerCount() const;

    std::function<void()> _onAllCallbackDone;
    int32_t _callbackCalled = 0;
};

}  // namespace VyrSpace
