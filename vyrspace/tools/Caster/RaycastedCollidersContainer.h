#pragma once
// Marks an element whose colliders (its own and its children's) count as one object
// for the raycast dispatcher: of the hits on them, only the nearest is offered.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Collider.h"

namespace VyrSpace {

class RaycastedCollidersContainer : public Engine::Component {
public:
    // Gathers the colliders again, inactive ones included (done when it is created).
    void Reset();
    bool PocessCollider(const Engine::Collider& collider) const;

protected:
    void Awake() override { Reset(); }

private:
    std::vector<Engine::Handle<Engine::Collider>> _collidersToRayCast;
};

}  // namespace VyrSpace
