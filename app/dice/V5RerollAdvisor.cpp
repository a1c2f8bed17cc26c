/*
 * Works out exactly what rerolling up to three normal dice does to a roll, and searches for the
 * best selection. Both public methods shrink the dice to a Kept summary, take the rerolled dice
 * out of it and let OddsOf weigh each possible result through V5RollCounts and V5OutcomeRules.
 * OddsAfterReroll does this once for the given positions; BestPick does it for each selection and
 * compares them with Beats.
 */
#include "app/dice/V5RerollAdvisor.h"

#include "app/dice/V5OutcomeRules.h"
#include "app/dice/V5ResultAnalyser.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace NoctavisTools {

namespace {

constexpr std::size_t MOST_DICE = V5ResultAnalyser::MAX_DICE_PER_STRATEGY;
// Chances this close are the same: sums in another order differ in their last bits.
constexpr double SAME = 1e-12;

// The kept dice, as the odds need them.
struct Kept {
    int32_t plainSuccesses = 0;
    int32_t tens = 0;
    bool hungerTen = false;
    bool hungerOne = false;

    // A sign of 1 adds a die and -1 takes it out. The hunger flags are only ever set, which holds
    // because both callers take out normal dice alone.
    void Add(const V5Die& die, int32_t sign) {
        if (die.IsTen()) tens += sign;
        else if (die.IsSuccess()) plainSuccesses += sign;
        if (sign > 0 && die.hunger) {
            hungerTen = hungerTen || die.IsTen();
            hungerOne = hungerOne || die.IsHungerOne();
        }
    }
};

// Each rerolled normal die fails, succeeds or shows 10 with 0.5, 0.4 and 0.1: the chance
// that `rerolled` dice give `successes` successes and `tens` tens (multinomial).
double RerollChance(int32_t rerolled, int32_t successes, int32_t tens) {
    // Entry n is n!, so a larger MOST_DICE needs more entries: those left out would be zero and
    // serve as divisors. For three dice with one success and one ten the chance is 6 * 0.4 * 0.1 *
    // 0.5 = 0.12.
    static constexpr std::array<double, MOST_DICE + 1> FACTORIAL{1, 1, 2, 6};
    const int32_t failures = rerolled - successes - tens;
    const auto at = [](int32_t n) { return static_cast<std::size_t>(n); };
    return FACTORIAL[at(rerolled)] / (FACTORIAL[at(successes)] * FACTORIAL[at(tens)] * FACTORIAL[at(failures)]) *
           std::pow(0.4, successes) * std::pow(0.1, tens) * std::pow(0.5, failures);
}

// The odds over every count of successes and tens among the rerolled dice.
V5RerollOdds OddsOf(const Kept& kept, int32_t rerolled, std::optional<int32_t> difficulty) {
    using Table = std::array<std::array<std::array<double, MOST_DICE + 1>, MOST_DICE + 1>, MOST_DICE + 1>;
    // Built on the first call and then shared. Entries with more successes and tens than dice stay
    // 0 and are not read.
    static const Table CHANCE = [] {
        Table table{};
        for (int32_t n = 0; n <= static_cast<int32_t>(MOST_DICE); ++n)
            for (int32_t s = 0; s <= n; ++s)
                for (int32_t t = 0; s + t <= n; ++t)
                    table[static_cast<std::size_t>(n)][static_cast<std::size_t>(s)][static_cast<std::size_t>(t)] =
                        RerollChance(n, s, t);
        return table;
    }();
    V5RerollOdds odds;
    for (int32_t successes = 0; successes <= rerolled; ++successes)
        for (int32_t tens = 0; successes + tens <= rerolled; ++tens) {
            const double chance = CHANCE[static_cast<std::size_t>(rerolled)][static_cast<std::size_t>(successes)]
                                        [static_cast<std::size_t>(tens)];
            const auto counts = V5RollCounts::Of(kept.plainSuccesses + successes, kept.tens + tens, kept.hungerTen,
                                                 kept.hungerOne);
            const V5Outcome outcome = V5OutcomeRules::Read(counts, difficulty);
            // Read leaves win false without a difficulty, so the difficulty is tested too; every
            // chance then counts and win adds up to 1.
            odds.win += outcome.difficulty && !outcome.win ? 0.0 : chance;
            // With one kept ten and one die rerolled, the totals 1, 2 and 4 weigh in as 0.5 + 0.8
            // + 0.4 = 1.7.
            odds.expectedSuccesses += chance * counts.successes;
            odds.messy += outcome.messyCritical ? chance : 0.0;
        }
    return odds;
}

Kept KeptOf(std::span<const V5Die> dice) {
    Kept kept;
    for (const V5Die& die : dice) kept.Add(die, 1);
    return kept;
}

// Whether `odds` beats `best` for the pick; equal odds do not.
bool Beats(const V5RerollOdds& odds, const V5RerollOdds& best, bool byWin) {
    const double gain = byWin ? odds.win - best.win : odds.expectedSuccesses - best.expectedSuccesses;
    if (gain > SAME) return true;
    if (gain < -SAME) return false;
    return odds.messy < best.messy - SAME;
}

}  // namespace

