/*
 * Lets tests print a colour, compare two colours and check single canvas pixels. EXPECT_PIXEL
 * reads a pixel and hands it to NearColor, whose failure message prints both colours through
 * operator<<.
 */
#pragma once
// Helpers shared by the drawing tests: colour comparison with a tolerance for
// antialiasing and 8-bit rounding.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/Color.h"
#include "engine/draw/Canvas.h"

namespace Engine {

inline std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

inline ::testing::AssertionResult NearColor(const Color& actual, const Color& expected, float tolerance = 0.02f) {
    // The bound is inclusive, and a NaN channel fails it because comparisons with NaN are false.
    const bool near = std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
                      std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance;
    if (near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour " << actual << " is not near " << expected;
}

// A braced colour must be wrapped in parentheses here, or the preprocessor splits it at its
// commas.
#define EXPECT_PIXEL(canvas, x, y, color) EXPECT_TRUE(NearColor((canvas).ColorAt(x, y), color)) << "at " << (x) << "," << (y)

constexpr Color RED{1.f, 0.f, 0.f, 1.f};
constexpr Color GREEN{0.f, 1.f, 0.f, 1.f};
constexpr Color BLUE{0.f, 0.f, 1.f, 1.f};
constexpr Color TRANSPARENT = Color::Clear();

}  // namespace Engine
