/*
 * Checks the exact odds of V5 dice pools in two independent ways, then the text form of the
 * percentages. Small pools are enumerated outcome by outcome and read by the real analyser; large
 * ones are compared with a seeded simulation. Both routes turn rolls into counts, judge them with
 * EventsOf, add them up in a Tally and hand that to ExpectOdds. Expected successes are compared
 * separately, since they are a mean and not a chance.
 */
#include "app/dice/V5OddsCalculator.h"

#include "tests/app/dice/V5PoolText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>

using namespace NoctavisTools;
using namespace NoctavisTools::Testing;

namespace {

// Sums of chances, filled outcome by outcome.
struct Tally {
    // Scaled fills these by position, so its list must keep this order.
    double win = 0, successes = 0, critical = 0, messy = 0, bestial = 0, totalFailure = 0, hungerOne = 0;

    // Chance is the weight of one outcome: its probability when enumerating, or 1 when counting
    // sampled rolls. Successes are added whether or not the roll wins, so that sum does not depend
    // on the difficulty.
    void Add(const V5RollCounts& counts, std::optional<int32_t> difficulty, double chance) {
        const Events events = EventsOf(counts, difficulty);
        win += events.win * chance;
        successes += counts.successes * chance;
        critical += events.critical * chance;
        messy += events.messy * chance;
        bestial += events.bestial * chance;
        totalFailure += events.totalFailure * chance;
        hungerOne += events.hungerOne * chance;
    }

    // Turns sums over sampled rolls into shares, with one over the number of rolls as the factor.
    Tally Scaled(double factor) const {
        return {win * factor,          successes * factor,    critical * factor,  messy * factor,
                bestial * factor,      totalFailure * factor, hungerOne * factor};
    }
};

// Compares each figure with `bound(expected, name)` as the allowed distance.
void ExpectOdds(const V5Odds& odds, const Tally& expected, const std::function<double(double)>& bound,
                const std::string& what) {
    // The allowed distance is worked out from the expected figure, so a bound may widen or narrow
    // with the chance itself.
    const auto check = [&](const char* name, double got, double want) {
        EXPECT_NEAR(got, want, bound(want)) << what << ": " << name;
    };
    check("win", odds.win, expected.win);
    check("critical", odds.critical, expected.critical);
    check("messy", odds.messy, expected.messy);
    check("bestial", odds.bestial, expected.bestial);
    check("total failure", odds.totalFailure, expected.totalFailure);
    check("hunger 1", odds.hungerOne, expected.hungerOne);
}

std::string Describe(int32_t pool, int32_t hunger, std::optional<int32_t> difficulty) {
    return std::to_string(pool) + " dice, " + std::to_string(hunger) + " hunger, difficulty " +
           (difficulty ? std::to_string(*difficulty) : "none");
}

// Walks every outcome of the pool, as faces (10 per die) or as classes of faces (a value
// that stands for each class, with the class's chance), and gives its chance to visit.
void EveryOutcome(std::span<const V5Die> kinds, bool byFace,
                  const std::function<void(std::span<const int32_t>, double)>& visit) {
    struct Face {
        int32_t value;
        double chance;
    };
    std::vector<Face> normal, hunger;
    if (byFace) {
        // Both lists grow in the one loop body through the comma: by face, the two kinds of dice
        // have the same ten equally likely values.
        for (int32_t v = 0; v < 10; ++v) normal.push_back({v, 0.1}), hunger.push_back({v, 0.1});
    } else {
        // A normal die has three classes: 0 to 4 fail (0.5), 5 to 8 succeed (0.4) and 9 is the ten
        // (0.1). A hunger die needs a fourth, because its 0 is the hunger 1 and must be kept apart
        // from the plain failures 1 to 4.
        normal = {{2, 0.5}, {6, 0.4}, {9, 0.1}};
        hunger = {{0, 0.1}, {3, 0.4}, {7, 0.4}, {9, 0.1}};
    }
    std::vector<int32_t> values(kinds.size());
    // Fixes one die per level and multiplies the chances on the way down: a hunger 9 followed by a
    // normal 6 arrives with 0.1 * 0.4 = 0.04. The values buffer is reused for each outcome, so
    // visit must read it before returning. An empty pool gives one visit with chance 1.
    const std::function<void(std::size_t, double)> walk = [&](std::size_t i, double chance) {
        if (i == kinds.size()) return visit(values, chance);
        for (const Face& face : kinds[i].hunger ? hunger : normal) {
            values[i] = face.value;
            walk(i + 1, chance * face.chance);
        }
    };
    walk(0, 1.0);
}

}  // namespace

