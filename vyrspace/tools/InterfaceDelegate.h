#pragma once
// An ordered list of listener objects of one interface. Null and duplicates are ignored.
// The delegate does not own its listeners: each removes itself before it goes away.
//
// Notify through Invoke: a listener may add or remove listeners (itself included) while
// it is being called; a removed listener is not called after its removal, the others are
// each called once, and listeners added meanwhile are called in the same pass.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/Log.h"

namespace VyrSpace {

template <class T>
class InterfaceDelegate {
public:
    InterfaceDelegate() = default;
    InterfaceDelegate(const InterfaceDelegate&) = delete;
    InterfaceDelegate& operator=(const InterfaceDelegate&) = delete;
    InterfaceDelegate(InterfaceDelegate&&) noexcept = default;
    InterfaceDelegate& operator=(InterfaceDelegate&&) noexcept = default;

    // Number of listeners (0 before the first add).
    int Count() const { return _state ? static_cast<int>(_state->delegates.size()) : 0; }

    // Appends `obj` unless it is null or already present.
    void AddListener(T* obj) {
        if (!obj) return;
        auto& list = State().delegates;
        if (std::find(list.begin(), list.end(), obj) == list.end()) list.push_back(obj);
    }

    // Removes `obj` if present; null is ignored.
    void RemoveListener(T* obj) {
        if (!obj || !_state) return;
        auto& list = _state->delegates;
        auto found = std::find(list.begin(), list.end(), obj);
        if (found == list.end()) return;
        RemovedAt(static_cast<int>(found - list.begin()));
        list.erase(found);
    }

    void Clear() {
        if (!_state) return;
        RemovedAt(0, static_cast<int>(_state->delegates.size()));
        _state->delegates.clear();
    }

    // The listener at `key` in the order of adding; nullptr (logged) out of range.
    T* operator[](int key) const {
        if (key < 0 || key >= Count()) {
            Engine::Log::Error("InterfaceDelegate : no listener at index " + std::to_string(key));
            return nullptr;
        }
        return _state->delegates[static_cast<size_t>(key)];
    }

    // Calls `call(listener)` on each listener in order (see the header comment).
    template <class F>
    void Invoke(F&& call) {
        if (!_state) return;
        auto keepAlive = _state;  // a listener may destroy the delegate's owner
        int cursor = 0;
        keepAlive->cursors.push_back(&cursor);
        for (; cursor < static_cast<int>(keepAlive->delegates.size()); ++cursor)
            call(*keepAlive->delegates[static_cast<size_t>(cursor)]);
        std::erase(keepAlive->cursors, &cursor);
    }

private:
    struct Shared {
        std::vector<T*> delegates;
        std::vector<int*> cursors;  // positions of the Invoke calls in progress
    };

    Shared& State() {
        if (!_state) _state = std::make_shared<Shared>();
        return *_state;
    }

    // Keeps running Invoke passes on the next listener when `count` entries from `index`
    // are about to be erased.
    void RemovedAt(int index, int count = 1) {
        for (int* cursor : _state->cursors) {
            if (*cursor >= index + count) *cursor -= count;
            else if (*cursor >= index) *cursor = index - 1;
        }
    }

    std::shared_ptr<Shared> _state;  // made on the first add
};

}  // namespace VyrSpace
