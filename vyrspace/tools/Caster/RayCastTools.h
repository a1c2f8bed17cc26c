#pragma once
// Ordering of ray hits.

#include "engine/scene/RaycastHit.h"

namespace VyrSpace {

class RayCastTools {
public:
    // Negative when i1 is nearer, positive when farther, 0 at the same distance.
    static int SortRaycastHit(const Engine::RaycastHit& i1, const Engine::RaycastHit& i2) {
        return i1.distance < i2.distance ? -1 : i1.distance > i2.distance ? 1 : 0;
    }
};

}  // namespace VyrSpace
