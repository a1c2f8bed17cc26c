#pragma once
// The bookkeeping of one started routine (frame loop only).

#include <coroutine>
#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class Component;
class World;

namespace detail {

struct RoutineState {
    World* world = nullptr;
    const Component* owner = nullptr;
    std::shared_ptr<const ObjectLife> ownerLife;
    Routine top;
    std::coroutine_handle<> leaf;  // the innermost routine, resumed by the next step
    RoutineWait wait;
    int64_t frame = 0;             // frame count when the wait began (EndOfFrame: the frame to resume in)
    double until = 0.0;
    bool stepping = false;
    bool over = false;             // ended, failed or stopped

    bool running() const { return !over && ownerLife->alive; }
};

}  // namespace detail
}  // namespace Engine
