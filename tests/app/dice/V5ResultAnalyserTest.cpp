/*
 * Checks how a V5 dice pool is read into bestial, critical and success counts, and which dice are
 * offered for a willpower reroll. Pools are written as short texts of printed faces, turned into
 * real dice objects plus a parallel list of values, and passed to the analyser; the die pointers
 * it returns are mapped back to positions so they can be compared as plain numbers. Hand-written
 * tables fix single readings, while a brute-force pairing loop and random pools check the general
 * rules. The last tests build a result directly from counts and pass in calls the analyser must
 * refuse with one logged error.
 */
#include "app/dice/DiceTool.h"
#include "app/dice/Simple2DV5HungerDice.h"
#include "app/dice/Simple2DV5NormalDice.h"
#include "app/dice/V5ResultAnalyser.h"
#include "engine/services/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace NoctavisTools;
using S = V5WillPowerStrategy;

namespace {

// A pool written as printed faces, e.g. "H10 N3": H for a hunger die, N for a normal one.
struct Pool {
    // Owns the dice that the raw pointers in the next list refer to. The pool must outlive any use
    // of the dice named in a reading taken from it.
    std::vector<std::unique_ptr<Simple2DV5Dice>> owned;
    // Runs parallel to the values: entry i of both lists describes the same die, in the order it
    // was written.
    std::vector<IDice*> dice;
    std::vector<int32_t> values;

    // Splits the text on white space, so an empty text gives an empty pool. A word starting with H
    // makes a hunger die and any other first letter makes a normal one.
    explicit Pool(const std::string& faces) {
        std::istringstream in(faces);
        std::string word;
        while (in >> word) {
            if (word[0] == 'H') owned.push_back(std::make_unique<Simple2DV5HungerDice>());
            else owned.push_back(std::make_unique<Simple2DV5NormalDice>());
            dice.push_back(owned.back().get());
            // Stored values are one below the printed face: "N10" becomes 9 and "H1" becomes 0.
            // Nothing is clamped, so "H0" gives -1 and "N11" gives 10, which one of the table's
            // pools relies on.
            values.push_back(std::stoi(word.substr(1)) - 1);
        }
    }

    // Compares addresses, not faces, so two dice showing the same number stay distinct. A die from
    // outside the pool gives -1, which no expected position in the tables equals.
    int PositionOf(const IDice* die) const {
        const auto found = std::find(dice.begin(), dice.end(), die);
        return found == dice.end() ? -1 : static_cast<int>(found - dice.begin());
    }

    V5DiceResultData Read() const { return ReadValues(values); }

    // Takes values other than the pool's own, so a test can pass a list of another length. The
    // reading is copied out because the result object ends with this call. A result of the wrong
    // type records a failure and yields an all-zero reading, so the caller can carry on.
    V5DiceResultData ReadValues(const std::vector<int32_t>& given) const {
        const auto result = V5ResultAnalyser().CheckResult(dice, given);
        const auto* reading = dynamic_cast<const V5DiceResultData*>(result.get());
        EXPECT_NE(reading, nullptr);
        return reading ? *reading : V5DiceResultData({}, 0, 0, 0, 0, 0, 0, 0);
    }

    // Each offered strategy with the positions of its dice.
    std::vector<std::pair<S, std::vector<int>>> Offers(const V5DiceResultData& reading) const {
        // Keeps both the order of the strategies and the order of the dice inside each one, so
        // comparing with an expected list checks the order as well as the content.
        std::vector<std::pair<S, std::vector<int>>> offers;
        for (const auto& data : reading.v5WillPowerAvalablesStrategies) {
            std::vector<int> positions;
            for (const auto* die : data.dicesToRool) positions.push_back(PositionOf(die));
            offers.emplace_back(data.v5WillPowerStrategy, positions);
        }
        return offers;
    }
};

using Offers = std::vector<std::pair<S, std::vector<int>>>;

}  // namespace

