/*
 * Checks how a display scale is parsed from text and which source supplies it. A scale passed in
 * wins, then NOCTAVIS_SCALE, then GDK_SCALE, which counts only when the second argument says there
 * is a window. The variables are set before each lookup, as the answer depends on the process
 * environment.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/backend/DisplayScale.h"
#include "engine/services/Log.h"
#include "tests/engine/services/TempFolder.h"

using namespace Engine;

namespace {

TEST(DisplayScale, TakesNumbersFromOneToFourOnly) {
    const std::pair<std::string_view, std::optional<float>> cases[] = {
        {"1", 1.f},       {"2", 2.f},        {"1.5", 1.5f},     {"4", 4.f},           {"0", std::nullopt},
        {"0.5", std::nullopt}, {"4.5", std::nullopt}, {"-2", std::nullopt}, {"", std::nullopt}, {"2x", std::nullopt},
        {" 2", std::nullopt},  {"nan", std::nullopt}, {"inf", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DisplayScale::Parse(text), expected) << "'" << text << "'";
}

TEST(DisplayScale, OptionThenOurVariableThenTheDesktopsForAWindowOnly) {
    ScopedEnv ours("NOCTAVIS_SCALE", nullptr);
    ScopedEnv desktop("GDK_SCALE", "2");
    // An option of 0 stands for none given, so the lookup goes on to the variables and ends at the
    // desktop's 2.
    EXPECT_EQ(DisplayScale::Asked(0.f, true), 2.f);
    EXPECT_EQ(DisplayScale::Asked(0.f, false), std::nullopt) << "a headless capture ignores the desktop's scale";
    EXPECT_EQ(DisplayScale::Asked(3.f, true), 3.f) << "the option wins";
    ::setenv("NOCTAVIS_SCALE", "1.5", 1);
    // With both variables set, 1.5 beats the desktop's 2, and it holds without a window too.
    EXPECT_EQ(DisplayScale::Asked(0.f, true), 1.5f);
    EXPECT_EQ(DisplayScale::Asked(0.f, false), 1.5f);
}

TEST(DisplayScale, AnUnusableVariableIsLoggedAndTheNextOneUsed) {
    ScopedEnv ours("NOCTAVIS_SCALE", "big");
    ScopedEnv desktop("GDK_SCALE", "2");
    LogCapture log;
    EXPECT_EQ(DisplayScale::Asked(0.f, true), 2.f);
    EXPECT_TRUE(log.Contains("NOCTAVIS_SCALE must be a number from 1 to 4, ignored 'big'"));
}

}  // namespace
