#pragma once
// Debug line drawing: segments of the 3D scene that the paint pass draws over
// everything, through the main camera and inside its view (without a camera, x and y
// are screen units). Shown
// only while visible: development builds (without NDEBUG) start visible, others hidden.

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vectors.h"

namespace Engine {

class Painter;

class DebugLines {
public:
    struct Line {
        Vector3 from, to;
        Color color;
        double until;  // game time after which it is gone
    };

    // Shown for `duration` seconds of game time; 0 shows it in the frames painted until
    // the game clock moves on.
    static void DrawLine(Vector3 from, Vector3 to, const Color& color, float duration = 0.f);

    static bool visible();
    static void SetVisible(bool visible);
    // The lines not yet gone.
    static const std::vector<Line>& lines();
    static void Clear();

    // Drops the lines whose time is over and, when visible, paints the others (the paint
    // pass calls it after the world). While lines remain, the next frame repaints too.
    static void Paint(Painter& painter);
};

}  // namespace Engine
