#include "app/dice/V5OddsCalculator.h"

#include "app/dice/V5OutcomeRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace NoctavisTools {

namespace {

// Flags of a state: whether some hunger die shows 10, and whether one shows 1.
constexpr std::size_t HUNGER_TEN = 1;
constexpr std::size_t HUNGER_ONE = 2;
constexpr std::size_t FLAGS = 4;
// Sums this close to 0 or 1 are rounding left by the programme, not a chance.
constexpr double CERTAIN = 1e-12;

// The chance of each (flags, successes without tens, tens) after some dice. A die adds at
// most one to the successes or the tens, and flags are only ever set, so each new chance
// reads cells not yet overwritten when the cells are walked downwards.
class PoolDistribution {
public:
    explicit PoolDistribution(int32_t dice)
        : _side(static_cast<std::size_t>(dice) + 1), _chance(FLAGS * _side * _side, 0.0) {
        _chance[0] = 1.0;
    }

    void AddNormalDie() {
        ++_rolled;
        Walk(0, [&](std::size_t a, std::size_t t) {
            return 0.5 * At(0, a, t) + (a ? 0.4 * At(0, a - 1, t) : 0.0) + (t ? 0.1 * At(0, a, t - 1) : 0.0);
        });
    }

    void AddHungerDie() {
        ++_rolled;
        for (std::size_t flags = FLAGS; flags-- > 0;)
            Walk(flags, [&](std::size_t a, std::size_t t) {
                double chance = 0.4 * At(flags, a, t) + (a ? 0.4 * At(flags, a - 1, t) : 0.0);
                // Every earlier state whose flags become these with a 1, or with a 10.
                for (std::size_t from = 0; from < FLAGS; ++from) {
                    if ((from | HUNGER_ONE) == flags) chance += 0.1 * At(from, a, t);
                    if (t && (from | HUNGER_TEN) == flags) chance += 0.1 * At(from, a, t - 1);
                }
                return chance;
            });
    }

    // Calls visit(flags, plainSuccesses, tens, chance) for each state that may be reached.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (std::size_t flags = 0; flags < FLAGS; ++flags)
            for (std::size_t a = 0; a <= _rolled; ++a)
                for (std::size_t t = 0; a + t <= _rolled; ++t)
                    if (const double chance = At(flags, a, t); chance > 0) visit(flags, a, t, chance);
    }

private:
    double& At(std::size_t flags, std::size_t a, std::size_t t) { return _chance[(flags * _side + a) * _side + t]; }
    double At(std::size_t flags, std::size_t a, std::size_t t) const {
        return _chance[(flags * _side + a) * _side + t];
    }

    template <class Chance>
    void Walk(std::size_t flags, Chance&& chance) {
        for (std::size_t a = _rolled + 1; a-- > 0;)
            for (std::size_t t = _rolled - a + 1; t-- > 0;) At(flags, a, t) = chance(a, t);
    }

    std::size_t _side;
    std::size_t _rolled = 0;
    std::vector<double> _chance;
};

}  // namespace

V5Odds V5OddsCalculator::Exact(int32_t pool, int32_t hunger, std::optional<int32_t> difficulty) {
    const int32_t dice = std::clamp(pool, 0, MAX_POOL);
    const int32_t hungerDice = std::clamp(hunger, 0, dice);
    PoolDistribution distribution(dice);
    // Normal dice first: until a hunger die comes, only the state without flags is reached.
    for (int32_t i = hungerDice; i < dice; ++i) distribution.AddNormalDie();
    for (int32_t i = 0; i < hungerDice; ++i) distribution.AddHungerDie();

    V5Odds odds;
    distribution.ForEach([&](std::size_t flags, std::size_t a, std::size_t t, double chance) {
        const auto counts = V5RollCounts::Of(static_cast<int32_t>(a), static_cast<int32_t>(t),
                                             (flags & HUNGER_TEN) != 0, (flags & HUNGER_ONE) != 0);
        const V5Outcome outcome = V5OutcomeRules::Read(counts, difficulty);
        odds.win += outcome.difficulty && !outcome.win ? 0.0 : chance;
        odds.expectedSuccesses += chance * counts.successes;
        odds.critical += outcome.critical ? chance : 0.0;
        odds.messy += outcome.messyCritical ? chance : 0.0;
        odds.bestial += outcome.bestialFailure ? chance : 0.0;
        odds.totalFailure += outcome.totalFailure ? chance : 0.0;
        odds.hungerOne += outcome.hungerOne ? chance : 0.0;
    });
    return odds;
}

std::string V5OddsCalculator::WholePercent(double probability) {
    if (probability <= CERTAIN) return "0%";
    if (probability >= 1.0 - CERTAIN) return "100%";
    const long rounded = std::lround(probability * 100.0);
    if (rounded < 1) return "<1%";
    if (rounded > 99) return ">99%";
    return std::to_string(rounded) + "%";
}

std::string V5OddsCalculator::TwoDecimalPercent(double probability) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", probability * 100.0);
    return text;
}

}  // namespace NoctavisTools
