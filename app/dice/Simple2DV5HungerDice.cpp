#include "app/dice/Simple2DV5HungerDice.h"

#include "app/dice/DiceV5ResultsTools.h"

namespace NoctavisTools {

DiceV5Results Simple2DV5HungerDice::GetDiceV5Results(int32_t result) const {
    return DiceV5ResultsTools::ResultToV5Hunger(result);
}

}  // namespace NoctavisTools