// Every outcome of every pool up to 6 dice, read by the analyser; pools up to 4 dice
// face by face as well, which also checks the classes the larger pools are walked by.
TEST(V5OddsCalculator, MatchesEveryOutcomeOfEveryPoolUpToSixDice) {
    // Leaves room only for the rounding of the added products.
    const auto exact = [](double) { return 1e-12; };
    for (int32_t pool = 0; pool <= 6; ++pool)
        for (int32_t hunger = 0; hunger <= pool; ++hunger) {
            std::vector<V5Die> kinds(static_cast<std::size_t>(pool));
            // The hunger dice come first; the rest keep the default kind.
            for (int32_t i = 0; i < hunger; ++i) kinds[static_cast<std::size_t>(i)].hunger = true;
            const AnalysedPool analysed(kinds);
            for (const bool byFace : {false, true}) {
                // Four dice by face are 10,000 outcomes, and six would be a million; by class, six
                // hunger dice need only 4,096.
                if (byFace && pool > 4) continue;
                // The analyser reads each outcome once. The stored counts are then judged against
                // every difficulty, because the difficulty does not change them.
                std::vector<V5RollCounts> counts;
                std::vector<double> chances;
                EveryOutcome(kinds, byFace, [&](std::span<const int32_t> values, double chance) {
                    counts.push_back(analysed.Counts(values));
                    chances.push_back(chance);
                });
                for (const auto& difficulty : Difficulties()) {
                    Tally expected;
                    for (std::size_t i = 0; i < counts.size(); ++i) expected.Add(counts[i], difficulty, chances[i]);
                    const V5Odds odds = V5OddsCalculator::Exact(pool, hunger, difficulty);
                    const std::string what = Describe(pool, hunger, difficulty) + (byFace ? " by face" : "");
                    ExpectOdds(odds, expected, exact, what);
                    EXPECT_NEAR(odds.expectedSuccesses, expected.successes, 1e-12) << what;
                }
            }
        }
}

