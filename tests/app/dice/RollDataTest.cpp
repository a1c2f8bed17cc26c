/*
 * Checks that dice counts given as signed or unsigned numbers read back clamped to 0 through
 * INT32_MAX.
 */
#include "app/dice/RollData.h"

#include <gtest/gtest.h>

#include <climits>

using NoctavisTools::RollData;

TEST(RollData, CountsReadBackNeverNegative) {
    struct Case {
        const char* name;
        RollData data;
        int32_t nbDice, nbHunger;
    };
    // The u suffix makes the arguments unsigned. 1u << 31 is 2147483648, one past INT32_MAX, so it
    // must read back as 2147483647 and not turn negative.
    const Case cases[] = {
        {"signed", RollData(5, 2), 5, 2},
        {"negative signed become 0", RollData(-3, -1), 0, 0},
        {"signed extremes", RollData(INT32_MIN, INT32_MAX), 0, INT32_MAX},
        {"unsigned", RollData(7u, 3u), 7, 3},
        {"unsigned past the signed range", RollData(UINT32_MAX, 1u << 31), INT32_MAX, INT32_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.data.nbDice(), c.nbDice) << c.name;
        EXPECT_EQ(c.data.nbHunger(), c.nbHunger) << c.name;
    }
}
