/*
 * Turns the counts of a rolled or supposed pool into an outcome, and the outcome into keyed parts
 * for display. The Of overloads bring an analyser reading, a list of dice or a pool summary to one
 * form, V5RollCounts. Read judges those counts against an optional difficulty, and ReadingParts
 * only follows the flags Read has set, so the rules themselves are applied in one place.
 */
#include "app/dice/V5OutcomeRules.h"

#include "app/dice/V5DiceResultData.h"

namespace NoctavisTools {

namespace {
// A key that ReadingParts starts to use must be added here too, since ReadingKeys hands out this
// array as the full list.
constexpr std::string_view READING_KEYS[] = {
    "rollSuccesses", "rollSuccess",       "rollNoSuccess",      "rollCritical",     "rollMessyCritical",
    "rollHungerOne", "rollWin",           "rollCriticalWin",    "rollFailure",      "rollBestialFailure",
    "rollTotalFailure",
};
}  // namespace

// One messy pair and three normal 10s left over give 1 + 3 / 2 = 2 pairs; the integer division
// drops the odd 10.
V5RollCounts V5RollCounts::Of(const V5DiceResultData& reading) {
    // The reading keeps the normal 10s left out of messy pairs; they pair among themselves.
    return {reading.nbTotalSucess, reading.nbMessyCrit + reading.nbCrit / 2, reading.nbMessyCrit, reading.nbBestial};
}

V5RollCounts V5RollCounts::Of(std::span<const V5Die> dice) {
    int32_t ones = 0, hungerTens = 0, normalTens = 0, hungerSuccesses = 0, normalSuccesses = 0;
    for (const V5Die& die : dice) {
        // Testing for a ten first keeps tens out of the plain success counts. Dice that match none
        // of the tests are dropped, as no field of V5RollCounts needs them.
        if (die.IsTen()) ++(die.hunger ? hungerTens : normalTens);
        else if (die.IsSuccess()) ++(die.hunger ? hungerSuccesses : normalSuccesses);
        else if (die.IsHungerOne()) ++ones;
    }
    // The reading's own arithmetic, so both ways of counting agree.
    return Of(V5DiceResultData({}, ones, hungerTens, 0, 0, hungerSuccesses, normalSuccesses, normalTens));
}

V5RollCounts V5RollCounts::Of(int32_t plainSuccesses, int32_t tens, bool hungerTen, bool hungerOne) {
    const int32_t pairs = tens / 2;
    // Two plain successes and three tens give one pair and 2 + 3 + 2 = 7 successes. A lone hunger
    // ten has no partner, so it is not messy.
    return {plainSuccesses + tens + 2 * pairs, pairs, hungerTen && pairs > 0 ? 1 : 0, hungerOne ? 1 : 0};
}

V5Outcome V5OutcomeRules::Read(const V5RollCounts& counts, std::optional<int32_t> difficulty) {
    V5Outcome outcome;
    if (difficulty && *difficulty >= 1) outcome.difficulty = difficulty;
    outcome.successes = counts.successes;
    outcome.totalFailure = counts.successes <= 0;
    outcome.hungerOne = counts.hungerOnes > 0;
    // Here win stays false and margin 0, so a caller must look at difficulty before it trusts
    // either.
    if (!outcome.difficulty) {
        outcome.critical = counts.pairsOfTens > 0;
        outcome.messyCritical = counts.messyPairs > 0;
        return outcome;
    }
    outcome.margin = counts.successes - *outcome.difficulty;
    outcome.win = outcome.margin >= 0;
    // A pair alone is worth 4 successes: against difficulty 5 the margin is -1, and neither
    // critical nor messyCritical is set.
    outcome.critical = outcome.win && counts.pairsOfTens > 0;
    outcome.messyCritical = outcome.critical && counts.messyPairs > 0;
    outcome.bestialFailure = !outcome.win && outcome.hungerOne;
    return outcome;
}

std::vector<V5ReadingPart> V5OutcomeRules::ReadingParts(const V5Outcome& outcome) {
    std::vector<V5ReadingPart> parts;
    const auto successes = [&] {
        const std::string_view key = outcome.successes <= 0   ? "rollNoSuccess"
                                     : outcome.successes == 1 ? "rollSuccess"
                                                              : "rollSuccesses";
        parts.push_back({key, outcome.successes});
    };
    if (!outcome.difficulty) {
        successes();
        if (outcome.messyCritical) parts.push_back({"rollMessyCritical"});
        else if (outcome.critical) parts.push_back({"rollCritical"});
        if (outcome.hungerOne) parts.push_back({"rollHungerOne"});
        return parts;
    }
    if (outcome.win) {
        successes();
        parts.push_back({"rollWin", outcome.margin});
        if (outcome.messyCritical) parts.push_back({"rollMessyCritical"});
        else if (outcome.critical) parts.push_back({"rollCriticalWin"});
        return parts;
    }
    // No success says all a success count and a shortfall would.
    if (outcome.totalFailure) parts.push_back({"rollTotalFailure"});
    else {
        successes();
        // The margin is negative on a failure: 2 successes against 4 give -2, shown as 2.
        parts.push_back({"rollFailure", -outcome.margin});
    }
    if (outcome.bestialFailure) parts.push_back({"rollBestialFailure"});
    return parts;
}

std::span<const std::string_view> V5OutcomeRules::ReadingKeys() { return READING_KEYS; }

}  // namespace NoctavisTools
