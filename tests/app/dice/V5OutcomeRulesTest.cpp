#include "app/dice/V5OutcomeRules.h"
#include "app/texts/SOUITextLocalizeStringCollection.h"

#include "tests/app/dice/V5PoolText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace NoctavisTools;
using namespace NoctavisTools::Testing;

namespace {

using Parts = std::vector<V5ReadingPart>;

struct Case {
    const char* faces;
    std::optional<int32_t> difficulty;
    bool win;
    int32_t margin;
    bool critical, messy, bestial, total, hungerOne;
    Parts parts;
};

std::string Describe(const Case& c) {
    return std::string(c.faces) + " against " + (c.difficulty ? std::to_string(*c.difficulty) : "no difficulty");
}

}  // namespace

TEST(V5OutcomeRules, ReadsWinMarginCriticalsAndFailuresByTheDifficulty) {
    const std::optional<int32_t> none;
    const Case cases[] = {
        // faces, difficulty, win, margin, critical, messy, bestial, total, hunger 1, reading
        {"N6 N7 N3", 2, true, 0, false, false, false, false, false, {{"rollSuccesses", 2}, {"rollWin", 0}}},
        {"N10 N10 N2", 4, true, 0, true, false, false, false, false, {{"rollSuccesses", 4}, {"rollWin", 0}, {"rollCriticalWin"}}},
        // A pair of tens that still falls short is no critical win.
        {"N10 N10 N2", 5, false, -1, false, false, false, false, false, {{"rollSuccesses", 4}, {"rollFailure", 1}}},
        {"H10 N10 N6", 3, true, 2, true, true, false, false, false, {{"rollSuccesses", 5}, {"rollWin", 2}, {"rollMessyCritical"}}},
        {"H10 N10 N6", 6, false, -1, false, false, false, false, false, {{"rollSuccesses", 5}, {"rollFailure", 1}}},
        // A single ten is a success, not a critical.
        {"H10 N2", 1, true, 0, false, false, false, false, false, {{"rollSuccess", 1}, {"rollWin", 0}}},
        {"H1 N7 N8", 3, false, -1, false, false, true, false, true, {{"rollSuccesses", 2}, {"rollFailure", 1}, {"rollBestialFailure"}}},
        // A hunger 1 on a win changes nothing.
        {"H1 N7 N8", 2, true, 0, false, false, false, false, true, {{"rollSuccesses", 2}, {"rollWin", 0}}},
        {"H1 N2 N3", 1, false, -1, false, false, true, true, true, {{"rollTotalFailure"}, {"rollBestialFailure"}}},
        {"N2", 4, false, -4, false, false, false, true, false, {{"rollTotalFailure"}}},
        // Without a difficulty: the total, the pair, and a hunger 1 named for what it is.
        {"N10 N10 N7 H1", none, false, 0, true, false, false, false, true, {{"rollSuccesses", 5}, {"rollCritical"}, {"rollHungerOne"}}},
        {"H1 N7 N8", none, false, 0, false, false, false, false, true, {{"rollSuccesses", 2}, {"rollHungerOne"}}},
        {"H10 H10", none, false, 0, true, true, false, false, false, {{"rollSuccesses", 4}, {"rollMessyCritical"}}},
        // The hunger ten takes a normal ten first: messy, and the third ten stays alone.
        {"H10 N10 N10", none, false, 0, true, true, false, false, false, {{"rollSuccesses", 5}, {"rollMessyCritical"}}},
        {"N6", none, false, 0, false, false, false, false, false, {{"rollSuccess", 1}}},
        {"H1 N2 N3", none, false, 0, false, false, false, true, true, {{"rollNoSuccess", 0}, {"rollHungerOne"}}},
        {"", none, false, 0, false, false, false, true, false, {{"rollNoSuccess", 0}}},
        // A difficulty below 1 is none.
        {"N6 N6", 0, false, 0, false, false, false, false, false, {{"rollSuccesses", 2}}},
    };
    for (const Case& c : cases) {
        const auto dice = DiceOf(c.faces);
        const V5Outcome outcome = V5OutcomeRules::Read(AnalysedPool(dice).Counts(dice), c.difficulty);
        EXPECT_EQ(outcome.difficulty.has_value(), c.difficulty.value_or(0) >= 1) << Describe(c);
        EXPECT_EQ(outcome.win, c.win) << Describe(c);
        EXPECT_EQ(outcome.margin, c.margin) << Describe(c);
        EXPECT_EQ(outcome.critical, c.critical) << Describe(c);
        EXPECT_EQ(outcome.messyCritical, c.messy) << Describe(c);
        EXPECT_EQ(outcome.bestialFailure, c.bestial) << Describe(c);
        EXPECT_EQ(outcome.totalFailure, c.total) << Describe(c);
        EXPECT_EQ(outcome.hungerOne, c.hungerOne) << Describe(c);
        EXPECT_EQ(V5OutcomeRules::ReadingParts(outcome), c.parts) << Describe(c);
    }
}

// Counting dice directly must give what the analyser's reading gives, or the odds and
// the advisor would judge other rolls than the screen shows.
TEST(V5OutcomeRules, CountsOfDiceAgreeWithTheAnalysersReading) {
    std::mt19937 generator(12);
    std::uniform_int_distribution<int32_t> value(0, 9), size(0, 12), coin(0, 3);
    for (int round = 0; round < 3000; ++round) {
        std::vector<V5Die> dice(static_cast<std::size_t>(size(generator)));
        // Tens often, so that every way of pairing them comes up.
        for (V5Die& die : dice) die = {coin(generator) == 0, coin(generator) == 0 ? 9 : value(generator)};
        const V5RollCounts counts = V5RollCounts::Of(dice);
        ASSERT_EQ(counts, AnalysedPool(dice).Counts(dice)) << "round " << round;

        int32_t plain = 0, tens = 0;
        bool hungerTen = false, hungerOne = false;
        for (const V5Die& die : dice) {
            tens += die.IsTen();
            plain += die.IsSuccess() && !die.IsTen();
            hungerTen = hungerTen || (die.hunger && die.IsTen());
            hungerOne = hungerOne || die.IsHungerOne();
        }
        // The summary the odds work with reads the same outcome.
        const V5RollCounts summary = V5RollCounts::Of(plain, tens, hungerTen, hungerOne);
        EXPECT_EQ(summary.successes, counts.successes);
        EXPECT_EQ(summary.pairsOfTens, counts.pairsOfTens);
        EXPECT_EQ(summary.messyPairs > 0, counts.messyPairs > 0);
        EXPECT_EQ(summary.hungerOnes > 0, counts.hungerOnes > 0);
    }
}

TEST(V5OutcomeRules, EveryReadingKeyIsAnInterfaceText) {
    const auto names = SOUITextLocalizeStringCollection::EntryNames();
    for (const std::string_view key : V5OutcomeRules::ReadingKeys())
        EXPECT_NE(std::find(names.begin(), names.end(), key), names.end()) << key;
    // And every part a reading gives is one of them.
    const auto keys = V5OutcomeRules::ReadingKeys();
    for (const char* faces : {"N10 N10 H1", "H10 N10", "H1 N2", "N6", "N2", "N6 N7 N8 N9"})
        for (const auto& difficulty : Difficulties()) {
            const auto dice = DiceOf(faces);
            for (const auto& part : V5OutcomeRules::ReadingParts(V5OutcomeRules::Read(V5RollCounts::Of(dice), difficulty)))
                EXPECT_NE(std::find(keys.begin(), keys.end(), part.key), keys.end()) << part.key;
        }
}
