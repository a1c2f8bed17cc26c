#pragma once
// Routine factories: a call after the frame, a call after a delay, and tweens that
// drive a progress from 0 to 1 over a duration. Each returns the routine; start it on
// a component, which advances it once per frame and stops it with itself.
//
// Tweens and delays run on real time, so they keep their pace when game time is slowed
// or paused.

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Routine.h"

namespace VyrSpace {

class Coroutween {
public:
    using EasingFunction = std::function<double(double t, double b, double c, double d)>;
    using Curve = std::function<float(float progress)>;
    using UpdateCallback = std::function<void(float value)>;

    static constexpr Engine::Color spriteTransparent{1.f, 1.f, 1.f, 0.f};
    static constexpr Engine::Color spriteOpaque{1.f, 1.f, 1.f, 1.f};

    // Calls `callback` (when given) at the end of the current frame, after painting.
    static Engine::Routine FrameDelay(std::function<void()> callback);
    // Calls `onComplete` (when given) after `delay` seconds of real time, never sooner
    // than the next frame.
    static Engine::Routine Delay(double delay, std::function<void()> onComplete);

    // After `delay` seconds (when > 0), calls `onUpdate(easing(progress, 0, 1, 1))` with the
    // progress 0 at once, then once per frame with the real time elapsed over `duration`,
    // and last with exactly `easing(1, 0, 1, 1)` once the duration is reached; that final
    // call is the last. A tween of no length (duration <= 0) makes its start and final
    // calls in its first step. Without an easing function the progress is linear (with a
    // delay, name it: Animate(d, f, &Easing::Linear, delay)).
    static Engine::Routine Animate(double duration, UpdateCallback onUpdate, EasingFunction easing = {},
                                   double delay = 0.0);
    // The same with a curve evaluated at the progress.
    static Engine::Routine Animate(double duration, UpdateCallback onUpdate, Curve curve, double delay = 0.0);
};

}  // namespace VyrSpace
