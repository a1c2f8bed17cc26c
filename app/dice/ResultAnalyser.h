#pragma once
// Reads a roll: the dice and the value each one shows.

#include "app/dice/DiceResultData.h"
#include "app/dice/IDice.h"

#include <cstdint>
#include <memory>
#include <span>

namespace NoctavisTools {

class ResultAnalyser {
public:
    virtual ~ResultAnalyser() = default;

    // diceResults[i] is the value of diceRolled[i].
    virtual std::unique_ptr<DiceResultData> CheckResult(std::span<IDice* const> diceRolled,
                                                        std::span<const int32_t> diceResults) const = 0;
};

}  // namespace NoctavisTools
