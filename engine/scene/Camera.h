#pragma once
// A perspective view of the 3D scene. Its viewport is its element's rectangle on the
// screen (a root that fills the screen shows the whole screen), so the pointer and the
// camera's pixel sizes are in the same logical units.
//
// The scene's axes: x right, y up, z away from a camera at rest; a camera looks along
// `forward` with `up` pointing to the top of its view.

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vectors.h"
#include "engine/scene/Ray.h"

namespace Engine {

class Camera : public Component {
public:
    // Editor fields.
    Vector3 position{0.f, 0.f, -10.f};
    Vector3 forward{0.f, 0.f, 1.f};
    Vector3 up{0.f, 1.f, 0.f};
    float fieldOfView = 60.f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;

    // The first enabled camera (in the order they were enabled), or nullptr.
    static Camera* main();

    // Turns the camera towards a point; `worldUp` gives the top of the view.
    void LookAt(Vector3 target, Vector3 worldUp = {0.f, 1.f, 0.f});

    // The viewport on the screen, and its size rounded to whole units.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // The ray from the near plane through a screen point (logical units, y down).
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    // The screen point of a scene point, with its depth along `forward` as z; x and y
    // mean something only for a point in front (depth > 0).
    Vector3 WorldToScreenPoint(Vector3 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Basis {
        Vector3 right, up, forward;
    };
    Basis ViewBasis() const;
};

}  // namespace Engine
