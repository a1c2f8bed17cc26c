/*
 * Holds an action back until its listeners report completion. CallLiseners stores it and hands the
 * listeners a shared done callback, and OnCallback counts the calls until they reach the number of
 * non-empty listeners at that moment.
 */
#include "vyrspace/tools/ActionWithCallBack.h"

#include <algorithm>
#include <utility>

#include "engine/core/Handle.h"

namespace VyrSpace {

void ActionWithCallBack::CallLiseners(std::function<void()> action) {
    if (ListenerCount() == 0) {
        if (action) action();
        return;
    }
    _onAllCallbackDone = std::move(action);
    // A done call that arrives after this component is gone does nothing.
    std::function<void()> done = Engine::Guarded(*this, [this] { OnCallback(); });
    const auto snapshot = listeners;  // a listener may change the list
    for (const auto& listener : snapshot)
        if (listener) listener(done);
}

void ActionWithCallBack::OnCallback() {
    ++_callbackCalled;
    if (_callbackCalled < ListenerCount()) return;
    // The action is moved out and the count cleared before it runs, so the action may itself call
    // CallLiseners and start a fresh round.
    auto action = std::move(_onAllCallbackDone);
    _onAllCallbackDone = nullptr;
    _callbackCalled = 0;
    if (action) action();
}

int32_t ActionWithCallBack::ListenerCount() const {
    return static_cast<int32_t>(std::count_if(listeners.begin(), listeners.end(),
                                              [](const NotifyWhenDone& listener) { return static_cast<bool>(listener); }));
}

}  // namespace VyrSpace
