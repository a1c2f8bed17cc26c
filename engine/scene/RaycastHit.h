#pragma once
// Where a ray met a collider. The collider is held weakly: a hit kept across frames
// reads as on no collider once that collider is destroyed.

#include "engine/core/Handle.h"
#include "engine/core/Vectors.h"

namespace Engine {

class Collider;
class Element;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;     // of the surface, facing the ray
    float distance = 0.f;  // from the ray's origin
    Handle<Collider> collider;

    // The collider's element (the object hit); nullptr once the collider is gone.
    Element* element() const;
};

}  // namespace Engine
