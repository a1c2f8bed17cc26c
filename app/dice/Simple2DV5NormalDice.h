#pragma once
// A normal V5 die: the only kind a willpower reroll may pick.

#include "app/dice/Simple2DV5Dice.h"

namespace NoctavisTools {

class Simple2DV5NormalDice : public Simple2DV5Dice {
public:
    V5DiceType v5DiceType() const override { return V5DiceType::Normal; }
    DiceV5Results GetDiceV5Results(int32_t result) const override;
};

}  // namespace NoctavisTools
