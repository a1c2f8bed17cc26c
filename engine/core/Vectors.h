#pragma once
// Small float vectors and the quaternion. Header-only: std-only targets use them.

namespace Engine {

struct Vector2 {
    float x = 0.f, y = 0.f;
    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
};

struct Vector3 {
    float x = 0.f, y = 0.f, z = 0.f;
    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

struct Quaternion {
    float x = 0.f, y = 0.f, z = 0.f, w = 1.f;
    friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;
};

}  // namespace Engine
