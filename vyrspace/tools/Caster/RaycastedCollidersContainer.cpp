/*
 * Keeps a list of the colliders found under its element and answers whether a given one is in it,
 * by address. The list is a snapshot: colliders added later are unknown until Reset replaces it.
 */
#include "vyrspace/tools/Caster/RaycastedCollidersContainer.h"

#include <algorithm>

#include "engine/core/Element.h"

namespace VyrSpace {

void RaycastedCollidersContainer::Reset() {
    const auto found = element().GetComponentsInChildren<Engine::Collider>(true);
    _collidersToRayCast.assign(found.begin(), found.end());
}

bool RaycastedCollidersContainer::PocessCollider(const Engine::Collider& collider) const {
    return std::any_of(_collidersToRayCast.begin(), _collidersToRayCast.end(),
                       [&](const auto& kept) { return kept.get() == &collider; });
}

}  // namespace VyrSpace
