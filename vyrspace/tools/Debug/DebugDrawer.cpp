/*
 * Turns each shape into straight segments that all pass through Segment, the one place that calls
 * the engine. Planar shapes are first placed in space by OnPlan or GetVector3OnPlanFromSinCos,
 * then drawn by the same code as the spatial ones. Nothing is kept between calls.
 */
#include "vyrspace/tools/Debug/DebugDrawer.h"

#include <cmath>

#include "engine/scene/DebugLines.h"

namespace VyrSpace {

namespace {

constexpr int CIRCLE_SEGMENTS = 16;
// Tied to CIRCLE_SEGMENTS: 16 steps of π / 8 make the full turn, so changing one without the other
// leaves the circle open or overlapping.
constexpr float CIRCLE_STEP = 0.3926991f;  // π / 8
constexpr float ARROW_HEAD_SHARE = 0.2f;   // of the vector's length
constexpr float ARROW_HEAD_SPREAD = 0.5f;  // the head's half-width over its length

void Segment(Engine::Vector3 from, Engine::Vector3 to, float duration, Engine::Color color) {
    Engine::DebugLines::DrawLine(from, to, color, duration);
}

}  // namespace

// Angle 0 lies on +x for Y and Z but on +z for X, where the sine goes to y. The result has no
// height: the caller adds a centre that carries it.
Engine::Vector3 DebugDrawer::GetVector3OnPlanFromSinCos(Plan plan, float angleRadian, float radius) {
    const float c = std::cos(angleRadian) * radius, s = std::sin(angleRadian) * radius;
    switch (plan) {
        case Plan::X: return {0.f, s, c};
        case Plan::Y: return {c, 0.f, s};
        case Plan::Z: break;
    }
    return {c, s, 0.f};
}

Engine::Vector3 DebugDrawer::OnPlan(Engine::Vector2 point, float heightOnPlan, Plan plan) {
    switch (plan) {
        case Plan::X: return {heightOnPlan, point.x, point.y};
        case Plan::Y: return {point.x, heightOnPlan, point.y};
        case Plan::Z: break;
    }
    return {point.x, point.y, heightOnPlan};
}

void DebugDrawer::DrawCircle(Engine::Vector3 center, float radius, Plan plan, float duration, Engine::Color color) {
    Engine::Vector3 previous = center + GetVector3OnPlanFromSinCos(plan, 0.f, radius);
    for (int k = 1; k <= CIRCLE_SEGMENTS; ++k) {
        // The angle is computed from k rather than summed step by step, so rounding errors don't
        // build up around the circle.
        const Engine::Vector3 next = center + GetVector3OnPlanFromSinCos(plan, static_cast<float>(k) * CIRCLE_STEP, radius);
        Segment(previous, next, duration, color);
        previous = next;
    }
}

void DebugDrawer::DrawCircle(Engine::Vector2 center, float radius, float heightOnPlan, Plan plan, float duration,
                             Engine::Color color) {
    DrawCircle(OnPlan(center, heightOnPlan, plan), radius, plan, duration, color);
}

void DebugDrawer::DrawPoint(Engine::Vector3 point, float size, float duration, Engine::Color color) {
    Segment(point - Engine::Vector3{size, 0.f, 0.f}, point + Engine::Vector3{size, 0.f, 0.f}, duration, color);
    Segment(point - Engine::Vector3{0.f, size, 0.f}, point + Engine::Vector3{0.f, size, 0.f}, duration, color);
    Segment(point - Engine::Vector3{0.f, 0.f, size}, point + Engine::Vector3{0.f, 0.f, size}, duration, color);
}

void DebugDrawer::DrawRect(const Engine::Rect& rect, float heightOnPlan, Plan plan, float duration, Engine::Color color) {
    // The first corner is repeated at the end because DrawShape doesn't close its outline: five
    // points give four sides.
    const Engine::Vector3 corners[] = {
        OnPlan({rect.xMin(), rect.yMin()}, heightOnPlan, plan), OnPlan({rect.xMax(), rect.yMin()}, heightOnPlan, plan),
        OnPlan({rect.xMax(), rect.yMax()}, heightOnPlan, plan), OnPlan({rect.xMin(), rect.yMax()}, heightOnPlan, plan),
        OnPlan({rect.xMin(), rect.yMin()}, heightOnPlan, plan),
    };
    DrawShape(corners, duration, color);
}

void DebugDrawer::DrawShape(std::span<const Engine::Vector3> points, float duration, Engine::Color color) {
    // Starting at 1 pairs each point with the one before it, so an empty span or a single point
    // draws nothing.
    for (size_t k = 1; k < points.size(); ++k) Segment(points[k - 1], points[k], duration, color);
}

void DebugDrawer::DrawVector3(Engine::Vector3 start, Engine::Vector3 vector, float duration, Engine::Color color) {
    const Engine::Vector3 tip = start + vector;
    Segment(start, tip, duration, color);
    const float length = vector.magnitude();
    // A zero vector has no direction, and the division below would be by zero; it gets no head.
    if (length <= 0.f) return;
    // The head lies in a plane through the vector: across it and the vertical, or the x
    // axis for a vertical vector.
    const Engine::Vector3 direction = vector * (1.f / length);
    Engine::Vector3 across = Engine::Vector3::Cross(direction, {0.f, 1.f, 0.f});
    // The direction has length 1, so this magnitude is the sine of its angle to the vertical. Near
    // 0 the cross product is too small to normalize, and the x axis, then almost perpendicular to
    // the vector, replaces the vertical.
    if (across.magnitude() < 1e-4f) across = Engine::Vector3::Cross(direction, {1.f, 0.f, 0.f});
    // For a vector of length 10 the head is 2 long, and each side stands 1 away from the shaft at
    // its base.
    across = across.normalized() * (length * ARROW_HEAD_SHARE * ARROW_HEAD_SPREAD);
    const Engine::Vector3 base = tip - vector * ARROW_HEAD_SHARE;
    Segment(tip, base + across, duration, color);
    Segment(tip, base - across, duration, color);
}

void DebugDrawer::DrawVector3Line(Engine::Vector3 from, Engine::Vector3 to, float duration, Engine::Color color) {
    Segment(from, to, duration, color);
}

void DebugDrawer::DrawVector2(Engine::Vector2 start, Engine::Vector2 vector, float heightOnPlan, float duration,
                              Engine::Color color) {
    // Only the start takes the height. The vector is a displacement, so passing it through OnPlan
    // would add the height a second time and tilt the arrow.
    DrawVector3(OnPlan(start, heightOnPlan, Plan::Y), {vector.x, 0.f, vector.y}, duration, color);
}

void DebugDrawer::DrawVector2Line(Engine::Vector2 from, Engine::Vector2 to, float heightOnPlan, float duration,
                                  Engine::Color color) {
    Segment(OnPlan(from, heightOnPlan, Plan::Y), OnPlan(to, heightOnPlan, Plan::Y), duration, color);
}

void DebugDrawer::DrawBounds(Engine::Vector3 center, Engine::Vector3 size, float duration, Engine::Color color) {
    const Engine::Vector3 h = size * 0.5f;
    // Each bit of i picks the sign on one axis: 5 is 4 + 1, so it gives +x, -y, +z. The loops
    // below go only from a clear bit to a set one, which draws each edge once: 8 corners × 3 axes
    // / 2 = 12.
    const auto corner = [&](int i) {
        return center + Engine::Vector3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z};
    };
    // Corners differing in one bit share an edge.
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (!(i & bit)) Segment(corner(i), corner(i | bit), duration, color);
}

}  // namespace VyrSpace