TEST(V5ResultAnalyser, MatchMessyAndCritPairsHungerTensFirstWithNormalTens) {
    struct Case {
        int32_t messy, crit, pairs, critLeft;
    };
    // Each row gives hunger 10s, normal 10s, expected pairs and normal 10s left over. With {3, 1,
    // 2, 0}, one hunger 10 takes the only normal 10 and the other two pair together, making 2
    // pairs with nothing left.
    const Case cases[] = {
        {1, 0, 0, 0}, {2, 0, 1, 0}, {3, 0, 1, 0}, {1, 2, 1, 1}, {3, 1, 2, 0},
        {0, 5, 0, 5}, {0, 0, 0, 0}, {4, 1, 2, 0}, {2, 5, 2, 3},
    };
    for (const auto& c : cases) {
        const auto [pairs, critLeft] = V5ResultAnalyser::MatchMessyAndCrit(c.messy, c.crit);
        EXPECT_EQ(pairs, c.pairs) << c.messy << " hunger 10s, " << c.crit << " normal 10s";
        EXPECT_EQ(critLeft, c.critLeft) << c.messy << " hunger 10s, " << c.crit << " normal 10s";
    }
}

// Recomputes the pairing by the slow, obvious route for all 100 combinations of 0 to 9 hunger and
// normal 10s, and expects the same two numbers.
TEST(V5ResultAnalyser, MatchMessyAndCritAgreesWithPairingOneAtATime) {
    for (int32_t messy = 0; messy <= 9; ++messy) {
        for (int32_t crit = 0; crit <= 9; ++crit) {
            int32_t hungerLeft = messy, critLeft = crit, pairs = 0;
            while (hungerLeft > 0) {
                // Mixed pairs must be tried before pairs of hunger 10s. For 2 hunger and 1 normal,
                // this order gives 1 pair and no normal 10 left, while the reverse would also give
                // 1 pair but leave the normal 10 over.
                if (critLeft > 0) --hungerLeft, --critLeft, ++pairs;
                else if (hungerLeft >= 2) hungerLeft -= 2, ++pairs;
                else break;
            }
            const auto match = V5ResultAnalyser::MatchMessyAndCrit(messy, crit);
            EXPECT_EQ(match.nbMessyResult, pairs) << messy << ", " << crit;
            EXPECT_EQ(match.nbCritResult, critLeft) << messy << ", " << crit;
        }
    }
}

