#pragma once
// Ray queries over the enabled colliders of the scene.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/LayerMask.h"
#include "engine/scene/Ray.h"
#include "engine/scene/RaycastHit.h"

namespace Engine {

class Collider;
class Collider2D;

class Physics {
public:
    // Every collider the ray meets within maxDistance on the mask's layers, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance,
                                              uint32_t layerMask = LayerMask::EVERYTHING);
    // The same into `hits`, which is cleared first (a caller that casts every frame keeps
    // one list and its memory).
    static void RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, std::vector<RaycastHit>& hits);
    // The nearest such hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                             uint32_t layerMask = LayerMask::EVERYTHING);
    // The 2D collider the screen point lies in; the most recently enabled one when
    // several hold it. nullptr when none.
    static Collider2D* OverlapPoint2D(Vector2 screenPoint);

    // The enabled colliders, in the order they were enabled; those whose destruction is
    // pending until the end of the frame are still listed (no longer alive()).
    static const std::vector<Collider*>& colliders();
    static const std::vector<Collider2D*>& colliders2D();
};

}  // namespace Engine
