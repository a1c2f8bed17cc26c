/*
 * Checks the easing equations in both precisions, the float ones of VyrEasing and the double ones
 * of Easing. The arguments are time, start value b, change c and duration d, so a finished easing
 * returns b + c. One table pairs the two versions of each function by name, and general rules such
 * as end points, midpoints, zero duration and absence of NaN are run over all of it. Separate
 * tests hold single values that can be worked out from the equations.
 */
#include "vyrspace/tools/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using VyrSpace::Easing;
using VyrSpace::VyrEasing;

// Joins the float and double versions of one equation. The name is more than a label: some tests
// choose their tolerance or their checks by it.
struct EasingCase {
    std::string name;
    float (*single)(float, float, float, float);
    double (*precise)(double, double, double, double);
};

// The stringized argument becomes the name, so a table entry cannot carry a name that differs from
// the functions it points to.
#define EASE(fn) EasingCase{#fn, &VyrEasing::fn, &Easing::fn}
// Pastes the four endings onto a family name, so a family lacking one of them in either class
// fails to compile.
#define FAMILY(f) EASE(f##EaseOut), EASE(f##EaseIn), EASE(f##EaseInOut), EASE(f##EaseOutIn)

// The table is built on the first call and then shared, so it does not depend on the
// initialisation order of other static objects.
const std::vector<EasingCase>& AllFunctions() {
    static const std::vector<EasingCase> all = {
        EASE(Linear), FAMILY(Expo), FAMILY(Circ), FAMILY(Quad), FAMILY(Sine), FAMILY(Cubic),
        FAMILY(Quart), FAMILY(Quint), FAMILY(Elastic), FAMILY(Bounce), FAMILY(Back),
    };
    return all;
}

#undef FAMILY
#undef EASE

// Both of these begin with the elastic In form, which does not start exactly at b.
// ElasticEaseOutIn begins with the Out form and is therefore not listed.
bool StartsWithResidue(const std::string& name) { return name == "ElasticEaseIn" || name == "ElasticEaseInOut"; }

TEST(EasingTest, EveryFunctionStartsAtBAndEndsAtBPlusC) {
    // Linear plus ten families of four makes 41, so a family dropped from the table is noticed.
    ASSERT_EQ(AllFunctions().size(), 41u);
    // A negative change and a duration other than 1 reveal equations that forget to scale by c or
    // divide by d. The end value is 2 - 3 = -1.
    const double b = 2.0, c = -3.0, d = 0.5;
    for (const auto& fn : AllFunctions()) {
        SCOPED_TRACE(fn.name);
        EXPECT_NEAR(fn.precise(d, b, c, d), b + c, 1e-12);
        EXPECT_NEAR(fn.single(0.5f, 2.f, -3.f, 0.5f), -1.f, 1e-5f);
        if (StartsWithResidue(fn.name)) {
            // The formula's residue at t = 0: small, but not zero.
            const double residue = fn.precise(0, b, c, d) - b;
            EXPECT_NE(residue, 0.0);
            // For c = 1 the In form starts 0.5 / 1024 away from b, and the offset grows with c.
            // Here the bound is 3 / 1024, about 0.003.
            EXPECT_LE(std::abs(residue), std::abs(c) / 1024);
        } else {
            EXPECT_NEAR(fn.precise(0, b, c, d), b, 1e-12);
            EXPECT_NEAR(fn.single(0.f, 2.f, -3.f, 0.5f), 2.f, 1e-6f);
        }
    }
}

