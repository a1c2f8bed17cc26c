#pragma once
// Debug shapes made of straight segments, drawn by the engine's debug lines for
// `duration` seconds (0: the frame) in `color` (black unless given). Planar shapes lie
// in the plane perpendicular to `plan`, at `heightOnPlan` along it: a plane point
// (x, y) becomes (x, y, h) for Z, (x, h, y) for Y and (h, x, y) for X.

#include <span>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vectors.h"

namespace VyrSpace {

class DebugDrawer {
public:
    static constexpr Engine::Color DEFAULT_DRAW_COLOR = Engine::Color::Black();
    // The axis perpendicular to the drawing plane.
    enum class Plan { X = 0, Y = 1, Z = 2 };

    // 16 segments around the centre.
    static void DrawCircle(Engine::Vector3 center, float radius, Plan plan, float duration = 0.f,
                           Engine::Color color = DEFAULT_DRAW_COLOR);
    static void DrawCircle(Engine::Vector2 center, float radius, float heightOnPlan, Plan plan, float duration = 0.f,
                           Engine::Color color = DEFAULT_DRAW_COLOR);
    // The point at that angle on a circle of the plane around the origin.
    static Engine::Vector3 GetVector3OnPlanFromSinCos(Plan plan, float angleRadian, float radius);

    // Three segments of half-length `size` through the point, one along each axis.
    static void DrawPoint(Engine::Vector3 point, float size, float duration = 0.f, Engine::Color color = DEFAULT_DRAW_COLOR);
    // The four sides, from (xMin, yMin) round by (xMax, yMin), (xMax, yMax), (xMin, yMax).
    static void DrawRect(const Engine::Rect& rect, float heightOnPlan, Plan plan, float duration = 0.f,
                         Engine::Color color = DEFAULT_DRAW_COLOR);
    // Segments joining the points in order.
    static void DrawShape(std::span<const Engine::Vector3> points, float duration = 0.f,
                          Engine::Color color = DEFAULT_DRAW_COLOR);
    // The vector from its start, with an arrow head at its tip.
    static void DrawVector3(Engine::Vector3 start, Engine::Vector3 vector, float duration = 0.f,
                            Engine::Color color = DEFAULT_DRAW_COLOR);
    static void DrawVector3Line(Engine::Vector3 from, Engine::Vector3 to, float duration = 0.f,
                                Engine::Color color = DEFAULT_DRAW_COLOR);
    // The same for points of the horizontal (XZ) plane, at heightOnPlan.
    static void DrawVector2(Engine::Vector2 start, Engine::Vector2 vector, float heightOnPlan, float duration = 0.f,
                            Engine::Color color = DEFAULT_DRAW_COLOR);
    static void DrawVector2Line(Engine::Vector2 from, Engine::Vector2 to, float heightOnPlan, float duration = 0.f,
                                Engine::Color color = DEFAULT_DRAW_COLOR);
    // The twelve edges of an axis-aligned box.
    static void DrawBounds(Engine::Vector3 center, Engine::Vector3 size, float duration = 0.f,
                           Engine::Color color = DEFAULT_DRAW_COLOR);

    // A plane point at heightOnPlan, as the planar shapes place it.
    static Engine::Vector3 OnPlan(Engine::Vector2 point, float heightOnPlan, Plan plan);
};

}  // namespace VyrSpace
