#include "app/dice/Simple2DV5NormalDice.h"

#include "app/dice/DiceV5ResultsTools.h"

namespace NoctavisTools {

DiceV5Results Simple2DV5NormalDice::GetDiceV5Results(int32_t result) const {
    return DiceV5ResultsTools::ResultToV5Standard(result);
}

}  // namespace NoctavisTools
