// The capture option's seed: whole numbers only; anything else is refused with a warning.

#include <gtest/gtest.h>

#include <optional>

#include "app/dice/DiceSeed.h"
#include "engine/services/Log.h"

namespace NoctavisTools {
namespace {

TEST(DiceSeedTest, OnlyWholeNumbersSeed) {
    struct Case {
        const char* text;
        std::optional<unsigned long> seed;
    };
    for (const Case c : {Case{"0", 0ul}, Case{"42", 42ul}, Case{"4294967295", 4294967295ul}, Case{"", std::nullopt},
                         Case{"-3", std::nullopt}, Case{"12abc", std::nullopt}, Case{" 7", std::nullopt},
                         Case{"99999999999999999999999", std::nullopt}}) {
        Engine::LogCapture log;
        EXPECT_EQ(DiceSeed::Parse(c.text), c.seed) << c.text;
        EXPECT_EQ(log.Contains("NOCTAVIS_DICE_SEED"), !c.seed.has_value()) << c.text;
    }
}

}  // namespace
}  // namespace NoctavisTools
