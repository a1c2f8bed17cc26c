#pragma once
// How readable one colour is on another, by the WCAG 2 relative luminance: from 1:1
// (the same colour) to 21:1 (black on white). Alpha is ignored.

#include "engine/core/Color.h"

namespace NoctavisTools {

// Below this, body text is hard to read on its background.
constexpr double MINIMUM_TEXT_CONTRAST = 4.5;

// The luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(const Engine::Color& color);
// The ratio of the lighter colour's luminance to the darker one's (each + 0.05); the
// order of the two does not matter.
double ContrastRatio(const Engine::Color& text, const Engine::Color& background);

}  // namespace NoctavisTools
