/*
 * Tests the weighted pick by replacing the random source with lambdas that return a chosen number,
 * so the item a draw should land on can be worked out by hand. The pick asks for a number in [0,
 * total weight) and takes the first item whose running sum is greater than it. A total of zero or
 * less, or an empty collection, gives null instead.
 */
#include "vyrspace/tools/ObjectWithWeight.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "engine/services/Log.h"
#include "engine/services/Random.h"

namespace {

using Weighted = VyrSpace::ObjectWithWeight<std::string>;

std::vector<Weighted> Items(const std::vector<int>& weights) {
    std::vector<Weighted> items;
    for (size_t i = 0; i < weights.size(); ++i) items.push_back({"item" + std::to_string(i), weights[i]});
    return items;
}

TEST(ObjectWithWeightTest, DrawsPickTheItemWhoseRunningSumExceedsThem) {
    struct Case {
        std::vector<int> weights;
        int draw;
        int expectedTotal;  // the range the draw was taken from, [0, total)
        int picked;
    };
    // For weights 1, 0, 3 the running sums are 1, 1, 4. Draw 0 is below the first sum and picks
    // item 0; draws 1 to 3 are below only the last and pick item 2.
    const Case cases[] = {
        {{1, 0, 3}, 0, 4, 0}, {{1, 0, 3}, 1, 4, 2}, {{1, 0, 3}, 2, 4, 2}, {{1, 0, 3}, 3, 4, 2},
        {{2, 2}, 1, 4, 0},    {{2, 2}, 2, 4, 1},    {{5}, 4, 5, 0},
        {{3, 0}, 2, 3, 0},     // a zero weight at the end is reached only past every other
    };
    for (const auto& c : cases) {
        // No case has this total, so a pick made without asking for a number fails the check
        // below.
        int askedMax = -1;
        Engine::ScopedRandomSource source([&](int minInclusive, int maxExclusive) {
            EXPECT_EQ(minInclusive, 0);
            askedMax = maxExclusive;
            return c.draw;
        });
        const auto items = Items(c.weights);
        const Weighted* chosen = Weighted::GetRandomFrom(items);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen - items.data(), c.picked) << "draw " << c.draw;
        EXPECT_EQ(askedMax, c.expectedTotal);
        const std::string* element = Weighted::GetRandomElementFrom(items);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(*element, "item" + std::to_string(c.picked));
    }
}

TEST(ObjectWithWeightTest, WeightsAddingUpToNothingPickNothingAndAreLogged) {
    // The sums are 0, -3 and -1. In the second set the first item alone has a running sum of 2,
    // but the negative total rules out the draw.
    for (const std::vector<int>& weights : {std::vector<int>{0, 0, 0}, {2, -5}, {-1}}) {
        Engine::LogCapture log;
        bool drawn = false;
        Engine::ScopedRandomSource source([&](int, int) { return drawn = true, 0; });
        const auto items = Items(weights);
        EXPECT_EQ(Weighted::GetRandomFrom(items), nullptr);
        EXPECT_EQ(Weighted::GetRandomElementFrom(items), nullptr);
        EXPECT_FALSE(drawn);
        ASSERT_EQ(log.Lines().size(), 2u);
        EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
        EXPECT_EQ(log.Lines()[0].text, "ObjectWithWeight : the weights add up to " +
                                           std::to_string(std::accumulate(weights.begin(), weights.end(), 0)) +
                                           ", nothing is picked");
    }
}

TEST(ObjectWithWeightTest, ArraysWorkAndEmptyCollectionsGiveNone) {
    // The running sums are 1 and 2, so the fixed draw of 1 passes over 10 and lands on 20.
    Engine::ScopedRandomSource source([](int, int) { return 1; });
    const std::array<VyrSpace::ObjectWithWeight<int>, 2> pair{{{10, 1}, {20, 1}}};
    const int* element = VyrSpace::ObjectWithWeight<int>::GetRandomElementFrom(pair);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(*element, 20);

    const std::vector<Weighted> none;
    EXPECT_EQ(Weighted::GetRandomFrom(none), nullptr);
    EXPECT_EQ(Weighted::GetRandomElementFrom(none), nullptr);
}

}  // namespace
