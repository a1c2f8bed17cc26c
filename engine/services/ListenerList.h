#pragma once
// An ordered list of callbacks. Adding one gives a Subscription token that removes
// it when destroyed, so a label that holds the token stops listening with itself.
// Removing (or adding) listeners while the list is being invoked is safe: a removed
// listener is not called again, a new one is called from the next invocation on.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <typename... Args>
class ListenerList {
    struct Entry {
        uint64_t id;
        std::function<void(Args...)> callback;
        bool removed = false;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        uint64_t nextId = 1;

        void Remove(uint64_t id) {
            std::erase_if(entries, [id](const std::shared_ptr<Entry>& entry) {
                if (entry->id != id) return false;
                entry->removed = true;
                return true;
            });
        }
    };

public:
    using Callback = std::function<void(Args...)>;

    // Keeps one listener registered while it lives. Outliving the list is harmless.
    class Subscription {
    public:
        Subscription() = default;
        ~Subscription() { Reset(); }
        Subscription(Subscription&& other) noexcept
            : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                Reset();
                _state = std::move(other._state);
                _id = std::exchange(other._id, 0);
            }
            return *this;
        }
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

        // Removes the listener now.
        void Reset() {
            if (auto state = _state.lock()) state->Remove(_id);
            _state.reset();
            _id = 0;
        }
        bool isActive() const { return _id != 0 && !_state.expired(); }

    private:
        friend class ListenerList;
        Subscription(std::weak_ptr<State> state, uint64_t id) : _state(std::move(state)), _id(id) {}
        std::weak_ptr<State> _state;
        uint64_t _id = 0;
    };

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    // Appends a listener; an empty callback is ignored (the token is inactive).
    [[nodiscard]] Subscription Add(Callback callback) {
        if (!callback) return {};
        uint64_t id = _state->nextId++;
        _state->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(callback)}));
        return Subscription(_state, id);
    }

    // Calls every listener in registration order.
    void Invoke(const Args&... args) {
        auto keepAlive = _state;  // a listener may destroy the list itself
        auto snapshot = keepAlive->entries;
        for (const auto& entry : snapshot)
            if (!entry->removed) entry->callback(args...);
    }

    void RemoveAll() {
        for (auto& entry : _state->entries) entry->removed = true;
        _state->entries.clear();
    }
    size_t count() const { return _state->entries.size(); }

private:
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Engine