// Values worked out by hand from the equations, over t in [0, 1] with b = 0, c = 1.
TEST(EasingTest, MidValuesFollowTheEquations) {
    struct Mid {
        double (*fn)(double, double, double, double);
        double t, expected;
        const char* what;
    };
    // The combined forms run one half-size curve after another. QuadEaseInOut at 0.25 is half of
    // an ease-in at 0.5: 0.5 * 0.25 = 0.125. QuadEaseOutIn at 0.75 is 0.5 plus half of the same
    // ease-in, 0.625. An In bounce mirrors the Out bounce: 1 - 0.765625 = 0.234375.
    const Mid cases[] = {
        {&Easing::Linear, 0.25, 0.25, "Linear"},
        {&Easing::QuadEaseIn, 0.5, 0.25, "QuadEaseIn"},
        {&Easing::QuadEaseOut, 0.5, 0.75, "QuadEaseOut"},
        {&Easing::QuadEaseInOut, 0.25, 0.125, "QuadEaseInOut"},
        {&Easing::QuadEaseInOut, 0.75, 0.875, "QuadEaseInOut second half"},
        {&Easing::QuadEaseOutIn, 0.25, 0.375, "QuadEaseOutIn"},
        {&Easing::QuadEaseOutIn, 0.75, 0.625, "QuadEaseOutIn second half"},
        {&Easing::CubicEaseIn, 0.5, 0.125, "CubicEaseIn"},
        {&Easing::CubicEaseOut, 0.5, 0.875, "CubicEaseOut"},
        {&Easing::QuartEaseIn, 0.5, 0.0625, "QuartEaseIn"},
        {&Easing::QuartEaseOut, 0.5, 0.9375, "QuartEaseOut"},
        {&Easing::QuintEaseIn, 0.5, 0.03125, "QuintEaseIn"},
        {&Easing::QuintEaseInOut, 0.75, 0.984375, "QuintEaseInOut"},
        {&Easing::SineEaseIn, 0.5, 1 - std::sqrt(0.5), "SineEaseIn"},
        {&Easing::SineEaseOut, 0.5, std::sqrt(0.5), "SineEaseOut"},
        {&Easing::SineEaseInOut, 0.25, 0.5 * std::sqrt(0.5), "SineEaseInOut rises like an ease-out"},
        {&Easing::ExpoEaseIn, 0.5, 0.03125, "ExpoEaseIn"},
        {&Easing::ExpoEaseOut, 0.5, 0.96875, "ExpoEaseOut"},
        {&Easing::ExpoEaseInOut, 0.25, 0.015625, "ExpoEaseInOut"},
        {&Easing::CircEaseIn, 0.5, 1 - std::sqrt(0.75), "CircEaseIn"},
        {&Easing::CircEaseOut, 0.5, std::sqrt(0.75), "CircEaseOut"},
        {&Easing::BounceEaseOut, 0.25, 0.47265625, "BounceEaseOut first arc"},
        {&Easing::BounceEaseOut, 0.5, 0.765625, "BounceEaseOut second arc"},
        {&Easing::BounceEaseOut, 0.9, 7.5625 * std::pow(0.9 - 2.25 / 2.75, 2) + 0.9375, "BounceEaseOut third arc"},
        {&Easing::BounceEaseIn, 0.5, 0.234375, "BounceEaseIn"},
        {&Easing::BounceEaseInOut, 0.75, 0.5 + 0.5 * 0.765625, "BounceEaseInOut"},
        {&Easing::BackEaseIn, 0.5, 0.25 * (2.70158 * 0.5 - 1.70158), "BackEaseIn dips below 0"},
        {&Easing::BackEaseOut, 0.5, 1 + 0.25 * (1.70158 - 2.70158 * 0.5), "BackEaseOut overshoots"},
        {&Easing::BackEaseInOut, 0.25, 0.125 * (3.5949095 * 0.5 - 2.5949095), "BackEaseInOut"},
        {&Easing::ElasticEaseOut, 0.5, 1 + 0.5 / 32, "ElasticEaseOut overshoots"},
        {&Easing::ElasticEaseIn, 0.5, -0.5 / 32, "ElasticEaseIn"},
        {&Easing::ElasticEaseIn, 0.0, -0.5 / 1024, "ElasticEaseIn residue at 0"},
    };
    for (const auto& mid : cases) EXPECT_NEAR(mid.fn(mid.t, 0, 1, 1), mid.expected, 1e-9) << mid.what;

    EXPECT_LT(Easing::BackEaseIn(0.2, 0, 1, 1), 0.0);
    EXPECT_GT(Easing::BackEaseOut(0.5, 0, 1, 1), 0.5);
}

