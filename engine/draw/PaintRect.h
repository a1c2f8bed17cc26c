#pragma once
// A rectangle in the painter's logical units: x, y is the top-left corner, y grows down.

namespace Engine {

struct PaintRect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    friend constexpr bool operator==(const PaintRect&, const PaintRect&) = default;
};

}  // namespace Engine
