/*
 * Converts a colour to hue, saturation and value by finding its largest channel, and back by
 * cutting the hue circle into six sectors and blending inside one of them.
 */
#include "engine/draw/ColorHSV.h"

#include <algorithm>
#include <cmath>

namespace Engine {

HSV RGBToHSV(const Color& color) {
    const float r = std::clamp(color.r, 0.f, 1.f), g = std::clamp(color.g, 0.f, 1.f), b = std::clamp(color.b, 0.f, 1.f);
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    const float delta = max - min;
    HSV hsv{0.f, max > 0.f ? delta / max : 0.f, max};
    if (delta <= 0.f) return hsv;
    float h;
    if (max == r)
        h = (g - b) / delta;
    else if (max == g)
        h = 2.f + (b - r) / delta;
    else
        h = 4.f + (r - g) / delta;
    // Here h counts sixths of the circle from -1 to 5. A red with more blue than green is negative
    // and wraps: (1, 0, 0.5) gives -0.5, then -0.083, then 0.917.
    h /= 6.f;
    if (h < 0.f) h += 1.f;
    hsv.h = h;
    return hsv;
}

Color HSVToRGB(float h, float s, float v) {
    if (!std::isfinite(h)) h = 0.f;
    s = std::isfinite(s) ? std::clamp(s, 0.f, 1.f) : 0.f;
    v = std::isfinite(v) ? std::max(v, 0.f) : 0.f;
    if (s <= 0.f) return {v, v, v, 1.f};
    h = h - std::floor(h);
    const float sector = h * 6.f;
    // A tiny negative hue can round up to exactly 1 after the floor, which makes sector 6; the cap
    // keeps it in the last one.
    const int i = std::min(static_cast<int>(sector), 5);
    const float f = sector - static_cast<float>(i);
    const float p = v * (1.f - s), q = v * (1.f - s * f), t = v * (1.f - s * (1.f - f));
    switch (i) {
        case 0: return {v, t, p, 1.f};
        case 1: return {q, v, p, 1.f};
        case 2: return {p, v, t, 1.f};
        case 3: return {p, q, v, 1.f};
        case 4: return {t, p, v, 1.f};
        default: return {v, p, q, 1.f};
    }
}

}  // namespace Engine
