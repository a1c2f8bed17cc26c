/*
 * Checks integer division and remainder that round down instead of towards zero, the folding of
 * angles into two ranges, and the rotation of plane vectors. The functions are static and keep
 * nothing between calls here, so the tests are tables of inputs with expected results.
 */
#include "vyrspace/tools/MathVyrSpace.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/services/Log.h"

namespace {

using VyrSpace::MathVyrSpace;

TEST(MathVyrSpaceTest, ModAndDivRoundTowardsMinusInfinity) {
    struct Case {
        int x, m, mod, div;
    };
    // For -6 and 5, plain C++ division gives -1 with remainder -1; rounding down gives -2 and 4,
    // and -2 * 5 + 4 = -6. A negative divisor gives a remainder of zero or below. INT_MIN / -1 has
    // no 32-bit result, and INT_MIN is expected for it.
    const Case cases[] = {
        {-1, 5, 4, -1}, {7, 5, 2, 1},  {-5, 5, 0, -1}, {-6, 5, 4, -2}, {0, 5, 0, 0},
        {1, -5, -4, -1}, {-1, -5, -1, 0},
        // Where the plain formula would overflow in 32 bits.
        {1, INT_MAX, 1, 0}, {INT_MIN, -1, 0, INT_MIN}, {INT_MIN, 3, 1, -715827883},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathVyrSpace::Mod(c.x, c.m), c.mod) << c.x << " mod " << c.m;
        EXPECT_EQ(MathVyrSpace::Div(c.x, c.m), c.div) << c.x << " div " << c.m;
        // The pair always recomposes x for a positive divisor.
        if (c.m > 0) {
            // The product needs 64 bits: for INT_MIN and 3 it is -2147483649, one below the 32-bit
            // range, before the remainder 1 brings it back.
            EXPECT_EQ(int64_t{MathVyrSpace::Div(c.x, c.m)} * c.m + MathVyrSpace::Mod(c.x, c.m), c.x);
        }
    }
}

TEST(MathVyrSpaceTest, ZeroDivisorIsRefusedWithAnError) {
    Engine::LogCapture log;
    EXPECT_EQ(MathVyrSpace::Mod(7, 0), 0);
    EXPECT_EQ(MathVyrSpace::Div(7, 0), 0);
    const Engine::LogLevel error = Engine::LogLevel::Error;
    // The level filter counts errors only, and the two calls must log one each.
    EXPECT_EQ(log.Count("by 0", &error), 2u);
}

TEST(MathVyrSpaceTest, AnglesAreFoldedIntoTheirRanges) {
    struct Case {
        float degree, to180, to360;
    };
    // The first range leaves out -180 and includes 180; the second includes 0 and leaves out 360.
    // Several turns are folded too: 725 - 720 = 5, and -540 + 720 = 180.
    const Case cases[] = {
        {190.f, -170.f, 190.f}, {180.f, 180.f, 180.f}, {-190.f, 170.f, 170.f}, {-90.f, -90.f, 270.f},
        {360.f, 0.f, 0.f},      {-180.f, 180.f, 180.f}, {725.f, 5.f, 5.f},      {-540.f, 180.f, 180.f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(MathVyrSpace::From360AngleTo180Angle(c.degree), c.to180) << c.degree;
        EXPECT_FLOAT_EQ(MathVyrSpace::From180AngleTo360Angle(c.degree), c.to360) << c.degree;
    }
}

TEST(MathVyrSpaceTest, RotationTurnsCounterClockwiseInDegreesAndRadians) {
    const Engine::Vector2 quarter = MathVyrSpace::RotateFromDegrees({1.f, 0.f}, 90.f);
    EXPECT_NEAR(quarter.x, 0.f, 1e-6f);
    EXPECT_NEAR(quarter.y, 1.f, 1e-6f);
    // Half a turn negates both coordinates. The constant is a rounded π, so the results are
    // compared with a tolerance.
    const Engine::Vector2 half = MathVyrSpace::RotateFromRandians({2.f, 1.f}, 3.14159265f);
    EXPECT_NEAR(half.x, -2.f, 1e-5f);
    EXPECT_NEAR(half.y, -1.f, 1e-5f);
}

}  // namespace
