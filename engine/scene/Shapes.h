#pragma once
// The solid shapes colliders stand for, in scene coordinates, and the tests between
// them: a ray against a shape, and whether two shapes overlap (touching counts).

#include <optional>
#include <variant>

#include "engine/core/Rect.h"
#include "engine/core/Vectors.h"
#include "engine/scene/Ray.h"

namespace Engine::Shapes {

struct Sphere {
    Vector3 center;
    float radius = 0.f;
};
// Axis-aligned.
struct Box {
    Vector3 center;
    Vector3 size;
};
// Two-sided and unbounded.
struct Plane {
    Vector3 normal{0.f, 1.f, 0.f};  // unit length
    Vector3 point;
};
using Shape = std::variant<Sphere, Box, Plane>;

// On the screen plane, in logical units.
struct Circle {
    Vector2 center;
    float radius = 0.f;
};
using Shape2D = std::variant<Rect, Circle>;

struct RayContact {
    float distance;
    Vector3 normal;  // facing the ray
};
// The first contact within maxDistance. A ray that starts inside a sphere or a box
// meets nothing there (it would only leave it).
std::optional<RayContact> Cast(const Ray& ray, const Shape& shape, float maxDistance);

bool Overlap(const Shape& a, const Shape& b);
bool Overlap(const Shape2D& a, const Shape2D& b);
bool Contains(const Shape2D& shape, Vector2 point);

}  // namespace Engine::Shapes
