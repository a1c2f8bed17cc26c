/*
 * Checks how dice turn random draws into values: a draw picks an index into the die's table, and
 * the entry there is the result. A scripted source replaces the generator, giving fixed indexes
 * and recording the range asked for, so the tests see both the result and the request. Collections
 * of several kinds go through the same check, and a die that can't be rolled must not stop the
 * others. The last test uses the default generator and looks at the spread of its results.
 */
#include "app/dice/DiceExtensions.h"
#include "app/dice/DiceTool.h"
#include "app/dice/Simple2DV5NormalDice.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ranges>
#include <utility>
#include <vector>

using namespace NoctavisTools;

namespace {

// Keeps a view of the table, not a copy, so the table must outlive the die.
class TableDice : public IDice {
public:
    explicit TableDice(std::span<const int32_t> values) : _values(values) {}
    std::span<const int32_t> GetPossibleValues() const override { return _values; }

private:
    std::span<const int32_t> _values;
};

// Answers each draw with the next index of a script and records the ranges asked for.
struct ScriptedSource {
    explicit ScriptedSource(std::vector<int> script) : indexes(std::move(script)) {}

    std::vector<int> indexes;
    std::vector<std::pair<int, int>> ranges;
    std::size_t next = 0;

    // The installed closure points back to this object, which must therefore stay in place and
    // outlive the returned guard. Declaring the script before the guard ensures this, as locals
    // are destroyed in reverse order.
    Engine::ScopedRandomSource Install() {
        return Engine::ScopedRandomSource([this](int min, int max) {
            ranges.emplace_back(min, max);
            // The script starts over at its end, so a single index can serve any number of draws,
            // but it must hold at least one.
            return indexes[next++ % indexes.size()];
        });
    }
};

}  // namespace

TEST(DiceExtensions, RollDiceDrawsAnIndexOverTheWholeTable) {
    const TableDice d100(DiceTool::D100_BY10);
    ScriptedSource script({9, 0, 4});
    auto installed = script.Install();
    EXPECT_EQ(DiceExtensions::RollDice(d100), 100);
    EXPECT_EQ(DiceExtensions::RollDice(d100), 10);
    EXPECT_EQ(DiceExtensions::RollDice(d100), 50);
    // The upper bound is exclusive: ten entries are asked for as 0 to 10, and index 9 gives the
    // last value, 100.
    const std::vector<std::pair<int, int>> expected(3, {0, 10});
    EXPECT_EQ(script.ranges, expected);
}

TEST(DiceExtensions, RollDicesRollsEachDieOnceInOrderForSizedAndUnsizedCollections) {
    const TableDice d6(DiceTool::D6), d20(DiceTool::D20_ZERO), d2(DiceTool::D2);
    const std::vector<const IDice*> pointers{&d6, &d20, &d2};
    const auto everyDie = [](const IDice*) { return true; };
    const std::vector<int32_t> expected{2, 5, 1};  // D6[1], D20_ZERO[5], D2[0]

    // Every kind of collection gets a new script, so the draws start at the first index and the
    // recorded ranges belong to that kind alone.
    const auto check = [&](auto&& dices, const char* kind) {
        ScriptedSource script({1, 5, 0});
        auto installed = script.Install();
        EXPECT_EQ(DiceExtensions::RollDices(dices), expected) << kind;
        const std::vector<std::pair<int, int>> ranges{{0, 6}, {0, 20}, {0, 2}};
        EXPECT_EQ(script.ranges, ranges) << kind;
    };
    check(pointers, "vector of pointers");
    check(std::array<const IDice*, 3>{&d6, &d20, &d2}, "array of pointers");
    // A filtered view can't tell its size in advance, so the results must be gathered without
    // relying on it. The filter lets every die through, which keeps the expected values the same.
    check(pointers | std::views::filter(everyDie), "unsized view");

    std::vector<std::unique_ptr<IDice>> owned;
    owned.push_back(std::make_unique<TableDice>(DiceTool::D6));
    owned.push_back(std::make_unique<TableDice>(DiceTool::D20_ZERO));
    owned.push_back(std::make_unique<TableDice>(DiceTool::D2));
    check(owned, "owning pointers");
}

TEST(DiceExtensions, DieWithoutValuesOrMissingDieLogsAndGivesZeroWhileTheOthersRoll) {
    Engine::LogCapture log;
    const TableDice empty{std::span<const int32_t>{}}, d10(DiceTool::D10);
    ScriptedSource script({3});
    auto installed = script.Install();
    // Both real dice draw index 3, which is 4 on a D10. The null and the empty die each give 0 in
    // their own place, so results still line up with the dice.
    const std::vector<const IDice*> dices{&d10, nullptr, &empty, &d10};
    EXPECT_EQ(DiceExtensions::RollDices(dices), (std::vector<int32_t>{4, 0, 0, 4}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "DiceExtensions.RollDices"));
    // The space and colon after the name keep this search from matching the RollDices message
    // checked above.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "DiceExtensions.RollDice :"));
}

TEST(DiceExtensions, DefaultGeneratorGivesEveryV5ValueAboutATenthOfTheTime) {
    const Simple2DV5NormalDice dice;
    std::array<int, 10> counts{};
    constexpr int ROLLS = 20000;
    for (int i = 0; i < ROLLS; ++i) {
        const int32_t value = DiceExtensions::RollDice(dice);
        // These are assertions that end the test, because the value is used as an index into the
        // ten counters right after.
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 9);
        ++counts[static_cast<std::size_t>(value)];
    }
    // About 7 standard deviations either side of 2000.
    for (std::size_t v = 0; v < counts.size(); ++v) {
        EXPECT_GT(counts[v], 1700) << "value " << v;
        EXPECT_LT(counts[v], 2300) << "value " << v;
    }
}
