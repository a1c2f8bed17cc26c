/*
 * Answers ray and point queries by testing the registered colliders one by one, so the cost grows
 * with the number enabled. Shapes are asked of the colliders at query time, and the geometry is
 * left to Shapes. Triggers are hit like solid colliders, as isTrigger isn't looked at.
 */
#include "engine/scene/Physics.h"

#include <algorithm>

#include "engine/scene/Collider.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/Registry.h"

namespace Engine {

const std::vector<Collider*>& Physics::colliders() { return detail::Registry<Collider>::all(); }
const std::vector<Collider2D*>& Physics::colliders2D() { return detail::Registry<Collider2D>::all(); }

void Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, std::vector<RaycastHit>& hits) {
    hits.clear();
    for (Collider* collider : colliders()) {
        if (!collider->alive() || !LayerMask::Contains(layerMask, collider->layer)) continue;
        if (auto contact = Shapes::Cast(ray, collider->shape(), maxDistance))
            hits.push_back({ray.GetPoint(contact->distance), contact->normal, contact->distance, collider});
    }
    // Stable, so hits at equal distance stay in the order their colliders were enabled, and the
    // first one is the hit Raycast would give.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    RaycastAll(ray, maxDistance, layerMask, hits);
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : colliders()) {
        if (!collider->alive() || !LayerMask::Contains(layerMask, collider->layer)) continue;
        auto contact = Shapes::Cast(ray, collider->shape(), maxDistance);
        // The strict comparison keeps the earlier enabled collider on a tie.
        if (contact && (!nearest || contact->distance < nearest->distance))
            nearest = RaycastHit{ray.GetPoint(contact->distance), contact->normal, contact->distance, collider};
    }
    return nearest;
}

Collider2D* Physics::OverlapPoint2D(Vector2 screenPoint) {
    const auto& all = colliders2D();
    // Walked backwards because the most recently enabled collider is last in the list.
    auto found = std::find_if(all.rbegin(), all.rend(), [&](Collider2D* c) { return c->alive() && c->OverlapPoint(screenPoint); });
    return found == all.rend() ? nullptr : *found;
}

}  // namespace Engine
