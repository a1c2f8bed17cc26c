/*
 * Joins dice and values by position into plain records for the rules.
 */
#include "app/dice/V5Die.h"

#include "app/dice/Simple2DV5Dice.h"

namespace NoctavisTools {

std::vector<V5Die> V5Die::Of(std::span<Simple2DV5Dice* const> dice, std::span<const int32_t> values) {
    std::vector<V5Die> read(dice.size());
    for (std::size_t i = 0; i < dice.size(); ++i) {
        // Skipping leaves the default record in place, so results stay aligned with the dice.
        if (!dice[i] || i >= values.size()) continue;
        read[i] = {dice[i]->v5DiceType() == Simple2DV5Dice::V5DiceType::Hunger, values[i]};
    }
    return read;
}

}  // namespace NoctavisTools
