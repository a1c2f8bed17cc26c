/*
 * Holds the geometry behind ray queries, overlaps and point tests. Cast, Overlap and Contains open
 * the variants with std::visit, and overload resolution picks the function for the shapes inside.
 * The casts rely on a unit ray direction, so that t is a distance, and the plane tests rely on a
 * unit normal. A zero direction meets nothing in any of the three casts.
 */
#include "engine/scene/Shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine::Shapes {

namespace {

constexpr float PARALLEL = 1e-6f;

float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
Vector3 UnitAxis(int axis, float sign) {
    return {axis == 0 ? sign : 0.f, axis == 1 ? sign : 0.f, axis == 2 ? sign : 0.f};
}
// The point of the box nearest to p, or p itself when inside. std::clamp needs low <= high, so no
// side of the box may be negative.
Vector3 Clamp(Vector3 p, const Box& box) {
    const Vector3 half = box.size * 0.5f;
    return {std::clamp(p.x, box.center.x - half.x, box.center.x + half.x),
            std::clamp(p.y, box.center.y - half.y, box.center.y + half.y),
            std::clamp(p.z, box.center.z - half.z, box.center.z + half.z)};
}
float SignedDistance(const Plane& plane, Vector3 p) { return Vector3::Dot(plane.normal, p - plane.point); }
float SquaredLength(Vector3 v) { return Vector3::Dot(v, v); }

std::optional<RayContact> CastShape(const Ray& ray, const Sphere& sphere, float maxDistance) {
    const Vector3 toOrigin = ray.origin - sphere.center;
    const float c = SquaredLength(toOrigin) - sphere.radius * sphere.radius;
    // A start inside the sphere or on its surface counts as no hit.
    if (c <= 0.f) return std::nullopt;
    const float b = Vector3::Dot(toOrigin, ray.direction);
    const float discriminant = b * b - c;
    if (b > 0.f || discriminant < 0.f) return std::nullopt;
    // The smaller root is the entry point. From z = -10 towards a sphere of radius 0.5 at the
    // origin, b = -10 and c = 99.75, so the discriminant is 0.25 and t = 10 - 0.5 = 9.5.
    const float t = -b - std::sqrt(discriminant);
    if (t > maxDistance) return std::nullopt;
    return RayContact{t, (ray.GetPoint(t) - sphere.center).normalized()};
}

std::optional<RayContact> CastShape(const Ray& ray, const Box& box, float maxDistance) {
    const Vector3 half = box.size * 0.5f;
    // The ray is inside the box where its spans between the three pairs of faces overlap: from the
    // latest entry to the earliest exit.
    float enter = -INFINITY, leave = INFINITY;
    int enterAxis = 0;
    float enterSign = 0.f;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = Axis(ray.origin, axis), d = Axis(ray.direction, axis);
        const float lo = Axis(box.center, axis) - Axis(half, axis), hi = Axis(box.center, axis) + Axis(half, axis);
        // A ray along the faces never crosses them, so it must already lie between them; this also
        // avoids dividing by zero.
        if (std::abs(d) < PARALLEL) {
            if (o < lo || o > hi) return std::nullopt;
            continue;
        }
        float t0 = (lo - o) / d, t1 = (hi - o) / d;
        float sign = -1.f;  // entering through the low face
        // For a unit box at the origin and a ray from x = 2 towards -x, t0 = 2.5 and t1 = 1.5; the
        // swap makes 1.5 the entry, through the high face, with normal +x.
        if (t0 > t1) std::swap(t0, t1), sign = 1.f;
        if (t0 > enter) enter = t0, enterAxis = axis, enterSign = sign;
        leave = std::min(leave, t1);
    }
    // A negative entry means the ray starts inside or the box is behind it.
    if (enter > leave || enter < 0.f || enter > maxDistance) return std::nullopt;
    return RayContact{enter, UnitAxis(enterAxis, enterSign)};
}