TEST(V5ResultAnalyser, ReadsPoolsAndOffersTheStrategiesWorthIt) {
    struct Case {
        const char* faces;
        // Compared element by element, so a right set of dice in the wrong order fails. "N11 H0
        // N0" expects {2, 0} for SeekCritical: the failure at position 2 comes before the success
        // at position 0.
        Offers offers;  // strategy and dice positions, in the order offered
        // The crit column counts single normal 10s left after the hunger 10s took theirs, not
        // pairs. For "H10 N10 N10 N10", one normal 10 joins the hunger 10, so messyCrit is 1 and
        // crit is 2; the total is 4 successes plus 2 for each of two pairs, which makes 8.
        int32_t bestial, messyCrit, crit, totalSucess;
    };
    const Case cases[] = {
        {"H1 N10 N10 N4", {{S::MaximiseSucess, {3}}}, 1, 0, 2, 4},
        {"H10 H7 N10 N3 N8",
         {{S::MaximiseSucess, {3}}, {S::SeekCritical, {3, 4}}, {S::AvoidMessy, {2}}}, 0, 1, 0, 6},
        {"H10 H10 N10 N2", {{S::MaximiseSucess, {3}}, {S::SeekCritical, {3}}}, 0, 1, 0, 5},
        {"N10 N10 N10 N10", {}, 0, 0, 4, 8},
        {"N1 N2 N3 N4 N5", {{S::MaximiseSucess, {0, 1, 2}}, {S::SeekCritical, {0, 1, 2}}}, 0, 0, 0, 0},
        {"", {}, 0, 0, 0, 0},
        // Hunger dice only: nothing can be rerolled.
        {"H1 H5 H7 H10 H10", {}, 1, 1, 0, 5},
        {"H1 H1 H2", {}, 2, 0, 0, 0},
        // SeekCritical takes failures first, then successes, three at most.
        {"N3 N7", {{S::MaximiseSucess, {0}}, {S::SeekCritical, {0, 1}}}, 0, 0, 0, 1},
        {"N2 N7 N8 N9", {{S::MaximiseSucess, {0}}, {S::SeekCritical, {0, 1, 2}}}, 0, 0, 0, 3},
        {"N7 N1 N2 N3 N4", {{S::MaximiseSucess, {1, 2, 3}}, {S::SeekCritical, {1, 2, 3}}}, 0, 0, 0, 1},
        // A single non-10 is worth rerolling only when one 10 waits for a partner.
        {"N4", {{S::MaximiseSucess, {0}}}, 0, 0, 0, 0},
        {"N4 N10", {{S::MaximiseSucess, {0}}, {S::SeekCritical, {0}}}, 0, 0, 1, 1},
        {"H10 N4", {{S::MaximiseSucess, {1}}, {S::SeekCritical, {1}}}, 0, 0, 0, 1},
        {"N7", {}, 0, 0, 0, 1},
        {"N7 N10", {{S::SeekCritical, {0}}}, 0, 0, 1, 2},
        {"N7 N10 N10", {}, 0, 0, 2, 5},
        // AvoidMessy: 1 to 3 normal 10s that would turn hunger 10s into messy pairs.
        {"H10 N10 N10 N10", {{S::AvoidMessy, {1, 2, 3}}}, 0, 1, 2, 8},
        {"H10 N10 N10 N10 N10", {}, 0, 1, 3, 9},
        {"H10 H10 N10 N10", {{S::AvoidMessy, {2, 3}}}, 0, 2, 0, 8},
        {"H10 H10 H10 N10", {{S::AvoidMessy, {3}}}, 0, 2, 0, 8},
        {"H10 H10 H10 N10 N10 N10 N10", {}, 0, 3, 1, 13},
        // Dice out of the usual order: positions stay in pool order, hunger dice never listed.
        {"N2 H1 N7 H3", {{S::MaximiseSucess, {0}}, {S::SeekCritical, {0, 2}}}, 1, 0, 0, 1},
        // Values outside 0 to 9 (faces 0 and 11) are read by the ordered tests.
        {"N11 H0 N0", {{S::MaximiseSucess, {2}}, {S::SeekCritical, {2, 0}}}, 1, 0, 0, 1},
    };
    for (const auto& c : cases) {
        // Must stay alive until the offers have been mapped, since they are found by comparing
        // with this pool's die addresses.
        const Pool pool(c.faces);
        const auto reading = pool.Read();
        EXPECT_EQ(pool.Offers(reading), c.offers) << c.faces;
        EXPECT_EQ(reading.nbBestial, c.bestial) << c.faces;
        EXPECT_EQ(reading.nbMessyCrit, c.messyCrit) << c.faces;
        EXPECT_EQ(reading.nbCrit, c.crit) << c.faces;
        EXPECT_EQ(reading.nbTotalSucess, c.totalSucess) << c.faces;
    }
}

TEST(V5ResultAnalyser, RandomPoolsKeepTheReadingRules) {
    // The fixed seed repeats the same pools from run to run with a given standard library, and
    // each failure prints the faces, which can then be copied into the table above.
    std::mt19937 generator(20240611);
    std::uniform_int_distribution<int> size(0, 20), value(0, 9);
    for (int round = 0; round < 2000; ++round) {
        const int nbDice = size(generator);
        // The upper bound is the pool size just drawn, so pools of hunger dice only, of normal
        // dice only and of no dice at all can occur.
        const int nbHunger = std::uniform_int_distribution<int>(0, nbDice)(generator);
        std::string faces;
        for (int i = 0; i < nbDice; ++i) {
            // Hunger dice are written first, so positions below nbHunger are hunger dice and the
            // rest are normal. The position check at the end of the round depends on this.
            faces.push_back(i < nbHunger ? 'H' : 'N');
            faces.append(std::to_string(value(generator) + 1)).push_back(' ');
        }
        const Pool pool(faces);
        const auto reading = pool.Read();

        // Every die showing 6 to 10 is a success; every pair of 10s adds two.
        int successes = 0, tens = 0;
        // Values are one below the faces, so 5 and up means a face of 6 or more, and 9 is a 10.
        // Three 10s and a 7 give 4 successes and 3 tens, and the whole division leaves one pair: 4
        // + 2 = 6.
        for (const int32_t v : pool.values) successes += v >= 5, tens += v == 9;
        EXPECT_EQ(reading.nbTotalSucess, successes + 2 * (tens / 2)) << faces;

        // Starts below the first strategy's number. Requiring a strict rise from there proves both
        // that strategies come in enum order and that none is offered twice.
        int previous = -1;
        for (const auto& [strategy, positions] : pool.Offers(reading)) {
            EXPECT_GT(static_cast<int>(strategy), previous) << faces;
            previous = static_cast<int>(strategy);
            EXPECT_GE(positions.size(), 1u) << faces;
            EXPECT_LE(positions.size(), 3u) << faces;
            // A set drops repeats, so equal sizes mean that no die is listed twice in one offer.
            EXPECT_EQ(std::set<int>(positions.begin(), positions.end()).size(), positions.size()) << faces;
            // This also catches a die that is not in the pool: its position is -1, which is below
            // any nbHunger.
            for (const int p : positions) EXPECT_GE(p, nbHunger) << faces << ": a hunger die or none listed";
        }
    }
}

