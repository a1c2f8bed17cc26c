#pragma once
// Routines: C++20 coroutines owned by a component (Component::StartRoutine).
//
//   Engine::Routine Blink(int times) {
//       for (int i = 0; i < times; ++i) {
//           Toggle();
//           co_await Engine::WaitForSeconds{0.25};
//       }
//       co_await Fade();   // a sub-routine: starts at once, runs to its end, then we go on
//   }
//
// A routine may co_await only the waits below and other routines. Its first step runs
// inside StartRoutine; later steps run in the frame's routine phase (WaitForEndOfFrame:
// in the end-of-frame phase). A routine stops when asked, when its owner is destroyed
// or deactivated, and when an exception escapes it (logged as an error; other
// routines go on). An exception escaping a sub-routine reaches the routine awaiting it.
//
// A coroutine keeps references, not copies, of a lambda's captures: make routines from
// member functions, from lambdas that outlive them, or pass what they need as
// parameters (parameters are copied into the routine).

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

struct NextFrame {};                                  // resumes in the next frame
struct WaitForEndOfFrame {};                          // resumes after this frame is painted
struct WaitForSeconds { double seconds = 0.0; };      // game time; at least one frame
struct WaitForSecondsRealtime { double seconds = 0.0; };  // real time; at least one frame
// Condition waits: checked now, then once per frame. g++ 12 destroys a temporary
// closure inside a co_await expression twice, so a condition whose captures have a
// destructor (a Handle, a shared_ptr, a string) must be named before it is awaited:
//     WaitUntil ready{[owner] { return owner && owner->ready; }};
//     co_await ready;
// Awaiting such a temporary does not compile; captures of `this` or by reference may
// stay inline: co_await WaitUntil{[this] { return _ready; }};
template <class Condition = std::function<bool()>>
struct WaitUntil { Condition condition; };
template <class Condition = std::function<bool()>>
struct WaitWhile { Condition condition; };
template <class Condition> WaitUntil(Condition) -> WaitUntil<Condition>;
template <class Condition> WaitWhile(Condition) -> WaitWhile<Condition>;

namespace detail {
struct RoutineState;
struct RoutineWait {
    enum class Kind { NextFrame, GameTime, RealTime, Condition, EndOfFrame } kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> condition;  // resume when it returns true
};
// Records the wait of the innermost running routine (implemented by the world).
void Suspend(RoutineState* state, RoutineWait wait, std::coroutine_handle<> leaf);
struct SubAwaiter;
}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool done() const { return !_handle || _handle.done(); }

private:
    friend class World;
    friend struct detail::SubAwaiter;
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

namespace detail {

struct WaitAwaiter {
    RoutineState* state;
    RoutineWait wait;
    bool await_ready() const { return wait.kind == RoutineWait::Kind::Condition && wait.condition(); }
    void await_suspend(std::coroutine_handle<> self) { Suspend(state, std::move(wait), self); }
    void await_resume() const noexcept {}
};

struct SubAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child._handle || child._handle.done(); }
    std::coroutine_handle<> await_suspend(Routine::Handle parent) noexcept;
    void await_resume() const;
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Routine::Handle self) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace detail

struct Routine::promise_type {
    detail::RoutineState* state = nullptr;
    std::coroutine_handle<> parent;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    detail::FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() { exception = std::current_exception(); }

    using Kind = detail::RoutineWait::Kind;
    detail::WaitAwaiter await_transform(NextFrame) { return {state, {Kind::NextFrame, 0.0, {}}}; }
    detail::WaitAwaiter await_transform(WaitForEndOfFrame) { return {state, {Kind::EndOfFrame, 0.0, {}}}; }
    detail::WaitAwaiter await_transform(WaitForSeconds w) { return {state, {Kind::GameTime, w.seconds, {}}}; }
    detail::WaitAwaiter await_transform(WaitForSecondsRealtime w) { return {state, {Kind::RealTime, w.seconds, {}}}; }
    template <class Condition> detail::WaitAwaiter await_transform(WaitUntil<Condition>& w) {
        return {state, {Kind::Condition, 0.0, std::move(w.condition)}};
    }
    template <class Condition> detail::WaitAwaiter await_transform(WaitWhile<Condition>& w) {
        return {state, {Kind::Condition, 0.0, [c = std::move(w.condition)]() mutable { return !c(); }}};
    }
    template <class Condition> detail::WaitAwaiter await_transform(WaitUntil<Condition>&& w) {
        static_assert(std::is_trivially_destructible_v<Condition>,
                      "name this wait before awaiting it (see WaitUntil): g++ 12 destroys its captures twice");
        return await_transform(w);
    }
    template <class Condition> detail::WaitAwaiter await_transform(WaitWhile<Condition>&& w) {
        static_assert(std::is_trivially_destructible_v<Condition>,
                      "name this wait before awaiting it (see WaitWhile): g++ 12 destroys its captures twice");
        return await_transform(w);
    }
    detail::SubAwaiter await_transform(Routine&& sub) { return {std::move(sub)}; }
};

namespace detail {

inline std::coroutine_handle<> SubAwaiter::await_suspend(Routine::Handle parent) noexcept {
    auto& promise = child._handle.promise();
    promise.state = parent.promise().state;
    promise.parent = parent;
    return child._handle;  // the sub-routine's first step runs now
}

inline void SubAwaiter::await_resume() const {
    if (child._handle && child._handle.promise().exception) std::rethrow_exception(child._handle.promise().exception);
}

inline std::coroutine_handle<> FinalAwaiter::await_suspend(Routine::Handle self) noexcept {
    auto parent = self.promise().parent;
    return parent ? parent : std::noop_coroutine();
}

}  // namespace detail

// Names one started routine; reads as not running once it ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool running() const;
    explicit operator bool() const { return running(); }

private:
    friend class World;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : _state(std::move(state)) {}
    std::weak_ptr<detail::RoutineState> _state;
};

}  // namespace Engine
