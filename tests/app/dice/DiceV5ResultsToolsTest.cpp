/*
 * Runs one table of values through the static classifiers and through the two die objects, so that
 * a die and the function for its kind cannot drift apart.
 */
#include "app/dice/DiceV5ResultsTools.h"
#include "app/dice/Simple2DV5HungerDice.h"
#include "app/dice/Simple2DV5NormalDice.h"

#include <gtest/gtest.h>

using namespace NoctavisTools;
using R = DiceV5Results;

TEST(DiceV5ResultsTools, EveryValueGetsTheClassOfItsDieKind) {
    // The kinds differ at 0 and below, where only hunger is bestial, and at 9, where normal is
    // critical and hunger messy. Since 10 is a plain success for both, the critical class belongs
    // to exactly 9, not to 9 and above.
    struct Case {
        int32_t value;
        R normal, hunger;
    };
    // Values outside 0 to 9 never come from a die but still get a class.
    const Case cases[] = {
        {-1, R::Failure, R::FailureBestial},       {0, R::Failure, R::FailureBestial},
        {1, R::Failure, R::Failure},               {4, R::Failure, R::Failure},
        {5, R::Sucess, R::Sucess},                 {8, R::Sucess, R::Sucess},
        {9, R::SucessCritical, R::SucessMessy},    {10, R::Sucess, R::Sucess},
    };
    const Simple2DV5NormalDice normal;
    const Simple2DV5HungerDice hunger;
    for (const auto& c : cases) {
        EXPECT_EQ(DiceV5ResultsTools::ResultToV5Standard(c.value), c.normal) << "value " << c.value;
        EXPECT_EQ(DiceV5ResultsTools::ResultToV5Hunger(c.value), c.hunger) << "value " << c.value;
        EXPECT_EQ(normal.GetDiceV5Results(c.value), c.normal) << "normal die, value " << c.value;
        EXPECT_EQ(hunger.GetDiceV5Results(c.value), c.hunger) << "hunger die, value " << c.value;
    }
    EXPECT_EQ(normal.v5DiceType(), Simple2DV5Dice::V5DiceType::Normal);
    EXPECT_EQ(hunger.v5DiceType(), Simple2DV5Dice::V5DiceType::Hunger);
}
