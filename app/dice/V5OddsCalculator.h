#pragma once
// Exact odds of a V5 pool before it is rolled, from the dice's distributions (a normal
// die shows 1-5, 6-9 or 10 with 0.5, 0.4 and 0.1; a hunger die 1, 2-5, 6-9 or 10 with
// 0.1, 0.4, 0.4 and 0.1), the tens paired across the whole pool as the analyser pairs
// them. No sampling: a dynamic programme over (successes without tens, tens, a hunger
// ten seen, a hunger 1 seen), cubic in the pool.

#include <cstdint>
#include <optional>
#include <string>

namespace NoctavisTools {

// Probabilities from 0 to 1, by the outcome rules (V5OutcomeRules). Without a difficulty
// win is 1, critical and messy are those of any pair, and bestial is 0.
struct V5Odds {
    double win = 0;
    double expectedSuccesses = 0;
    double critical = 0;      // a win with at least one pair of tens
    double messy = 0;         // a win with a pair holding a hunger ten
    double bestial = 0;       // a failure with a hunger die showing 1
    double totalFailure = 0;  // no success at all
    double hungerOne = 0;     // at least one hunger die showing 1
};

class V5OddsCalculator {
public:
    // The most dice the calculator takes; a larger pool is cut to it.
    static constexpr int32_t MAX_POOL = 200;

    // pool counts the hunger dice (as the roll screen does); more hunger than the pool
    // makes every die a hunger die; negative counts read as 0 and a difficulty below 1
    // as none.
    static V5Odds Exact(int32_t pool, int32_t hunger, std::optional<int32_t> difficulty);

    // A whole percentage: "37%", with "<1%" and ">99%" for what rounds to 0 or 100
    // without being certain, "0%" and "100%" for the certain ones.
    static std::string WholePercent(double probability);
    // Two decimals: "37.52%".
    static std::string TwoDecimalPercent(double probability);
};

}  // namespace NoctavisTools
