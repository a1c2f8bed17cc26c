#pragma once
// What a willpower reroll would do: the odds after rerolling some normal dice of a rolled
// pool, exact over the outcomes of the rerolled dice, and the best dice to reroll.
// Willpower rerolls take up to V5ResultAnalyser::MAX_DICE_PER_STRATEGY normal dice.

#include "app/dice/V5Die.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace NoctavisTools {

// By the outcome rules; without a difficulty win is 1 and messy is that of any pair.
struct V5RerollOdds {
    double win = 0;
    double expectedSuccesses = 0;
    double messy = 0;  // a win with a pair holding a hunger ten
};

struct V5RerollPick {
    std::vector<int32_t> positions;  // ascending; empty when no reroll beats standing
    V5RerollOdds odds;
};

class V5RerollAdvisor {
public:
    // The odds once the dice at `positions` are rerolled and the others kept. Positions
    // out of range, repeated or of hunger dice are left out, and so is any past the
    // third; no position gives the odds of the roll as it stands.
    static V5RerollOdds OddsAfterReroll(std::span<const V5Die> dice, std::span<const int32_t> positions,
                                        std::optional<int32_t> difficulty);

    // Over every selection of up to three normal dice, none included: with a difficulty
    // the highest chance to win, without one the most expected successes; ties go to the
    // lower chance of a messy critical, then to fewer dice, then to the earlier dice.
    static V5RerollPick BestPick(std::span<const V5Die> dice, std::optional<int32_t> difficulty);
};

}  // namespace NoctavisTools
