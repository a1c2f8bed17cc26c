#pragma once
// Integer and angle maths.

#include "engine/core/Vectors.h"

namespace VyrSpace {

class MathVyrSpace {
public:
    // The modulo that stays in [0, m) for m > 0 (in (m, 0] for m < 0). A zero `m` is
    // refused: logged, 0.
    static int Mod(int x, int m);
    // Division rounded towards minus infinity for a positive divisor: (x - Mod(x, divisor)) / divisor.
    // A zero divisor is refused: logged, 0.
    static int Div(int x, int divisor);

    static Engine::Vector2 RotateFromDegrees(Engine::Vector2 v, float degrees);
    static Engine::Vector2 RotateFromRandians(Engine::Vector2 v, float radians);

    // An angle in (-180, 180].
    static float From360AngleTo180Angle(float degree);
    // An angle in [0, 360).
    static float From180AngleTo360Angle(float degree);
};

}  // namespace VyrSpace
