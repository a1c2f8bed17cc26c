#pragma once
// An integer point. Arithmetic wraps around in 32 bits instead of overflowing.

#include <cstdint>
#include <functional>
#include <string>

namespace VyrSpace {

class Point {
public:
    int32_t x = 0;
    int32_t y = 0;

    Point() = default;
    explicit Point(int32_t xy) : x(xy), y(xy) {}
    Point(int32_t px, int32_t py) : x(px), y(py) {}

    bool Equals(const Point& other) const { return x == other.x && y == other.y; }
    friend bool operator==(const Point& a, const Point& b) { return a.Equals(b); }

    // y - 1521134295 * x + 1809320515, wrapping.
    int32_t GetHashCode() const;
    // "(x, y)"
    std::string ToString() const;

    friend Point operator+(const Point& a, const Point& b);
    friend Point operator-(const Point& a, const Point& b);
    friend Point operator*(const Point& a, const Point& b);
    // Component by component, truncating towards zero. Throws std::domain_error
    // "Impossible division by 0 !" when a component of `b` is 0.
    friend Point operator/(const Point& a, const Point& b);
};

}  // namespace VyrSpace

template <>
struct std::hash<VyrSpace::Point> {
    size_t operator()(const VyrSpace::Point& point) const noexcept {
        return std::hash<int32_t>{}(point.GetHashCode());
    }
};