TEST(V5OddsCalculator, CountsHungerAsPartOfThePoolAndReadsOddInputsAsTheScreenDoes) {
    // The first three fields are the input as given, the last three the regular input that must
    // yield the same odds.
    struct Case {
        int32_t pool, hunger;
        std::optional<int32_t> difficulty;
        int32_t samePool, sameHunger;
        std::optional<int32_t> sameDifficulty;
    };
    const Case cases[] = {
        {4, 9, 2, 4, 4, 2},         // more hunger than dice: every die a hunger die
        {-3, 1, 1, 0, 0, 1},        // no dice
        {5, -2, 3, 5, 0, 3},        // no hunger
        {5, 2, 0, 5, 2, std::nullopt},   // difficulty 0 is none
        {5, 2, -4, 5, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        const V5Odds got = V5OddsCalculator::Exact(c.pool, c.hunger, c.difficulty);
        const V5Odds same = V5OddsCalculator::Exact(c.samePool, c.sameHunger, c.sameDifficulty);
        const std::string what = Describe(c.pool, c.hunger, c.difficulty);
        EXPECT_DOUBLE_EQ(got.win, same.win) << what;
        EXPECT_DOUBLE_EQ(got.expectedSuccesses, same.expectedSuccesses) << what;
        EXPECT_DOUBLE_EQ(got.messy, same.messy) << what;
        EXPECT_DOUBLE_EQ(got.hungerOne, same.hungerOne) << what;
    }
    // With no dice there are no successes, so difficulty 1 cannot be met and the total failure is
    // certain.
    const V5Odds empty = V5OddsCalculator::Exact(0, 0, 1);
    EXPECT_EQ(empty.win, 0.0);
    EXPECT_EQ(empty.totalFailure, 1.0);
}

// Large pools against a seeded simulation: each chance within 5 standard errors of the
// sampled share (plus five rolls' worth, for the rarest events), the expected successes
// within 5 standard errors of the sampled mean. NOCTAVIS_ODDS_SIMULATION_ROLLS sets the
// rolls per pool (default 500000, about a second under the sanitizers).
TEST(V5OddsCalculator, AgreesWithASeededSimulationOfLargePools) {
    const char* given = std::getenv("NOCTAVIS_ODDS_SIMULATION_ROLLS");
    // Text that is not a number reads as 0 and is raised to the minimum of 1,000 rolls.
    const long rolls = given ? std::max(1000L, std::atol(given)) : 500000L;
    struct Pool {
        int32_t dice, hunger;
    };
    // The fixed seed makes a run repeatable. One generator serves all pools in turn, so changing
    // their order or the number of rolls changes the samples of the later ones.
    std::mt19937_64 generator(2026);
    std::uniform_int_distribution<int32_t> face(0, 9);
    for (const Pool pool : {Pool{10, 3}, Pool{20, 5}, Pool{30, 4}}) {
        const auto difficulties = Difficulties();
        std::vector<Tally> sampled(difficulties.size());
        double sumSquares = 0;
        std::vector<V5Die> dice(static_cast<std::size_t>(pool.dice));
        for (long roll = 0; roll < rolls; ++roll) {
            for (std::size_t i = 0; i < dice.size(); ++i)
                dice[i] = {static_cast<int32_t>(i) < pool.hunger, face(generator)};
            const V5RollCounts counts = V5RollCounts::Of(dice);
            // Kept for the variance below. The cast comes first so that the product is computed in
            // double.
            sumSquares += static_cast<double>(counts.successes) * counts.successes;
            // One roll is judged against every difficulty, which saves rolling again for each.
            for (std::size_t d = 0; d < difficulties.size(); ++d) sampled[d].Add(counts, difficulties[d], 1.0);
        }
        // For a share of 0.5 over 500,000 rolls this allows about 0.0035. At a share of 0 the root
        // vanishes and only 5 / 500,000 = 0.00001 remains. The clamp keeps a share rounded just
        // past 1 from giving the root a negative number.
        const auto bound = [&](double p) {
            return 5.0 * std::sqrt(std::clamp(p * (1.0 - p), 0.0, 1.0) / rolls) + 5.0 / rolls;
        };
        for (std::size_t d = 0; d < difficulties.size(); ++d) {
            sampled[d] = sampled[d].Scaled(1.0 / rolls);
            const V5Odds odds = V5OddsCalculator::Exact(pool.dice, pool.hunger, difficulties[d]);
            const std::string what = Describe(pool.dice, pool.hunger, difficulties[d]);
            ExpectOdds(odds, sampled[d], bound, what);
            const double mean = sampled[d].successes;
            // The standard deviation, as the mean of the squares less the square of the mean.
            // Rounding could push that difference just below zero, hence the max.
            const double spread = std::sqrt(std::max(0.0, sumSquares / rolls - mean * mean));
            EXPECT_NEAR(odds.expectedSuccesses, mean, 5.0 * spread / std::sqrt(static_cast<double>(rolls))) << what;
        }
    }
}

TEST(V5OddsCalculator, PercentagesAreWholeWithBoundsAtTheEnds) {
    // Ordinary chances round to the nearest whole, with 0.005 already giving 1%. Below that a real
    // chance shows as <1%, and near certainty as >99%, so neither passes for impossible or
    // certain. A distance of 1e-15 from either end counts as rounding noise and shows the end
    // itself, and a negative chance shows 0%.
    const std::pair<double, const char*> whole[] = {
        {0.0, "0%"},     {1e-15, "0%"},   {0.001, "<1%"}, {0.0049, "<1%"}, {0.005, "1%"},   {0.3752, "38%"},
        {0.994, "99%"},  {0.996, ">99%"}, {0.99999, ">99%"}, {1.0, "100%"}, {1.0 - 1e-15, "100%"}, {-0.1, "0%"},
    };
    for (const auto& [chance, text] : whole) EXPECT_EQ(V5OddsCalculator::WholePercent(chance), text) << chance;
    // The two-decimal form has no such bounds: 0.37524 is simply rounded to 37.52%, and the ends
    // keep their decimals.
    EXPECT_EQ(V5OddsCalculator::TwoDecimalPercent(0.37524), "37.52%");
    EXPECT_EQ(V5OddsCalculator::TwoDecimalPercent(1.0), "100.00%");
    EXPECT_EQ(V5OddsCalculator::TwoDecimalPercent(0.0), "0.00%");
}
