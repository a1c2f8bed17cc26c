#pragma once
// Colour as four floats in 0..1 (not clamped). Header-only: std-only targets use it.

namespace Engine {

struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;

    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace Engine
