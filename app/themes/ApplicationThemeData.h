#pragma once
// The built-in colour tables the colour choices are made from.

#include <string>
#include <vector>

#include "app/data/ColorData.h"
#include "engine/core/Color.h"

namespace NoctavisTools {

class ApplicationThemeData {
public:
    // Label colours of a valid and of an invalid form value.
    static const Engine::Color VALID_FORM;
    static const Engine::Color ERROR_FORM;
    static const std::vector<std::string> PRIDE_DEFAULT;
    static const std::vector<Engine::Color> PRIDE_COLORS;
    // Shared records: never change them; take fresh ones from GenerateDefaultColorsArray.
    static const ColorData BLACK;
    static const ColorData WHITE;
    static const ColorData RED;
    static const ColorData YELLOW;
    static const ColorData GREEN;
    static const ColorData BLUE;
    static const ColorData PRIDE;
    static const std::vector<ColorData> DEFAULT_COLOR_DATA;

    // Fresh copies of Black, White, Red, Yellow, Green, Blue and Pride, in this order:
    // the named colours offered wherever a character or dice colour is picked.
    static std::vector<ColorData> GenerateDefaultColorsArray();
};

}  // namespace NoctavisTools
