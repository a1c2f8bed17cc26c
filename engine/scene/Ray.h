#pragma once
// A half-line in the 3D scene: an origin and a unit direction.

#include "engine/core/Vectors.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length, or zero for no ray

    Ray() = default;
    // The direction is normalised.
    Ray(Vector3 from, Vector3 towards) : origin(from), direction(towards.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