TEST(EasingTest, QuintEaseOutOverAShortDuration) {
    EXPECT_FLOAT_EQ(VyrEasing::QuintEaseOut(0.2f, 0.f, 1.f, 0.2f), 1.f);
    // The progress is 0.1 / 0.2 = 0.5, which gives 1 - 0.5^5 = 0.96875. The scaled call below
    // therefore expects 10 + 19.375 = 29.375.
    EXPECT_NEAR(VyrEasing::QuintEaseOut(0.1f, 0.f, 1.f, 0.2f), 0.96875f, 1e-6f);
    // Scaled: the same progress carried onto start 10, change 20.
    EXPECT_NEAR(VyrEasing::QuintEaseOut(0.1f, 10.f, 20.f, 0.2f), 10.f + 20.f * 0.96875f, 1e-4f);
}

TEST(EasingTest, HalvesMeetAtTheMiddleAndPrecisionsAgree) {
    for (const auto& fn : AllFunctions()) {
        SCOPED_TRACE(fn.name);
        if (fn.name.ends_with("InOut") || fn.name.ends_with("OutIn") || fn.name == "Linear") {
            // Elastic's second half starts with the In form's residue.
            EXPECT_NEAR(fn.precise(1.0, 4.0, 2.0, 2.0), 5.0, fn.name == "ElasticEaseOutIn" ? 1.0 / 1024 : 1e-12);
        }
        for (int i = 0; i <= 20; ++i) {
            // Each time is computed from the integer, so no rounding error builds up and the last
            // sample is exactly 1.
            const double t = i / 20.0;
            const double precise = fn.precise(t, 0, 1, 1);
            EXPECT_NEAR(fn.single(static_cast<float>(t), 0.f, 1.f, 1.f), precise, 1e-5) << "t = " << t;
        }
    }
}

TEST(EasingTest, SineInOutEqualsSineOutIn) {
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        // Both names must produce the same curve, here from 1 to 3, so a change to only one of
        // them fails this test.
        EXPECT_DOUBLE_EQ(Easing::SineEaseInOut(t, 1, 2, 1), Easing::SineEaseOutIn(t, 1, 2, 1));
    }
}

TEST(EasingTest, ElasticOvershootsOneBeforeSettling) {
    double peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, Easing::ElasticEaseOut(i / 100.0, 0, 1, 1));
    EXPECT_GT(peak, 1.0);
    // This comparison allows a few units in the last place, far less than the 0.5 / 1024 that the
    // In form leaves at its start.
    EXPECT_DOUBLE_EQ(Easing::ElasticEaseOut(1, 0, 1, 1), 1.0);
}

// A zero duration is a change already complete: the end value, never NaN.
TEST(EasingTest, ZeroDurationGivesTheEndValue) {
    for (const auto& fn : AllFunctions()) {
        SCOPED_TRACE(fn.name);
        // Dividing by the zero duration would give NaN at time 0 and an infinity at the other
        // times. The result must be exactly 2 + 3 whatever the time, even a negative one.
        for (double t : {0.0, 0.3, -1.0}) {
            EXPECT_EQ(fn.precise(t, 2, 3, 0), 5.0) << "t = " << t;
            EXPECT_EQ(fn.single(static_cast<float>(t), 2.f, 3.f, 0.f), 5.f) << "t = " << t;
        }
    }
}

TEST(EasingTest, NoNaNOverAndJustBeyondTheDuration) {
    for (const auto& fn : AllFunctions()) {
        SCOPED_TRACE(fn.name);
        // Samples run from -0.1 to 1.1. The circular forms take the root of one minus a square,
        // which is negative once the progress passes 1, as in 1 - 1.21.
        for (int i = -2; i <= 22; ++i) {
            const double t = i / 20.0;
            EXPECT_FALSE(std::isnan(fn.precise(t, 0, 1, 1))) << "t = " << t;
            EXPECT_FALSE(std::isnan(fn.single(static_cast<float>(t), 0.f, 1.f, 1.f))) << "t = " << t;
        }
    }
}

}  // namespace
