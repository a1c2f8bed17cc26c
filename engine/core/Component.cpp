/*
 * Forwards a component's requests to the world that runs it, reached through the element that owns
 * it, so these calls need the component attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace Engine {

Component::~Component() = default;

World& Component::world() const { return _element->world(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    // The flag is stored even so, but a destroyed component gets no state refresh.
    if (_destroyed) return;
    world().RefreshState(*this);
    world().RequestRepaint();
}

bool Component::isActiveAndEnabled() const { return _enabled && alive() && _element->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return world().StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& routine) { world().StopRoutine(routine); }

void Component::StopAllRoutines() { world().StopRoutines(*this); }

}  // namespace Engine
