/*
 * Checks that Random::Range stays between min and an excluded max, and that a scoped source
 * replaces it only during its own lifetime.
 */
#include "engine/services/Random.h"

#include <gtest/gtest.h>

using Engine::Random;

TEST(Random, DefaultStaysInRangeAndEmptyRangeGivesMin) {
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(0, 10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Random, ScopedSourceReplacesAndRestores) {
    {
        Engine::ScopedRandomSource fixed([](int, int max) { return max - 1; });
        EXPECT_EQ(Random::Range(0, 10), 9);
    }
    bool sawOther = false;
    // A hundred nines in a row is practically impossible without the fixed source.
    for (int i = 0; i < 100 && !sawOther; ++i) sawOther = Random::Range(0, 10) != 9;
    EXPECT_TRUE(sawOther);
}
