#pragma once
// Colour to and from the #RRGGBB text of the colour fields.

#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace VyrSpace {

class ColorTool {
public:
    // "#" + floor(channel * 255) of r, g, b in upper-case hexadecimal, two digits at least.
    static std::string ToHTML(Engine::Color c);
    // False (colour white) unless the text is 7 characters long; the first one is
    // not examined. A pair that is not hexadecimal raises FormatError.
    static bool HexaToColor(std::string_view sColorString, Engine::Color& color);
    // The colour, or black with a warning when the text is not 7 characters long.
    static Engine::Color HexaToColor(std::string_view sColorString);
    static Engine::Color NewColorWithAlpha(Engine::Color old, float alpha) { return {old.r, old.g, old.b, alpha}; }
};

}  // namespace VyrSpace
