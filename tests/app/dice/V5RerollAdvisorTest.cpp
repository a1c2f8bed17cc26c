#include "app/dice/V5RerollAdvisor.h"

#include "tests/app/dice/V5PoolText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace NoctavisTools;
using namespace NoctavisTools::Testing;

namespace {

using Positions = std::vector<int32_t>;

std::string Label(const char* faces, std::optional<int32_t> difficulty) {
    std::string label = faces;
    label += difficulty ? ", difficulty " : ", no difficulty";
    if (difficulty) label += std::to_string(*difficulty);
    return label;
}

struct Outcome {
    V5RollCounts counts;
    double chance;
};

// Every outcome of rerolling `positions`, face by face (10^k of them), read by the analyser.
std::vector<Outcome> EveryFace(std::span<const V5Die> dice, const Positions& positions) {
    const AnalysedPool analysed(dice);
    std::vector<V5Die> rolled(dice.begin(), dice.end());
    std::vector<Outcome> outcomes;
    const double chance = std::pow(0.1, static_cast<double>(positions.size()));
    const std::function<void(std::size_t)> walk = [&](std::size_t i) {
        if (i == positions.size()) return outcomes.push_back({analysed.Counts(rolled), chance});
        for (int32_t v = 0; v < 10; ++v) {
            rolled[static_cast<std::size_t>(positions[i])].value = v;
            walk(i + 1);
        }
    };
    walk(0);
    return outcomes;
}

V5RerollOdds OddsOf(const std::vector<Outcome>& outcomes, std::optional<int32_t> difficulty) {
    V5RerollOdds odds;
    for (const Outcome& outcome : outcomes) {
        const Events events = EventsOf(outcome.counts, difficulty);
        odds.win += events.win * outcome.chance;
        odds.expectedSuccesses += outcome.counts.successes * outcome.chance;
        odds.messy += events.messy * outcome.chance;
    }
    return odds;
}

void ExpectSame(const V5RerollOdds& got, const V5RerollOdds& want, const std::string& what) {
    EXPECT_NEAR(got.win, want.win, 1e-12) << what;
    EXPECT_NEAR(got.expectedSuccesses, want.expectedSuccesses, 1e-12) << what;
    EXPECT_NEAR(got.messy, want.messy, 1e-12) << what;
}

// Every selection of up to three normal dice, by size and then in order.
std::vector<Positions> EverySelection(std::span<const V5Die> dice) {
    std::vector<Positions> all{{}};
    for (std::size_t size = 1; size <= 3; ++size) {
        const std::function<void(std::size_t, Positions&)> extend = [&](std::size_t from, Positions& chosen) {
            if (chosen.size() == size) return all.push_back(chosen);
            for (std::size_t i = from; i < dice.size(); ++i)
                if (!dice[i].hunger) {
                    chosen.push_back(static_cast<int32_t>(i));
                    extend(i + 1, chosen);
                    chosen.pop_back();
                }
        };
        Positions chosen;
        extend(0, chosen);
    }
    return all;
}

}  // namespace

TEST(V5RerollAdvisor, OddsAfterARerollMatchEveryFaceOfTheRerolledDice) {
    for (const char* faces : {"H10 N10 N1 N1 N1", "H1 H6 N10 N3 N7 N2", "N10 N9 N4 N5 H10 H10"}) {
        const auto dice = DiceOf(faces);
        for (const Positions& positions : EverySelection(dice)) {
            const auto outcomes = EveryFace(dice, positions);
            for (const auto& difficulty : Difficulties()) {
                std::string what = Label(faces, difficulty) + ":";
                for (int32_t p : positions) what.append(" ").append(std::to_string(p));
                ExpectSame(V5RerollAdvisor::OddsAfterReroll(dice, positions, difficulty), OddsOf(outcomes, difficulty),
                           what);
            }
        }
    }
}

