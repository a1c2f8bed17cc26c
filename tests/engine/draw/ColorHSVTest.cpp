/*
 * Checks RGBToHSV and HSVToRGB against a table of known pairs, then with hues outside 0 to 1, a
 * negative saturation and NaN. Hue is a fraction of a full turn, so green is 1/3 and not 120, and
 * colours are compared within 1e-5.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/draw/ColorHSV.h"
#include "tests/engine/draw/DrawTestSupport.h"

namespace Engine {
namespace {

struct HsvCase {
    Color rgb;
    HSV hsv;
};

TEST(ColorHSV, ConvertsBothWaysAsTheStandardModel) {
    // The seventh row worked through: green is the largest channel at 0.4 and the spread is 0.2,
    // so saturation is 0.2 / 0.4 = 0.5 and hue is (2 + (0.3 − 0.2) / 0.2) / 6 = 5/12.
    const HsvCase cases[] = {
        {{1.f, 0.f, 0.f, 1.f}, {0.f, 1.f, 1.f}},
        {{0.f, 1.f, 0.f, 1.f}, {1.f / 3.f, 1.f, 1.f}},
        {{0.f, 0.f, 1.f, 1.f}, {2.f / 3.f, 1.f, 1.f}},
        {{1.f, 1.f, 0.f, 1.f}, {1.f / 6.f, 1.f, 1.f}},
        {{1.f, 0.f, 1.f, 1.f}, {5.f / 6.f, 1.f, 1.f}},
        {{0.5f, 0.25f, 0.25f, 1.f}, {0.f, 0.5f, 0.5f}},
        {{0.2f, 0.4f, 0.3f, 1.f}, {5.f / 12.f, 0.5f, 0.4f}},
        {{0.6f, 0.6f, 0.6f, 1.f}, {0.f, 0.f, 0.6f}},
        {{0.f, 0.f, 0.f, 1.f}, {0.f, 0.f, 0.f}},
    };
    for (const auto& c : cases) {
        const HSV hsv = RGBToHSV(c.rgb);
        EXPECT_NEAR(hsv.h, c.hsv.h, 1e-5f) << c.rgb;
        EXPECT_NEAR(hsv.s, c.hsv.s, 1e-5f) << c.rgb;
        EXPECT_NEAR(hsv.v, c.hsv.v, 1e-5f) << c.rgb;
        // Starts from the table's HSV, not the one just computed, so errors in the two directions
        // cannot cancel out.
        EXPECT_TRUE(NearColor(HSVToRGB(c.hsv), c.rgb, 1e-5f));
    }
}

TEST(ColorHSV, LowerSaturationGivesAPalerColourOfTheSameHueAndValue) {
    // The derived colour of a themed two-colour image: saturation 0.2 − 0.3 clamps to a grey.
    HSV hsv = RGBToHSV({0.5f, 0.45f, 0.4f, 1.f});
    EXPECT_NEAR(hsv.s, 0.2f, 1e-5f);
    const Color grey = HSVToRGB(hsv.h, hsv.s - 0.3f, hsv.v);
    EXPECT_TRUE(NearColor(grey, {0.5f, 0.5f, 0.5f, 1.f}, 1e-5f));
}

TEST(ColorHSV, HueWrapsAndAlphaIsOne) {
    EXPECT_TRUE(NearColor(HSVToRGB(1.f, 1.f, 1.f), {1.f, 0.f, 0.f, 1.f}, 1e-5f));
    EXPECT_TRUE(NearColor(HSVToRGB(1.f + 1.f / 3.f, 1.f, 1.f), {0.f, 1.f, 0.f, 1.f}, 1e-5f));
    EXPECT_TRUE(NearColor(HSVToRGB(-1.f / 3.f, 1.f, 1.f), {0.f, 0.f, 1.f, 1.f}, 1e-5f));
    EXPECT_EQ(RGBToHSV({1.f, 0.f, 0.f, 0.2f}).v, 1.f);
    // A NaN hue counts as 0 and gives red; a NaN saturation counts as 0 and gives grey.
    EXPECT_TRUE(NearColor(HSVToRGB(std::nanf(""), 1.f, 1.f), {1.f, 0.f, 0.f, 1.f}, 1e-5f));
    EXPECT_TRUE(NearColor(HSVToRGB(0.5f, std::nanf(""), 0.5f), {0.5f, 0.5f, 0.5f, 1.f}, 1e-5f));
}

}  // namespace
}  // namespace Engine
