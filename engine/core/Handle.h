#pragma once
// Weak handles to elements and components. A handle reads as none the moment
// destruction of its object is requested; keep one instead of a raw pointer
// whenever the object is not yours and the pointer outlives the current call.

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace Engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _life(object ? object->life() : nullptr) {}
    Handle(T& object) : Handle(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    // The object, or nullptr once its destruction was requested.
    T* get() const { return _life && _life->alive ? _object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void Reset() { _object = nullptr, _life.reset(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* _object = nullptr;
    std::shared_ptr<const ObjectLife> _life;
};

// Wraps a callback so that it does nothing (returns a default value) once `owner` is gone.
template <class F>
auto Guarded(const Object& owner, F callback) {
    return [life = owner.life(), callback = std::move(callback)](auto&&... args) {
        using R = decltype(callback(std::forward<decltype(args)>(args)...));
        if (!life->alive) {
            if constexpr (std::is_void_v<R>) return;
            else return R{};
        }
        return callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace Engine
