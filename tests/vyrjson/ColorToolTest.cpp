/*
 * Checks the conversion between colours and "#RRGGBB" text in both directions. Reading takes two
 * hexadecimal digits per channel and divides by 255; writing multiplies by 255, cuts the fraction
 * off and leaves alpha out. A wrong length gives a fallback colour, while a pair that is not
 * hexadecimal raises FormatError.
 */
#include "vyrspace/json/ColorTool.h"

#include <gtest/gtest.h>

#include "engine/services/Log.h"
#include "vyrspace/json/ConversionError.h"

using Engine::Color;
using VyrSpace::ColorTool;

TEST(ColorTool, HexTextBothWays) {
    Color expected{253.f / 255.f, 66.f / 255.f, 61.f / 255.f, 1.f};
    EXPECT_EQ(ColorTool::HexaToColor("#FD423D"), expected);
    EXPECT_EQ(ColorTool::HexaToColor("#fd423d"), expected);
    EXPECT_EQ(ColorTool::HexaToColor("xFD423D"), expected);  // the first character is not examined
    EXPECT_EQ(ColorTool::ToHTML(expected), "#FD423D");
    EXPECT_EQ(ColorTool::ToHTML(Color::White()), "#FFFFFF");
    EXPECT_EQ(ColorTool::ToHTML({0.5f, 0.5f, 0.5f, 0.2f}), "#7F7F7F");
    // Channels are not clamped: 1.5 * 255 = 382.5 is cut to 382, hexadecimal 17E, so blue takes
    // three digits here.
    EXPECT_EQ(ColorTool::ToHTML({0.f, 0.01f, 1.5f, 1.f}), "#000217E");
}

TEST(ColorTool, WrongLengthGivesWhiteOrBlackWithAWarning) {
    Color c;
    EXPECT_FALSE(ColorTool::HexaToColor("FD423D", c));
    EXPECT_EQ(c, Color::White());
    Engine::LogCapture log;
    EXPECT_EQ(ColorTool::HexaToColor("FD423D"), Color::Black());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "FD423D"));
    EXPECT_TRUE(log.Contains("black"));
}

TEST(ColorTool, NonHexPairRaisesAndAlphaIsReplaced) {
    Color c;
    EXPECT_THROW(ColorTool::HexaToColor("#GG0000", c), VyrSpace::FormatError);
    EXPECT_THROW(ColorTool::HexaToColor("#\xc3\xa9" "00000"), VyrSpace::FormatError);  // seven characters, one not hexadecimal
    Engine::LogCapture log;
    // Length counts characters, not bytes: this text has seven bytes but four characters, so it
    // takes the wrong-length path.
    EXPECT_EQ(ColorTool::HexaToColor("#\xc3\xa9\xc3\xa9\xc3\xa9"), Color::Black());   // four characters
    EXPECT_EQ(ColorTool::NewColorWithAlpha({0.1f, 0.2f, 0.3f, 1.f}, 0.5f), (Color{0.1f, 0.2f, 0.3f, 0.5f}));
}
