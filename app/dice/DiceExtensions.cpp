/*
 * Rolls a die by drawing a uniform index into its own list of values, through Engine::Random.
 */
#include "app/dice/DiceExtensions.h"

#include "engine/services/Log.h"
#include "engine/services/Random.h"

namespace NoctavisTools {

int32_t DiceExtensions::RollDice(const IDice& dice) {
    const auto values = dice.GetPossibleValues();
    if (values.empty()) {
        Engine::Log::Error("DiceExtensions.RollDice : the die has no value to roll");
        return 0;
    }
    // The upper bound is exclusive: ten values give indexes 0 to 9.
    return values[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(values.size())))];
}

// Returning 0 for a null die keeps later values at their own positions.
int32_t DiceExtensions::RollPointer(const IDice* dice) {
    if (!dice) {
        Engine::Log::Error("DiceExtensions.RollDices : a die of the collection is missing");
        return 0;
    }
    return RollDice(*dice);
}

}  // namespace NoctavisTools