V5RerollOdds V5RerollAdvisor::OddsAfterReroll(std::span<const V5Die> dice, std::span<const int32_t> positions,
                                              std::optional<int32_t> difficulty) {
    Kept kept = KeptOf(dice);
    std::vector<int32_t> taken;
    for (const int32_t position : positions) {
        if (taken.size() == MOST_DICE) break;
        if (position < 0 || static_cast<std::size_t>(position) >= dice.size()) continue;
        const V5Die& die = dice[static_cast<std::size_t>(position)];
        // A repeated position would take the same die out twice. Skipped positions do not use up
        // one of the three places.
        if (die.hunger || std::find(taken.begin(), taken.end(), position) != taken.end()) continue;
        taken.push_back(position);
        kept.Add(die, -1);
    }
    return OddsOf(kept, static_cast<int32_t>(taken.size()), difficulty);
}

V5RerollPick V5RerollAdvisor::BestPick(std::span<const V5Die> dice, std::optional<int32_t> difficulty) {
    // The same threshold as in Read: with a difficulty of 0 every win chance would be 1 and could
    // not rank the selections.
    const bool byWin = difficulty && *difficulty >= 1;
    const Kept all = KeptOf(dice);
    std::vector<int32_t> normal;
    for (std::size_t i = 0; i < dice.size(); ++i)
        if (!dice[i].hunger) normal.push_back(static_cast<int32_t>(i));

    // The roll as it stands is the first best, so a reroll has to beat it and positions stay empty
    // otherwise.
    V5RerollPick best{{}, OddsOf(all, 0, difficulty)};
    std::vector<int32_t> chosen;
    // Selections by size, then in order of their dice, so the first best one found wins ties.
    const auto extend = [&](auto&& self, std::size_t from, std::size_t size, Kept kept) -> void {
        if (chosen.size() == size) {
            const V5RerollOdds odds = OddsOf(kept, static_cast<int32_t>(size), difficulty);
            if (Beats(odds, best.odds, byWin)) best = {chosen, odds};
            return;
        }
        // Starting after the last chosen die gives ascending positions without repeats: four
        // normal dice taken by two come as 01, 02, 03, 12, 13, 23. With fewer normal dice than
        // size, the loop runs out and nothing is compared.
        for (std::size_t i = from; i < normal.size(); ++i) {
            // Each level works on its own copy of the counts, while chosen is shared and must be
            // undone by the pop_back.
            Kept without = kept;
            without.Add(dice[static_cast<std::size_t>(normal[i])], -1);
            chosen.push_back(normal[i]);
            self(self, i + 1, size, without);
            chosen.pop_back();
        }
    };
    for (std::size_t size = 1; size <= MOST_DICE; ++size) extend(extend, 0, size, all);
    return best;
}

}  // namespace NoctavisTools
