/*
 * Checks the fixed die tables and the generators of DiceTool by comparing them, as vectors, with
 * sequences written out or computed here. Table rows give a first value, a count and a step, which
 * a small helper expands, while generator rows list their results by hand. The remaining tests
 * cover the V5 dice, which must share one table, and negative counts, which must log an error and
 * give an empty result.
 */
#include "app/dice/DiceTool.h"
#include "app/dice/Simple2DV5HungerDice.h"
#include "app/dice/Simple2DV5NormalDice.h"
#include "engine/services/Log.h"

#include <gtest/gtest.h>

#include <climits>
#include <span>
#include <vector>

using namespace NoctavisTools;

namespace {

// Adds i * steps to the first value, so (10, 10, 10) gives 10, 20 and so on up to 100. This is
// plain signed arithmetic: arguments must keep each value within int32_t. A count of 0 or less
// gives an empty vector.
std::vector<int32_t> Sequence(int32_t from, int32_t count, int32_t steps) {
    std::vector<int32_t> values;
    for (int32_t i = 0; i < count; ++i) values.push_back(from + i * steps);
    return values;
}

// std::span has no operator==, so the values are copied into a vector that EXPECT_EQ can compare
// and print.
std::vector<int32_t> ToVector(std::span<const int32_t> values) { return {values.begin(), values.end()}; }

}  // namespace

TEST(DiceTool, TablesHoldTheirValuesInAscendingOrder) {
    struct Case {
        const char* name;
        std::span<const int32_t> table;
        int32_t from, count, steps;
    };
    const Case cases[] = {
        {"D2", DiceTool::D2, 1, 2, 1},
        {"D2_ZERO", DiceTool::D2_ZERO, 0, 2, 1},
        {"D4", DiceTool::D4, 1, 4, 1},
        {"D4_ZERO", DiceTool::D4_ZERO, 0, 4, 1},
        {"D6", DiceTool::D6, 1, 6, 1},
        {"D6_ZERO", DiceTool::D6_ZERO, 0, 6, 1},
        {"D8", DiceTool::D8, 1, 8, 1},
        {"D8_ZERO", DiceTool::D8_ZERO, 0, 8, 1},
        {"D10", DiceTool::D10, 1, 10, 1},
        {"D10_ZERO", DiceTool::D10_ZERO, 0, 10, 1},
        {"D20", DiceTool::D20, 1, 20, 1},
        {"D20_ZERO", DiceTool::D20_ZERO, 0, 20, 1},
        {"D100_BY10", DiceTool::D100_BY10, 10, 10, 10},
        {"D100_BY10_ZERO", DiceTool::D100_BY10_ZERO, 0, 10, 10},
    };
    for (const auto& c : cases) EXPECT_EQ(ToVector(c.table), Sequence(c.from, c.count, c.steps)) << c.name;
}

TEST(DiceTool, V5DiceHandOutTheSharedTenSidedTable) {
    const Simple2DV5NormalDice normal;
    const Simple2DV5HungerDice hunger;
    // Comparing addresses, not contents: a die returning its own copy of 0 to 9 would fail here.
    EXPECT_EQ(normal.GetPossibleValues().data(), DiceTool::D10_ZERO.data());
    EXPECT_EQ(hunger.GetPossibleValues().data(), DiceTool::D10_ZERO.data());
    EXPECT_EQ(normal.GetPossibleValues().size(), 10u);
}

TEST(DiceTool, GeneratorsBuildTheAskedSequence) {
    struct Case {
        const char* name;
        std::vector<int32_t> got, expected;
    };
    const Case cases[] = {
        {"GetDice(4)", DiceTool::GetDice(4), {1, 2, 3, 4}},
        {"GetDiceFrom0(3)", DiceTool::GetDiceFrom0(3), {0, 1, 2}},
        {"GetDiceFrom0(0)", DiceTool::GetDiceFrom0(0), {}},
        {"GetDice(-2, 3)", DiceTool::GetDice(-2, 3), {-2, -1, 0}},
        {"GetDice(5, 3, 10)", DiceTool::GetDice(5, 3, 10), {5, 15, 25}},
        {"GetDice(10, 3, -5)", DiceTool::GetDice(10, 3, -5), {10, 5, 0}},
        {"GetDice(7, 1, 0)", DiceTool::GetDice(7, 1, 0), {7}},
        // Past the largest value the sequence wraps instead of overflowing.
        {"GetDice(INT_MAX, 2, 1)", DiceTool::GetDice(INT32_MAX, 2, 1), {INT32_MAX, INT32_MIN}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(DiceTool, NegativeCountLogsAnErrorAndGivesNoValue) {
    Engine::LogCapture log;
    EXPECT_TRUE(DiceTool::GetDice(-1).empty());
    EXPECT_TRUE(DiceTool::GetDice(3, -5, 2).empty());
    EXPECT_EQ(log.Count("DiceTool.GetDice"), 2u);
    // -5 is the count of the second call, so the error has to name the refused count, not the
    // first value 3 or the step 2.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "-5"));
}
