#pragma once
// Colour conversion between RGB and hue / saturation / value, all in 0..1.

#include "engine/core/Color.h"

namespace Engine {

struct HSV {
    float h = 0.f, s = 0.f, v = 0.f;
};

// Hue in 0..1 (0 red, 1/3 green, 2/3 blue); alpha is ignored. Channels are clamped to 0..1.
HSV RGBToHSV(const Color& color);

// Hue wraps around (1.25 is 0.25); saturation is clamped to 0..1, value to 0 and above;
// a value that is not a number counts as 0.
// The result's alpha is 1.
Color HSVToRGB(float h, float s, float v);
inline Color HSVToRGB(const HSV& hsv) { return HSVToRGB(hsv.h, hsv.s, hsv.v); }

}  // namespace Engine
