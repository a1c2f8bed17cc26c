/*
 * Fills in a roll's reading from the number of dice in each class, with the pairing of 10s left to
 * V5ResultAnalyser.
 */
#include "app/dice/V5DiceResultData.h"

#include "app/dice/V5ResultAnalyser.h"

#include <utility>

namespace NoctavisTools {

V5DiceResultData::V5DiceResultData(std::vector<V5WillPowerStrategyData> strategies, int32_t BestialFailure,
                                   int32_t MessyCrit, [[maybe_unused]] int32_t HungerFailure,
                                   [[maybe_unused]] int32_t StandardFailure, int32_t HungerSucess,
                                   int32_t StandardSucess, int32_t Critical)
    : v5WillPowerAvalablesStrategies(std::move(strategies)), nbBestial(BestialFailure) {
    const auto match = V5ResultAnalyser::MatchMessyAndCrit(MessyCrit, Critical);
    nbMessyCrit = match.nbMessyResult;
    nbCrit = match.nbCritResult;
    // The normal 10s left over pair among themselves like any other pair of 10s.
    const int32_t pairsOfTens = nbMessyCrit + nbCrit / 2;
    // With one hunger and two standard successes, one hunger 10 and three normal 10s, matched as
    // one messy pair and two normal 10s left, this is 1 + 2 + 1 + 3 + 2 * 2 = 11.
    nbTotalSucess = HungerSucess + StandardSucess + MessyCrit + Critical + 2 * pairsOfTens;
}

}  // namespace NoctavisTools
