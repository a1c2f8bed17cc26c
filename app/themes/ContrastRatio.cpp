/*
 * Computes WCAG contrast by turning sRGB channels into linear light, weighing them into a
 * luminance and comparing two of those.
 */
#include "app/themes/ContrastRatio.h"

#include <algorithm>
#include <cmath>

namespace NoctavisTools {

namespace {

// An sRGB channel back to linear light.
double Linear(float channel) {
    // Clamping keeps the luminance within 0 to 1.
    const double c = std::clamp(static_cast<double>(channel), 0.0, 1.0);
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const Engine::Color& color) {
    return 0.2126 * Linear(color.r) + 0.7152 * Linear(color.g) + 0.0722 * Linear(color.b);
}

double ContrastRatio(const Engine::Color& text, const Engine::Color& background) {
    const double a = RelativeLuminance(text);
    const double b = RelativeLuminance(background);
    // Black on white gives 1.05 / 0.05 = 21; the offset also keeps the divisor above zero.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace NoctavisTools
