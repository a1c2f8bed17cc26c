#pragma once
// A V5 die: normal or hunger, each kind with its own reading of a value.

#include "app/dice/DiceV5Results.h"
#include "app/dice/Simple2DDice.h"

namespace NoctavisTools {

class Simple2DV5Dice : public Simple2DDice {
public:
    enum class V5DiceType : int32_t {
        Normal = 0,
        Hunger = 1,
    };

    virtual V5DiceType v5DiceType() const = 0;
    virtual DiceV5Results GetDiceV5Results(int32_t result) const = 0;
};

}  // namespace NoctavisTools