std::optional<RayContact> CastShape(const Ray& ray, const Plane& plane, float maxDistance) {
    const float facing = Vector3::Dot(plane.normal, ray.direction);
    if (std::abs(facing) < PARALLEL) return std::nullopt;
    const float t = -SignedDistance(plane, ray.origin) / facing;
    if (t < 0.f || t > maxDistance) return std::nullopt;
    return RayContact{t, facing < 0.f ? plane.normal : -plane.normal};
}

// Half the box's extent along a unit direction.
float ProjectedRadius(const Box& box, Vector3 n) {
    // For size (2, 4, 6) and n = (0.6, 0.8, 0) this is 0.5 * (1.2 + 3.2) = 2.2; a plane farther
    // than that from the centre misses the box.
    return 0.5f * (box.size.x * std::abs(n.x) + box.size.y * std::abs(n.y) + box.size.z * std::abs(n.z));
}

bool Pair(const Sphere& a, const Sphere& b) {
    const float reach = a.radius + b.radius;
    return SquaredLength(a.center - b.center) <= reach * reach;
}
bool Pair(const Sphere& a, const Box& b) { return SquaredLength(Clamp(a.center, b) - a.center) <= a.radius * a.radius; }
bool Pair(const Sphere& a, const Plane& b) { return std::abs(SignedDistance(b, a.center)) <= a.radius; }
bool Pair(const Box& a, const Box& b) {
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(Axis(a.center, axis) - Axis(b.center, axis)) > 0.5f * (Axis(a.size, axis) + Axis(b.size, axis)))
            return false;
    return true;
}
bool Pair(const Box& a, const Plane& b) { return std::abs(SignedDistance(b, a.center)) <= ProjectedRadius(a, b.normal); }
// Unbounded planes meet unless they are parallel and apart.
bool Pair(const Plane& a, const Plane& b) {
    // For unit normals this is the squared sine of the angle between them, so planes within about
    // 0.001 radians count as parallel.
    if (SquaredLength(Vector3::Cross(a.normal, b.normal)) > PARALLEL) return true;
    return std::abs(SignedDistance(a, b.point)) <= PARALLEL;
}
// Serves the orders not written out: (Box, Sphere) becomes (Sphere, Box). A new shape needs one
// order of each pair, itself included, as a plain function above; otherwise this template would
// call itself without end.
template <class A, class B>
bool Pair(const A& a, const B& b) {
    return Pair(b, a);
}

bool Pair2D(const Rect& a, const Rect& b) {
    return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}
bool Pair2D(const Circle& a, const Circle& b) {
    const Vector2 d = a.center - b.center;
    const float reach = a.radius + b.radius;
    return d.x * d.x + d.y * d.y <= reach * reach;
}
bool Pair2D(const Circle& a, const Rect& b) {
    const Vector2 nearest{std::clamp(a.center.x, b.xMin(), b.xMax()), std::clamp(a.center.y, b.yMin(), b.yMax())};
    const Vector2 d = nearest - a.center;
    return d.x * d.x + d.y * d.y <= a.radius * a.radius;
}
bool Pair2D(const Rect& a, const Circle& b) { return Pair2D(b, a); }

}  // namespace

std::optional<RayContact> Cast(const Ray& ray, const Shape& shape, float maxDistance) {
    return std::visit([&](const auto& s) { return CastShape(ray, s, maxDistance); }, shape);
}

bool Overlap(const Shape& a, const Shape& b) {
    return std::visit([](const auto& x, const auto& y) { return Pair(x, y); }, a, b);
}

bool Overlap(const Shape2D& a, const Shape2D& b) {
    return std::visit([](const auto& x, const auto& y) { return Pair2D(x, y); }, a, b);
}

bool Contains(const Shape2D& shape, Vector2 point) {
    // The point is a circle of radius 0, so one on the edge counts as inside.
    return std::visit([&](const auto& s) { return Pair2D(s, Circle{point, 0.f}); }, shape);
}

}  // namespace Engine::Shapes