TEST(V5ResultAnalyser, ResultDataCountsFromTheClassCounts) {
    std::vector<V5WillPowerStrategyData> strategies;
    Simple2DV5NormalDice die;
    // The strategy refers to a local die by address, so the test can check that the same pointer
    // comes through the result unchanged.
    strategies.emplace_back(S::SeekCritical, std::vector<Simple2DV5NormalDice*>{&die});
    // 2 bestial, 3 hunger 10s, 7 + 8 failures, 1 + 4 successes, 1 normal 10.
    const V5DiceResultData data(strategies, 2, 3, 7, 8, 1, 4, 1);
    ASSERT_EQ(data.v5WillPowerAvalablesStrategies.size(), 1u);
    EXPECT_EQ(data.v5WillPowerAvalablesStrategies[0].dicesToRool[0], &die);
    EXPECT_EQ(data.nbBestial, 2);
    EXPECT_EQ(data.nbMessyCrit, 2);
    EXPECT_EQ(data.nbCrit, 0);
    // Five successes below 10, four 10s, and two for each of two pairs, which is 13. The pairs are
    // one hunger 10 with the normal 10, then the two remaining hunger 10s together; this is also
    // why nbCrit is 0.
    EXPECT_EQ(data.nbTotalSucess, 5 + 4 + 2 * 2);
}

TEST(V5ResultAnalyser, BrokenCallsLogAnErrorAndGiveAnEmptyReading) {
    // A die type that fits the IDice interface but is neither of the V5 kinds, for the call that
    // mixes it with a real one.
    class OtherDice : public IDice {
    public:
        std::span<const int32_t> GetPossibleValues() const override { return DiceTool::D6; }
    };
    Pool pool("N1 N2 H10 N10");
    OtherDice other;
    struct Case {
        const char* name;
        std::vector<IDice*> dice;
        std::vector<int32_t> values;
    };
    // Each row breaks one thing only: the first has four dice and three values, while the other
    // two have matching lengths and a bad second die.
    const Case cases[] = {
        {"fewer values than dice", pool.dice, {0, 1, 9}},
        {"a die that is not a V5 die", {pool.dice[0], &other}, {0, 1}},
        {"a missing die", {pool.dice[0], nullptr}, {0, 1}},
    };
    for (const auto& c : cases) {
        // A fresh capture for each row keeps the count of one message from including those of
        // earlier rows.
        Engine::LogCapture log;
        const auto result = V5ResultAnalyser().CheckResult(c.dice, c.values);
        const auto* reading = dynamic_cast<const V5DiceResultData*>(result.get());
        // Has to be fatal, because the lines below dereference the pointer; a failure here ends
        // the test without trying the remaining rows.
        ASSERT_NE(reading, nullptr) << c.name;
        EXPECT_TRUE(reading->v5WillPowerAvalablesStrategies.empty()) << c.name;
        EXPECT_EQ(reading->nbBestial + reading->nbMessyCrit + reading->nbCrit + reading->nbTotalSucess, 0) << c.name;
        EXPECT_EQ(log.Count("V5ResultAnalyser.CheckResult", nullptr), 1u) << c.name;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "nothing read")) << c.name;
    }
    // More values than dice: the extra ones belong to no die and are ignored.
    Engine::LogCapture log;
    // The first four values match N1, N2, H10 and N10, giving one messy pair. The empty log shows
    // that a surplus of values, unlike a shortage, is not reported as an error.
    const auto reading = pool.ReadValues({0, 1, 9, 9, 9, 9});
    EXPECT_EQ(reading.nbMessyCrit, 1);
    EXPECT_TRUE(log.Lines().empty());
}
