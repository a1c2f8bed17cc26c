/*
 * Tells whether a started routine still runs and records what a suspended one waits for. Suspend
 * stores the innermost coroutine, the current frame and the wait in the RoutineState, ready for
 * the next step to resume.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

bool RoutineHandle::running() const {
    auto state = _state.lock();
    return state && state->running();
}

namespace detail {

void Suspend(RoutineState* state, RoutineWait wait, std::coroutine_handle<> leaf) {
    if (!state) return;
    state->leaf = leaf;
    state->frame = Time::frameCount();
    switch (wait.kind) {
    case RoutineWait::Kind::GameTime: state->until = Time::time() + wait.seconds; break;
    case RoutineWait::Kind::RealTime: state->until = Time::realtimeSinceStartup() + wait.seconds; break;
    case RoutineWait::Kind::EndOfFrame: {
        // Asked for outside a frame or once this frame's end has begun: the next frame's end.
        FramePhase phase = state->world->phase();
        // A wait begun in frame 10 targets frame 10 while that frame's end is still ahead,
        // otherwise frame 11.
        bool thisFrame = phase != FramePhase::Idle && phase != FramePhase::EndOfFrame && phase != FramePhase::Destruction;
        state->frame = Time::frameCount() + (thisFrame ? 0 : 1);
        break;
    }
    default: break;
    }
    state->wait = std::move(wait);
}

}  // namespace detail
}  // namespace Engine
