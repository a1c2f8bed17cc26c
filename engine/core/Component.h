#pragma once
// A behaviour attached to an element. The element owns it.
//
// Calls, in order:
//   Awake      once, inside the call that created it (for a template: when the whole
//              template is built), or at the first activation if its element starts
//              inactive;
//   OnEnable   each time it becomes active and enabled (right after Awake the first time);
//   Start      once, at the start of the first frame in which it is active and enabled,
//              before its first Update;
//   Update     once per frame while active and enabled;
//   OnDisable  each time it stops being active and enabled (also before OnDestroy);
//   OnDestroy  once when destroyed, for every component that has had Awake.
// Deactivating the element stops the component's routines; disabling the component does not.
//
// Editor fields: a component exposes the values a designer would set as plain public
// fields. A template builder (see Instantiate in World.h) adds the component and sets
// those fields; Awake runs after the builder returns, so it sees them.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class Element;
class World;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    Element& element() const { return *_element; }
    World& world() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its element active in the hierarchy and not being destroyed.
    bool isActiveAndEnabled() const;

    // Shortcuts to the element's lookups.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Runs the routine's first step at once, then one step whenever its wait is over.
    // Refused (logged, empty handle) when the component is inactive or being destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Element;
    friend class World;

    Element* _element = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _started = false;
    bool _awakeDeferred = false;  // made inside a template that is still being built
    bool _destroyed = false;      // OnDestroy ran (or the component is past it)
};

// The component as a T, or nullptr (ComponentCast.h).
template <class T> T* ComponentCast(Component* component);

}  // namespace Engine

#include "engine/core/Element.h"
