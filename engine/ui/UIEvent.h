#pragma once
// An ordered list of listeners that widgets raise (a click, a new value). Listeners are
// named by the id AddListener returns. Adding or removing listeners while the event is
// being raised is safe: a removed listener is not called again, a new one is called
// from the next Invoke on.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

using ListenerId = uint64_t;

template <typename... Args>
class UIEvent {
    struct Entry {
        ListenerId id;
        std::function<void(Args...)> callback;
        bool removed = false;
    };

public:
    using Callback = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    // Appends a listener; an empty callback is ignored and gives 0.
    ListenerId AddListener(Callback callback) {
        if (!callback) return 0;
        ListenerId id = _nextId++;
        _entries->push_back(std::make_shared<Entry>(Entry{id, std::move(callback)}));
        return id;
    }
    // Unknown ids are ignored.
    void RemoveListener(ListenerId id) {
        std::erase_if(*_entries, [id](const std::shared_ptr<Entry>& entry) {
            if (entry->id != id) return false;
            entry->removed = true;
            return true;
        });
    }
    void RemoveAllListeners() {
        for (auto& entry : *_entries) entry->removed = true;
        _entries->clear();
    }
    int listenerCount() const { return static_cast<int>(_entries->size()); }

    // Calls every listener in the order they were added.
    void Invoke(const Args&... args) {
        auto keepAlive = _entries;  // a listener may destroy the widget that owns the event
        auto snapshot = *keepAlive;
        for (const auto& entry : snapshot)
            if (!entry->removed) entry->callback(args...);
    }

private:
    std::shared_ptr<std::vector<std::shared_ptr<Entry>>> _entries =
        std::make_shared<std::vector<std::shared_ptr<Entry>>>();
    ListenerId _nextId = 1;
};

}  // namespace Engine
