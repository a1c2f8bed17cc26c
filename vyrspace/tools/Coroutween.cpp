#include "vyrspace/tools/Coroutween.h"

#include <utility>

#include "engine/core/Time.h"
#include "vyrspace/tools/Easing.h"

namespace VyrSpace {

namespace {

// Both tween forms: `shape` maps the linear progress in [0, 1] to the value handed on.
Engine::Routine Tween(double duration, Coroutween::UpdateCallback onUpdate, std::function<float(double)> shape,
                      double delay) {
    if (delay > 0) co_await Engine::WaitForSecondsRealtime{delay};
    const double start = Engine::Time::realtimeSinceStartup();
    if (onUpdate) onUpdate(shape(0.0));
    // `elapsed < duration` is false for a zero, negative or NaN duration: such a tween
    // is over at once instead of dividing by zero.
    while (Engine::Time::realtimeSinceStartup() - start < duration) {
        co_await Engine::NextFrame{};
        const double elapsed = Engine::Time::realtimeSinceStartup() - start;
        if (elapsed >= duration) break;
        if (onUpdate) onUpdate(shape(elapsed / duration));
    }
    if (onUpdate) onUpdate(shape(1.0));
}

}  // namespace

Engine::Routine Coroutween::FrameDelay(std::function<void()> callback) {
    co_await Engine::WaitForEndOfFrame{};
    if (callback) callback();
}

Engine::Routine Coroutween::Delay(double delay, std::function<void()> onComplete) {
    co_await Engine::WaitForSecondsRealtime{delay};
    if (onComplete) onComplete();
}

Engine::Routine Coroutween::Animate(double duration, UpdateCallback onUpdate, EasingFunction easing, double delay) {
    if (!easing) easing = &Easing::Linear;
    auto shape = [easing = std::move(easing)](double progress) {
        return static_cast<float>(easing(progress, 0.0, 1.0, 1.0));
    };
    return Tween(duration, std::move(onUpdate), std::move(shape), delay);
}

Engine::Routine Coroutween::Animate(double duration, UpdateCallback onUpdate, Curve curve, double delay) {
    auto shape = [curve = std::move(curve)](double progress) {
        return curve ? curve(static_cast<float>(progress)) : static_cast<float>(progress);
    };
    return Tween(duration, std::move(onUpdate), std::move(shape), delay);
}

}  // namespace VyrSpace
