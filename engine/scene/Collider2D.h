#pragma once
// The base of the 2D colliders, which lie on the screen plane: their shape follows
// their element's rectangle on the screen. Like the 3D ones, only enabled colliders on
// active elements count, and a trigger reports overlaps (SceneEvents.h).

#include "engine/core/Component.h"
#include "engine/scene/Shapes.h"

namespace Engine {

class Collider2D : public Component {
public:
    // Editor field.
    bool isTrigger = false;

    virtual Shapes::Shape2D shape() const = 0;
    bool OverlapPoint(Vector2 screenPoint) const { return Shapes::Contains(shape(), screenPoint); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The element's screen rectangle.
class BoxCollider2D : public Collider2D {
public:
    Shapes::Shape2D shape() const override;
};

// A circle of `radius` logical units around the centre of the element's screen rectangle.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    Shapes::Shape2D shape() const override;
};

}  // namespace Engine
