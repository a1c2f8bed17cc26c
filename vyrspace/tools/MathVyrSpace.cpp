/*
 * Gives integer modulo and division that agree for negative numbers, 2D vector rotation and angle
 * range conversion. Div builds on the same WideMod as Mod, so x == Div(x, d) * d + Mod(x, d), as
 * in -7 == -3 * 3 + 2.
 */
#include "vyrspace/tools/MathVyrSpace.h"

#include <cmath>
#include <cstdint>

#include "engine/services/Log.h"

namespace VyrSpace {

namespace {

constexpr float DEGREES_TO_RADIANS = 0.017453292f;

// In 64 bits so that neither x % m with x = INT_MIN, m = -1 nor the + m can overflow.
int64_t WideMod(int x, int m) {
    const int64_t wide = m;
    // C++ gives the remainder the sign of x, hence the second step: for -7 and 3, -1 becomes -1 +
    // 3 = 2.
    return ((x % wide) + wide) % wide;
}

}  // namespace

int MathVyrSpace::Mod(int x, int m) {
    if (m == 0) {
        Engine::Log::Error("MathVyrSpace.Mod : modulo by 0 refused");
        return 0;
    }
    return static_cast<int>(WideMod(x, m));
}

int MathVyrSpace::Div(int x, int divisor) {
    if (divisor == 0) {
        Engine::Log::Error("MathVyrSpace.Div : division by 0 refused");
        return 0;
    }
    // Taking the modulo off first makes the division exact: (-7 - 2) / 3 = -3.
    return static_cast<int>((int64_t{x} - WideMod(x, divisor)) / divisor);
}

Engine::Vector2 MathVyrSpace::RotateFromDegrees(Engine::Vector2 v, float degrees) {
    return RotateFromRandians(v, degrees * DEGREES_TO_RADIANS);
}

Engine::Vector2 MathVyrSpace::RotateFromRandians(Engine::Vector2 v, float radians) {
    const float cosR = std::cos(radians);
    const float sinR = std::sin(radians);
    return {cosR * v.x - sinR * v.y, cosR * v.y + sinR * v.x};
}

float MathVyrSpace::From360AngleTo180Angle(float degree) {
    float angle = std::fmod(degree, 360.f);
    if (angle < 0) angle += 360.f;
    // 270 becomes -90, while 180 stays 180.
    return angle > 180.f ? angle - 360.f : angle;
}

float MathVyrSpace::From180AngleTo360Angle(float degree) {
    float angle = std::fmod(degree, 360.f);
    return angle < 0 ? angle + 360.f : angle;
}

}  // namespace VyrSpace
