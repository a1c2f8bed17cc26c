#pragma once
// One offered willpower reroll: the strategy and the normal dice it would reroll.

#include "app/dice/V5WillPowerStrategy.h"

#include <utility>
#include <vector>

namespace NoctavisTools {

class Simple2DV5NormalDice;

struct V5WillPowerStrategyData {
    V5WillPowerStrategyData(V5WillPowerStrategy strategy, std::vector<Simple2DV5NormalDice*> dices)
        : v5WillPowerStrategy(strategy), dicesToRool(std::move(dices)) {}

    V5WillPowerStrategy v5WillPowerStrategy;
    // 1 to 3 dice, not owned: they belong to the roll screen.
    std::vector<Simple2DV5NormalDice*> dicesToRool;
};

}  // namespace NoctavisTools
