#pragma once
// Reads a V5 roll by the rules and works out the willpower rerolls worth offering.

#include "app/dice/ResultAnalyser.h"
#include "app/dice/V5DiceResultData.h"

namespace NoctavisTools {

class V5ResultAnalyser : public ResultAnalyser {
public:
    // The most dice a strategy rerolls: as many as the user may pick by hand.
    static constexpr int32_t MAX_DICE_PER_STRATEGY = 3;

    struct MessyAndCritMatch {
        int32_t nbMessyResult;  // pairs of 10s with at least one hunger 10
        int32_t nbCritResult;   // normal 10s left unused
    };

    // Gives back a V5DiceResultData. Every die must be a V5 die and every die needs a
    // value; otherwise it logs an error and gives an empty reading.
    std::unique_ptr<DiceResultData> CheckResult(std::span<IDice* const> diceRolled,
                                                std::span<const int32_t> diceResults) const override;

    // Pairs each hunger 10 with a normal 10 first, then with another hunger 10, so
    // the count of messy pairs is as large as it can be.
    static MessyAndCritMatch MatchMessyAndCrit(int32_t avalableMessy, int32_t avalableCrit);
};

}  // namespace NoctavisTools