TEST(V5RerollAdvisor, LeavesOutWhatWillpowerCannotReroll) {
    const auto dice = DiceOf("H1 N2 N3 N4 N5");
    const Positions allowed{1, 2, 3};
    const V5RerollOdds want = V5RerollAdvisor::OddsAfterReroll(dice, allowed, 2);
    // A hunger die, a position past the pool, a repeat, and a fourth die.
    for (const Positions& given : {Positions{0, 1, 2, 3}, Positions{1, 9, 2, -1, 3}, Positions{1, 1, 2, 3},
                                   Positions{1, 2, 3, 4}})
        ExpectSame(V5RerollAdvisor::OddsAfterReroll(dice, given, 2), want, "");
    // No die rerolled: the roll as it stands.
    const V5RerollOdds standing = V5RerollAdvisor::OddsAfterReroll(dice, {}, 1);
    EXPECT_EQ(standing.win, 0.0);
    EXPECT_EQ(standing.expectedSuccesses, 0.0);
}

TEST(V5RerollAdvisor, PicksTheDiceThatBestServeTheDifficulty) {
    struct Case {
        const char* faces;
        std::optional<int32_t> difficulty;
        Positions pick;
        std::optional<double> win;
    };
    const Case cases[] = {
        // Four successes against 6: the three failures, never the ten that holds the pair.
        {"H10 N10 N1 N1 N1", 6, {2, 3, 4}, std::nullopt},
        // Already won for sure: the ten that would pair with the hunger ten goes, the
        // win stays certain and the messy critical becomes a one-in-ten chance.
        {"H10 N10 N6 N6 N1", 2, {1}, 1.0},
        // Won for sure and nothing messy to avoid: no reroll does better.
        {"N6 N7 N8 N2", 3, {}, 1.0},
        // Without a difficulty, the most successes: the two failures, not the success
        // and not the hunger die.
        {"N1 N2 N6 N10 H3", std::nullopt, {0, 1}, 1.0},
        // Hunger dice only: nothing to pick.
        {"H1 H2 H3", 2, {}, 0.0},
    };
    for (const Case& c : cases) {
        const auto dice = DiceOf(c.faces);
        const V5RerollPick pick = V5RerollAdvisor::BestPick(dice, c.difficulty);
        EXPECT_EQ(pick.positions, c.pick) << c.faces;
        ExpectSame(pick.odds, V5RerollAdvisor::OddsAfterReroll(dice, pick.positions, c.difficulty), c.faces);
        if (c.win) {
            EXPECT_DOUBLE_EQ(pick.odds.win, *c.win) << c.faces;
        }
    }
    const auto messy = DiceOf("H10 N10 N6 N6 N1");
    EXPECT_NEAR(V5RerollAdvisor::BestPick(messy, 2).odds.messy, 0.1, 1e-12);
}

// The pick is the best of every selection by the stated order: the chance to win (or the
// expected successes), then the lower messy chance, then fewer dice, then earlier ones.
TEST(V5RerollAdvisor, BestPickIsTheFirstBestOfEverySelection) {
    for (const char* faces : {"H10 N10 N1 N1 N1 N7", "H1 H10 N10 N3 N7 N2 N9", "N10 N9 N4 N5 H10 H10 N1"}) {
        const auto dice = DiceOf(faces);
        std::vector<std::pair<Positions, std::vector<Outcome>>> selections;
        for (const Positions& positions : EverySelection(dice)) selections.emplace_back(positions, EveryFace(dice, positions));
        for (const auto& difficulty : Difficulties()) {
            Positions best;
            V5RerollOdds bestOdds = OddsOf(selections.front().second, difficulty);
            for (const auto& [positions, outcomes] : selections) {
                const V5RerollOdds odds = OddsOf(outcomes, difficulty);
                const double gain = difficulty ? odds.win - bestOdds.win : odds.expectedSuccesses - bestOdds.expectedSuccesses;
                if (gain > 1e-9 || (gain > -1e-9 && odds.messy < bestOdds.messy - 1e-9)) best = positions, bestOdds = odds;
            }
            EXPECT_EQ(V5RerollAdvisor::BestPick(dice, difficulty).positions, best) << Label(faces, difficulty);
        }
    }
}
