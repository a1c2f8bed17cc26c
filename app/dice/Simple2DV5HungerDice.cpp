/*
 * Reads a value by the hunger rules and paints the die's body and symbol directly from their two
 * colour sets, each of which falls back to the default custom set when empty.
 */
#include "app/dice/Simple2DV5HungerDice.h"

#include "app/dice/DiceV5ResultsTools.h"

namespace NoctavisTools {

DiceV5Results Simple2DV5HungerDice::GetDiceV5Results(int32_t result) const {
    return DiceV5ResultsTools::ResultToV5Hunger(result);
}

void Simple2DV5HungerDice::Initialize(const DiceData& diceData, const OverridingSprites& overridingSprites) {
    UpdateTheme(diceData, overridingSprites);
}

void Simple2DV5HungerDice::UpdateTheme(const DiceData& diceData, const OverridingSprites& overridingSprites) {
    Simple2DV5Dice::UpdateTheme(diceData, overridingSprites);
    const DiceData defaults = DiceData::GetDefaultCustom();
    Engine::Image* background = _visualBackground.get();
    // A colour count that gives no tint leaves the body's colour as it was; the symbol is handled
    // on its own below, so one bad set does not stop the other.
    if (auto tint = ApplyColors(background, ColorsOf(diceData.hungerDiceColor, defaults.hungerDiceColor), "colors"))
        if (background) background->SetColor(*tint);
    Engine::Image* symbol = _resultSymbol.get();
    if (auto tint = ApplyColors(symbol, ColorsOf(diceData.hungerSymbolColor, defaults.hungerSymbolColor),
                                "symbolColors"))
        if (symbol) symbol->SetColor(*tint);
}

}  // namespace NoctavisTools
