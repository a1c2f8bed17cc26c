#pragma once
// The reading of a V5 roll: strategies worth offering and the counts of its dice.

#include "app/dice/DiceResultData.h"
#include "app/dice/V5WillPowerStrategyData.h"

#include <cstdint>
#include <vector>

namespace NoctavisTools {

class V5DiceResultData : public DiceResultData {
public:
    // Takes the number of dice in each class; the two failure counts are not kept.
    V5DiceResultData(std::vector<V5WillPowerStrategyData> strategies, int32_t BestialFailure, int32_t MessyCrit,
                     int32_t HungerFailure, int32_t StandardFailure, int32_t HungerSucess, int32_t StandardSucess,
                     int32_t Critical);

    // In the order MaximiseSucess, SeekCritical, AvoidMessy, each at most once.
    std::vector<V5WillPowerStrategyData> v5WillPowerAvalablesStrategies;
    int32_t nbBestial = 0;
    int32_t nbMessyCrit = 0;  // pairs of 10s holding at least one hunger 10
    int32_t nbCrit = 0;       // normal 10s not used in a messy pair
    // One per die showing 6 to 10, and two more per pair of 10s.
    int32_t nbTotalSucess = 0;
};

}  // namespace NoctavisTools
