/*
 * Plain value types for float math: the operators return new values and leave their operands
 * alone, apart from the defaulted comparisons, which test members exactly with no tolerance.
 * Default construction gives zero vectors and the identity rotation.
 */
#pragma once
// Small float vectors and the quaternion. Header-only: std-only targets use them.

#include <cmath>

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
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Right-handed order: x (1,0,0) cross y (0,1,0) gives (0,0,1), and swapping the arguments
    // flips the sign.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    float magnitude() const { return std::sqrt(Dot(*this, *this)); }
    // The zero vector stays zero.
    Vector3 normalized() const {
        const float length = magnitude();
        // (3,4,0) has length 5 and becomes about (0.6,0.8,0). Components so small that their
        // squares underflow to 0, and a NaN length, also take the zero branch.
        return length > 0.f ? *this * (1.f / length) : Vector3{};
    }
};

struct Quaternion {
    float x = 0.f, y = 0.f, z = 0.f, w = 1.f;
    friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;
};

}  // namespace Engine
