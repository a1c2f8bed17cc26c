/*
 * Decides whether a text colour can stay as it is on the colours behind it. The backdrop makers
 * return functions that capture a slot and settings and look the colour up when called, so one
 * backdrop serves any theme. BackdropColors runs them for a theme, and LegibleTextColor judges the
 * text against the results.
 */
#include "app/themes/Legibility.h"

#include <algorithm>
#include <cmath>

#include "app/themes/ApplyTwoColorToImageShader.h"

namespace NoctavisTools {

namespace {
// The weakest contrast of `text` against the colours behind it.
double WeakestContrast(const Engine::Color& text, std::span<const Engine::Color> behind) {
    // This is the highest possible ratio, so an empty list passes and the text keeps its colour.
    double weakest = 21.0;
    for (const Engine::Color& colour : behind) weakest = std::min(weakest, ContrastRatio(text, colour));
    return weakest;
}
}  // namespace

Engine::Color LegibleTextColor(const Engine::Color& text, std::span<const Engine::Color> behind) {
    if (WeakestContrast(text, behind) >= MINIMUM_TEXT_CONTRAST) return text;
    const Engine::Color black = Engine::Color::Black(), white = Engine::Color::White();
    // On a tie black wins.
    return WeakestContrast(black, behind) >= WeakestContrast(white, behind) ? black : white;
}

Backdrop SlotBackdrop(ThemeData::ThemeDataColor slot) {
    return [slot](const ThemeData& td) { return td.GetColor(slot); };
}

Backdrop TintedBackdrop(ThemeData::ThemeDataColor slot, const Engine::Color& tint) {
    return [slot, tint](const ThemeData& td) {
        const Engine::Color c = td.GetColor(slot);
        return Engine::Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, 1.f};
    };
}

Backdrop DerivedBackdrop(ThemeData::ThemeDataColor slot, float saturationDifference) {
    return [slot, saturationDifference](const ThemeData& td) {
        return ApplyColorAndDerivateToImageShader::Derivate(td.GetColor(slot), saturationDifference);
    };
}

Backdrop VeilBackdrop(ThemeData::ThemeDataColor slot, float alpha, Backdrop below) {
    // The function below is called without a check, so it must not be empty.
    return [slot, alpha, below = std::move(below)](const ThemeData& td) {
        const Engine::Color veil = td.GetColor(slot), under = below(td);
        // Alpha 0 gives the colour below and 1 the veil: 0.25 of 1.0 over 0.2 gives 0.2 + 0.8 *
        // 0.25 = 0.4.
        auto mix = [alpha](float v, float u) { return u + (v - u) * alpha; };
        return Engine::Color{mix(veil.r, under.r), mix(veil.g, under.g), mix(veil.b, under.b), 1.f};
    };
}

std::vector<Engine::Color> BackdropColors(const Backdrops& backdrops, const ThemeData& td) {
    std::vector<Engine::Color> colours;
    colours.reserve(backdrops.size());
    // Empty entries are skipped, because calling an empty std::function throws.
    for (const Backdrop& backdrop : backdrops)
        if (backdrop) colours.push_back(backdrop(td));
    return colours;
}

}  // namespace NoctavisTools
