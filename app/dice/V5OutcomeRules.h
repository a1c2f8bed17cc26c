#pragma once
// The V5 outcome of a read roll, with or without a difficulty, and the parts of its
// reading in words. Plain rules: nothing here knows the screen or the languages.
//
// With a difficulty D (1 to 10) and S the success total as the analyser counts it:
// a win is S >= D (margin S - D), a critical win a win with at least one pair of tens, a
// messy critical a critical win whose pairs hold a hunger ten, a bestial failure a
// failure with a hunger die showing 1, a total failure S = 0. Without a difficulty there
// is no win or failure: a pair of tens is a critical, a pair holding a hunger ten a messy
// critical, and a hunger die showing 1 is only that (bestial if the roll fails).

#include "app/dice/V5Die.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace NoctavisTools {

class V5DiceResultData;

// What the outcome rules need from a roll.
struct V5RollCounts {
    int32_t successes = 0;    // one per die showing 6 to 10, two more per pair of tens
    int32_t pairsOfTens = 0;  // every pair, messy ones included
    int32_t messyPairs = 0;   // pairs holding at least one hunger ten
    int32_t hungerOnes = 0;   // hunger dice showing 1

    // The counts of the analyser's reading.
    static V5RollCounts Of(const V5DiceResultData& reading);
    // The counts of dice, paired as the analyser pairs them.
    static V5RollCounts Of(std::span<const V5Die> dice);
    // A pool's counts from its successes without tens, its tens and whether a hunger die
    // shows 10 or 1; messyPairs is then 1 for "at least one". The tens pair up whatever
    // their kind, so the total is the same as the analyser's.
    static V5RollCounts Of(int32_t plainSuccesses, int32_t tens, bool hungerTen, bool hungerOne);

    friend bool operator==(const V5RollCounts&, const V5RollCounts&) = default;
};

struct V5Outcome {
    std::optional<int32_t> difficulty;
    int32_t successes = 0;
    // Only with a difficulty: successes >= difficulty, and successes - difficulty.
    bool win = false;
    int32_t margin = 0;
    // With a difficulty only on a win; without one, on any pair of tens.
    bool critical = false;
    bool messyCritical = false;  // implies critical
    bool bestialFailure = false;  // only with a difficulty, on a failure
    bool totalFailure = false;    // no success at all
    bool hungerOne = false;       // a hunger die shows 1, whatever the outcome

    friend bool operator==(const V5Outcome&, const V5Outcome&) = default;
};

// One piece of the reading: the "UI Text" entry to show and the number for its {0}
// (ignored by entries without one). The screen joins the parts with " · ".
struct V5ReadingPart {
    std::string_view key;
    int32_t value = 0;

    friend bool operator==(const V5ReadingPart&, const V5ReadingPart&) = default;
};

class V5OutcomeRules {
public:
    static constexpr int32_t MAX_DIFFICULTY = 10;  // difficulties run from 1 to this

    // A difficulty below 1 reads as none.
    static V5Outcome Read(const V5RollCounts& counts, std::optional<int32_t> difficulty);

    // The reading in words, in order:
    //  without a difficulty: the successes (rollSuccesses, rollSuccess or rollNoSuccess,
    //  value S), then rollMessyCritical or rollCritical, then rollHungerOne;
    //  with one, on a win: the successes, rollWin (value the margin), then
    //  rollMessyCritical or rollCriticalWin;
    //  on a failure with successes: the successes, rollFailure (value D - S, how many
    //  short), then rollBestialFailure;
    //  on a total failure: rollTotalFailure, then rollBestialFailure.
    static std::vector<V5ReadingPart> ReadingParts(const V5Outcome& outcome);
    // Every key ReadingParts can give.
    static std::span<const std::string_view> ReadingKeys();
};

}  // namespace NoctavisTools
