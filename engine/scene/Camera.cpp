/*
 * Converts between screen points and world space for a perspective view that fills the element's
 * screen rectangle. ScreenPointToRay and WorldToScreenPoint share ViewBasis, the field of view and
 * the aspect, so a change to one mapping needs its inverse in the other. Cameras are registered
 * while enabled, and main picks the first registered one that is alive.
 */
#include "engine/scene/Camera.h"

#include <cmath>
#include <numbers>

#include "engine/core/Element.h"
#include "engine/scene/Registry.h"

namespace Engine {

Camera* Camera::main() {
    for (Camera* camera : detail::Registry<Camera>::all())
        if (camera->alive()) return camera;
    return nullptr;
}

void Camera::OnEnable() { detail::Registry<Camera>::Add(this); }
void Camera::OnDisable() { detail::Registry<Camera>::Remove(this); }

void Camera::LookAt(Vector3 target, Vector3 worldUp) {
    forward = (target - position).normalized();
    up = worldUp;
}

Rect Camera::pixelRect() const { return element().screenRect(); }
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

Camera::Basis Camera::ViewBasis() const {
    const Vector3 f = forward.normalized();
    // The operand order sets the handedness: up (0,1,0) and forward (0,0,1) give right (1,0,0).
    Vector3 r = Vector3::Cross(up, f).normalized();
    // An `up` along the view: any right angle will do.
    if (r == Vector3{}) r = Vector3::Cross(std::abs(f.y) < 0.9f ? Vector3{0.f, 1.f, 0.f} : Vector3{1.f, 0.f, 0.f}, f).normalized();
    return {r, Vector3::Cross(f, r), f};
}

namespace {

float TanHalfFov(float degrees) { return std::tan(degrees * 0.5f * std::numbers::pi_v<float> / 180.f); }

}  // namespace

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    const Rect view = pixelRect();
    const Basis basis = ViewBasis();
    const float tanHalf = TanHalfFov(fieldOfView);
    const float aspect = view.height > 0.f ? view.width / view.height : 1.f;
    // Maps the view to -1..1: with view.x 0 and width 800, screen x 600 gives 0.5. Screen y grows
    // downwards, so y is flipped below.
    const float x = view.width > 0.f ? (screenPoint.x - view.x) / view.width * 2.f - 1.f : 0.f;
    const float y = view.height > 0.f ? 1.f - (screenPoint.y - view.y) / view.height * 2.f : 0.f;
    const Vector3 through = basis.forward + basis.right * (x * tanHalf * aspect) + basis.up * (y * tanHalf);
    // The forward part of through is 1, so this origin lies on the near plane even for points off
    // the centre.
    return Ray(position + through * nearClipPlane, through);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Rect view = pixelRect();
    const Basis basis = ViewBasis();
    const Vector3 offset = point - position;
    const float depth = Vector3::Dot(offset, basis.forward);
    const float tanHalf = TanHalfFov(fieldOfView);
    const float aspect = view.height > 0.f ? view.width / view.height : 1.f;
    const float x = Vector3::Dot(offset, basis.right) / (depth * tanHalf * aspect);
    const float y = Vector3::Dot(offset, basis.up) / (depth * tanHalf);
    // z is the depth along forward, not the straight distance, and is negative behind the camera.
    return {view.x + (x + 1.f) * 0.5f * view.width, view.y + (1.f - y) * 0.5f * view.height, depth};
}

}  // namespace Engine
