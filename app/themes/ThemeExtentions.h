#pragma once
// Turns a colour choice into the colours to draw.

#include <vector>

#include "app/data/ColorData.h"
#include "engine/core/Color.h"

namespace NoctavisTools {

class ThemeExtentions {
public:
    // A reference takes the settings' colours as stored (one step only); a built-in name
    // always draws the built-in colours; anything else draws its own colours.
    static std::vector<Engine::Color> GetColors(const ColorData& cd);
};

}  // namespace NoctavisTools
