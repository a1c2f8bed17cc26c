// The WCAG 2 contrast ratio of two colours.

#include <gtest/gtest.h>

#include <vector>

#include "app/themes/ContrastRatio.h"
#include "vyrspace/json/ColorTool.h"

namespace NoctavisTools {
namespace {

using Engine::Color;

// Wraps the hex parser, so the tests can write colours in the form the reference figures use.
Color Hex(const char* hex) { return VyrSpace::ColorTool::HexaToColor(hex); }

// Black and white appear in both orders, since the ratio must not depend on which colour is the
// text: (1.0 + 0.05) / (0.0 + 0.05) = 21 either way. A colour on itself gives 1.
TEST(ContrastRatioTest, KnownPairs) {
    struct Case {
        const char* text;
        const char* background;
        double ratio;
    };
    // Reference figures of the WCAG 2 formula.
    const std::vector<Case> cases{
        {"#000000", "#FFFFFF", 21.0},  {"#FFFFFF", "#000000", 21.0},  {"#777777", "#777777", 1.0},
        {"#767676", "#FFFFFF", 4.54},  {"#777777", "#FFFFFF", 4.48},  {"#FF0000", "#FFFFFF", 4.0},
        {"#0000FF", "#FFFFFF", 8.59},  {"#E9E9E9", "#222222", 13.10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " on " + c.background);
        // The table holds two decimals, so the tolerance is half of the last one: 4.48 accepts
        // 4.475 to 4.485 and stays apart from 4.54.
        EXPECT_NEAR(ContrastRatio(Hex(c.text), Hex(c.background)), c.ratio, 0.005);
    }
}

TEST(ContrastRatioTest, LuminanceRunsFromBlackToWhiteAndIgnoresAlpha) {
    EXPECT_DOUBLE_EQ(RelativeLuminance(Color::Black()), 0.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(Color::White()), 1.0);
    // Zero alpha leaves white at 1, so the luminance says nothing of how a see-through colour
    // looks once blended.
    EXPECT_DOUBLE_EQ(RelativeLuminance({1.f, 1.f, 1.f, 0.f}), 1.0);
    // Green weighs most, blue least.
    EXPECT_GT(RelativeLuminance(Hex("#00FF00")), RelativeLuminance(Hex("#FF0000")));
    EXPECT_GT(RelativeLuminance(Hex("#FF0000")), RelativeLuminance(Hex("#0000FF")));
    // The 4.5:1 line falls between these two greys on white.
    EXPECT_GE(ContrastRatio(Hex("#767676"), Color::White()), MINIMUM_TEXT_CONTRAST);
    EXPECT_LT(ContrastRatio(Hex("#777777"), Color::White()), MINIMUM_TEXT_CONTRAST);
}

}  // namespace
}  // namespace NoctavisTools
