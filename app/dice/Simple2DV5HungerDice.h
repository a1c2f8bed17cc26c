#pragma once
// A hunger V5 die: its 10s are messy and its 1s bestial; it is never rerolled.

#include "app/dice/Simple2DV5Dice.h"

namespace NoctavisTools {

class Simple2DV5HungerDice : public Simple2DV5Dice {
public:
    V5DiceType v5DiceType() const override { return V5DiceType::Hunger; }
    DiceV5Results GetDiceV5Results(int32_t result) const override;

    void Initialize(const DiceData& diceData, const OverridingSprites& overridingSprites);
    // Body from hungerDiceColor, symbol from hungerSymbolColor.
    void UpdateTheme(const DiceData& diceData, const OverridingSprites& overridingSprites) override;

    // Editor field.
    Engine::Handle<Engine::Image> _visualBackground;
};

}  // namespace NoctavisTools
