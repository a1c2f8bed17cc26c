/*
 * Turns a rolled number or a ready result class into the symbol a V5 die shows, and a colour set
 * into the tint its images need. The subclass supplies the reading of the number and calls
 * ColorsOf and ApplyColors from its own UpdateTheme. UpdateTheme here just keeps the replacement
 * sprites, so a symbol already on show changes at the next ApplyVisualResult.
 */
#include "app/dice/Simple2DV5Dice.h"

#include <string>

#include "app/dice/V5ResultsToSprites.h"
#include "app/themes/ColorMaterials.h"
#include "app/themes/ThemeExtentions.h"
#include "engine/services/Log.h"

namespace NoctavisTools {

void Simple2DV5Dice::UpdateTheme(const DiceData&, const OverridingSprites& overridingSprites) {
    _overridingSprites = overridingSprites;
}

void Simple2DV5Dice::ApplyVisualResult(int32_t result) { ApplyVisualResult(GetDiceV5Results(result)); }

void Simple2DV5Dice::ApplyVisualResult(DiceV5Results result) {
    _shownResult = result;
    Engine::Picture picture;
    float scale = 1.f;
    if (result == DiceV5Results::SucessMessy && _overridingSprites.ovverideMessyCrit) {
        picture = _overridingSprites.ovverideMessyCrit;
    } else if (result == DiceV5Results::SucessCritical && _overridingSprites.ovverideCrit) {
        picture = _overridingSprites.ovverideCrit;
        scale = 0.75f;  // a clan picture fills more of the die than the standard symbols
    } else {
        picture = SingletonLibrary::Instance()->sOV5Sprites.v5ResultsToSprites.GetSprite(result);
    }
    Engine::Image* symbol = _resultSymbol.get();
    // The result is already recorded by now, so shownResult() answers for it even when the symbol
    // is left as it was.
    if (!symbol || !symbol->picture()) return;
    symbol->SetPicture(std::move(picture));
    // Written on each change of symbol, so a die that goes from a clan critical at 0.75 to a
    // standard symbol returns to 1.
    symbol->element().SetLocalScale({scale, scale, scale});
}

void Simple2DV5Dice::ResetDice() { ApplyVisualResult(DiceV5Results::Unknown); }

std::vector<Engine::Color> Simple2DV5Dice::ColorsOf(const ColorData& choice, const ColorData& fallback) {
    auto colors = ThemeExtentions::GetColors(choice);
    if (colors.empty()) {
        Engine::Log::Warning("Empty dice colour set, the default colours apply");
        colors = ThemeExtentions::GetColors(fallback);
    }
    // The fallback is not checked, so this list is empty only when both sets are.
    return colors;
}

std::optional<Engine::Color> Simple2DV5Dice::ApplyColors(Engine::Image* image, const std::vector<Engine::Color>& colors,
                                                         std::string_view what) const {
    const auto tint = ApplyColorMaterial(image, colors, _simpleColorMaterial, _sixStepColorMaterial, what);
    // Six colours tint a die white even when it lacks the material that would band it.
    if (!tint && colors.size() == Engine::Material::COLOR_COUNT) return Engine::Color::White();
    return tint;
}

}  // namespace NoctavisTools
