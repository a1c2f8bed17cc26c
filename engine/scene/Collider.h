#pragma once
// The base of the 3D colliders: a solid shape in scene coordinates on one of 32 layers.
// Only enabled colliders on active elements are hit by rays and take part in overlaps;
// a trigger reports overlaps to the components of both elements (SceneEvents.h).
// Enabling a collider installs the world's physics pass.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/scene/Shapes.h"

namespace Engine {

class Collider : public Component {
public:
    // Editor fields.
    int32_t layer = 0;
    bool isTrigger = false;

    // Its shape where it is now.
    virtual Shapes::Shape shape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    Shapes::Shape shape() const override { return Shapes::Sphere{center, radius}; }
};

// Axis-aligned.
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size{1.f, 1.f, 1.f};
    Shapes::Shape shape() const override { return Shapes::Box{center, size}; }
};

// An unbounded two-sided plane through `point`.
class PlaneCollider : public Collider {
public:
    Vector3 normal{0.f, 1.f, 0.f};
    Vector3 point;
    Shapes::Shape shape() const override { return Shapes::Plane{normal.normalized(), point}; }
};

}  // namespace Engine
