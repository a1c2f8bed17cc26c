/*
 * Keeps one process-wide list of timed segments and turns them into screen lines when painted.
 * DrawLine stores a line even while lines are hidden. Paint drops the expired ones, cuts the rest
 * at the camera's near plane, draws them and asks for another frame.
 */
#include "engine/scene/DebugLines.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Camera.h"

namespace Engine {

namespace {

struct State {
#ifdef NDEBUG
    bool visible = false;
#else
    bool visible = true;
#endif
    std::vector<DebugLines::Line> lines;
};
State& Shared() {
    static State state;
    return state;
}

void Repaint() {
    if (World* world = World::Current()) world->RequestRepaint();
}

// The segment on the screen, cut at the camera's near plane; false when it lies behind.
bool Project(const Camera& camera, Vector3 from, Vector3 to, Vector2& a, Vector2& b) {
    Vector3 p = camera.WorldToScreenPoint(from), q = camera.WorldToScreenPoint(to);
    const float near = camera.nearClipPlane;
    if (p.z < near && q.z < near) return false;
    if (p.z < near || q.z < near) {
        // Depth changes evenly along the segment, so the crossing is a plain ratio: with near 0.3
        // and depths -0.7 and 1.3, t is 1.0 / 2.0 = 0.5. The divisor can't be zero, as exactly one
        // end is nearer than the plane.
        const float t = (near - p.z) / (q.z - p.z);
        const Vector3 cut = camera.WorldToScreenPoint(from + (to - from) * t);
        (p.z < near ? p : q) = cut;
    }
    a = {p.x, p.y};
    b = {q.x, q.y};
    return true;
}

}  // namespace

void DebugLines::DrawLine(Vector3 from, Vector3 to, const Color& color, float duration) {
    Shared().lines.push_back({from, to, color, Time::time() + std::max(duration, 0.f)});
    if (Shared().visible) Repaint();
}

bool DebugLines::visible() { return Shared().visible; }

void DebugLines::SetVisible(bool visible) {
    Shared().visible = visible;
    Repaint();
}

const std::vector<DebugLines::Line>& DebugLines::lines() { return Shared().lines; }

void DebugLines::Clear() {
    Shared().lines.clear();
    Repaint();
}

void DebugLines::Paint(Painter& painter) {
    State& state = Shared();
    const double now = Time::time();
    // Done before the visibility test so that hidden lines expire too. The strict comparison keeps
    // a zero-duration line for paints at the same game time.
    std::erase_if(state.lines, [&](const Line& line) { return line.until < now; });
    if (!state.visible || state.lines.empty()) return;
    const Camera* camera = Camera::main();
    if (camera) {
        const Rect view = camera->pixelRect();
        painter.PushClip({view.x, view.y, view.width, view.height});
    }
    for (const Line& line : state.lines) {
        Vector2 a{line.from.x, line.from.y}, b{line.to.x, line.to.y};
        if (camera && !Project(*camera, line.from, line.to, a, b)) continue;
        painter.DrawLine(a, b, line.color);
    }
    if (camera) painter.PopClip();
    Repaint();  // to take the lines away when their time is over
}

}  // namespace Engine
