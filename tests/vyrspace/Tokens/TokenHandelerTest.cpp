/*
 * Runs a token handler through adding, replacing, expiring, pausing and removing tokens on a clock
 * set by hand. Each test builds its own handler, feeds it tokens and compares its token list, its
 * active tokens or their values. Watch ties both callbacks to the fixture's records, so a test
 * attaches it at the point from which calls should count. For expiry the clock is moved first and
 * Update called after.
 */
#include "vyrspace/tools/Tokens/TokenHandeler.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "vyrspace/tools/Tokens/Token.h"

namespace {

using Engine::Time;
using Speed = VyrSpace::TokenWithStringIdentifier<int>;
using Handler = VyrSpace::TokenHandeler<Speed>;

// A fixed clock: game time and real time set by hand.
void ClockAt(double gameTime, double realTime) { Time::BeginFrame(gameTime, realTime, 0.f); }

// By default a token never expires (-1) and counts on game time. A positive expiresIn is a
// duration: 2 for a token made and added at game time 10 ends at 12.
std::shared_ptr<Speed> MakeToken(std::string id, int value, int priority, float expiresIn = -1.f, bool gameClock = true) {
    return std::make_shared<Speed>(std::move(id), value, priority, expiresIn, gameClock);
}

class TokenHandelerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Time is shared by the whole test program, hence the reset on both sides of a test. The
        // two clocks start far apart (10 and 100) so that a mix-up shows in the numbers.
        Time::Reset();
        ClockAt(10.0, 100.0);
    }
    void TearDown() override { Time::Reset(); }

    // Records what each callback received.
    void Watch(Handler& handler) {
        handler.SetOnActiveTokensChangedCallback([this](const std::vector<std::shared_ptr<Speed>>& tokens) {
            std::vector<std::string> ids;
            for (const auto& t : tokens) ids.push_back(t->identifier);
            tokenCalls.push_back(ids);
        });
        handler.SetOnActiveValuesChangedCallback([this](const std::vector<int>& values) { valueCalls.push_back(values); });
    }

    std::vector<std::vector<std::string>> tokenCalls;
    std::vector<std::vector<int>> valueCalls;
    Engine::LogCapture log;
};

TEST_F(TokenHandelerTest, TheHighestPriorityIsActiveStackedByTheRules) {
    struct Case {
        const char* name;
        bool defaultStackable;
        std::map<std::string, bool> rules;
        std::vector<std::pair<std::string, int>> added;  // identifier, priority
        std::vector<std::string> active;
    };
    // The first token of the top priority is active whatever its rule; a later one of that
    // priority joins if its own rule, or else the default, lets it stack. With A set to false, B
    // then A gives only B, while A then B gives both.
    const Case cases[] = {
        {"stacking default", true, {}, {{"a", 1}, {"b", 3}, {"c", 3}}, {"b", "c"}},
        {"single default", false, {}, {{"a", 1}, {"b", 3}, {"c", 3}}, {"b"}},
        {"A after B refuses to stack", true, {{"A", false}}, {{"B", 2}, {"A", 2}}, {"B"}},
        {"B after A stacks by default", true, {{"A", false}}, {{"A", 2}, {"B", 2}}, {"A", "B"}},
        {"a stacking rule over a single default", false, {{"C", true}}, {{"A", 0}, {"B", 0}, {"C", 0}}, {"A", "C"}},
        {"tokens without identifier stack too", true, {}, {{"", 4}, {"", 4}, {"x", 1}}, {"", ""}},
    };
    for (const auto& c : cases) {
        Handler handler(c.defaultStackable, c.rules);
        int value = 0;
        // Values count up from 1 in the order of adding, so each value tells its token apart.
        // Replacing is off, yet two tokens with the empty identifier are both kept.
        for (const auto& [id, priority] : c.added) handler.AddToken(MakeToken(id, ++value, priority), false);
        std::vector<std::string> active;
        for (const auto& t : handler.activeTokens()) {
            active.push_back(t->identifier);
            EXPECT_TRUE(t->activeValue) << c.name;
        }
        EXPECT_EQ(active, c.active) << c.name;
        ASSERT_EQ(handler.activeValues().size(), active.size()) << c.name;
        for (size_t k = 0; k < active.size(); ++k)
            EXPECT_EQ(handler.activeValues()[k], handler.activeTokens()[k]->value) << c.name;
        // Goes over all tokens, so one that is not active must have its flag off. The search
        // compares pointers, as identifiers can repeat.
        for (const auto& t : handler.tokens()) {
            const auto& on = handler.activeTokens();
            const bool listed = std::find(on.begin(), on.end(), t) != on.end();
            EXPECT_EQ(t->activeValue, listed) << c.name;
        }
    }
}

TEST_F(TokenHandelerTest, AnIdentifierAlreadyPresentIsDroppedOrReplacedInPlace) {
    Handler handler(true);
    handler.AddToken(MakeToken("a", 1, 5), false);
    auto old = MakeToken("b", 2, 5);
    handler.AddToken(old, false);
    handler.AddToken(MakeToken("c", 3, 5), false);
    Watch(handler);
    // Forgets the update lines of the three adds above, so the last check sees only what the two
    // later adds log.
    log.Clear();

    handler.AddToken(MakeToken("b", 20, 5), false);
    EXPECT_EQ(handler.tokens().size(), 3u);
    EXPECT_EQ(handler.activeValues(), (std::vector<int>{1, 2, 3}));

    auto replacement = MakeToken("b", 20, 5);
    handler.AddToken(replacement, true);
    ASSERT_EQ(handler.tokens().size(), 3u);
    // The new object takes the old one's place in both lists, so the order a, b, c holds for the
    // values too.
    EXPECT_EQ(handler.tokens()[1], replacement);
    EXPECT_EQ(handler.activeTokens()[1], replacement);
    EXPECT_EQ(handler.activeValues(), (std::vector<int>{1, 20, 3}));
    EXPECT_TRUE(replacement->activeValue);
    EXPECT_FALSE(old->activeValue);
    // Active tokens are matched by identifier: nobody hears of the new value.
    EXPECT_TRUE(tokenCalls.empty());
    EXPECT_TRUE(valueCalls.empty());
    EXPECT_FALSE(log.Contains("Current Unscaled Time of Update"));
}

TEST_F(TokenHandelerTest, ListenersHearOfChangesWithTheUpdateLogLines) {
    Handler handler(false);
    Watch(handler);
    auto low = MakeToken("low", 1, 0);
    handler.AddToken(low, false);
    ClockAt(12.5, 103.0);
    handler.AddToken(MakeToken("high", 7, 2), false);
    handler.AddToken(MakeToken("other", 8, 1), false);  // below the top: no change
    // With "high" gone, "other" (priority 1) beats "low" (priority 0) and becomes the single
    // active token.
    handler.RemoveTokenWithIentifier("high");
    handler.RemoveToken(low);  // not active: no change
    handler.RemoveToken(handler.tokens().front());  // the last one

    const std::vector<std::vector<std::string>> tokens = {{"low"}, {"high"}, {"other"}, {}};
    const std::vector<std::vector<int>> values = {{1}, {7}, {8}, {}};
    EXPECT_EQ(tokenCalls, tokens);
    EXPECT_EQ(valueCalls, values);

    const auto lines = log.Lines();
    // The first update writes a start and an end line, so the second one's start is at index 2.
    // Real time is printed before game time.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "Current Unscaled Time of Update 100n (scaled : 10)");
    EXPECT_EQ(lines[1].text, "End of Update ");
    EXPECT_EQ(lines[2].text, "Current Unscaled Time of Update 103n (scaled : 12.5)");
    EXPECT_EQ(lines[0].level, Engine::LogLevel::Info);
}

TEST_F(TokenHandelerTest, ValuesListenersAreSkippedWhenOnlyTheTokensChange) {
    Handler handler(false);
    handler.AddToken(MakeToken("a", 4, 1), false);
    Watch(handler);
    // Priority 2 takes over from 1, but the value list is {4} before and after, so only the token
    // callback fires.
    handler.AddToken(MakeToken("b", 4, 2), false);  // another token, the same value
    EXPECT_EQ(tokenCalls.size(), 1u);
    EXPECT_TRUE(valueCalls.empty());
}

TEST_F(TokenHandelerTest, TokensExpireOnTheirOwnClockNotCountingPausedTime) {
    struct Case {
        const char* name;
        bool gameClock;
        bool pause;  // paused from +0.5 to +1.5 on both clocks
        // clock offsets (both clocks move alike unless noted) and whether the token is gone after Update
        std::vector<std::pair<double, bool>> steps;
    };
    // A token of 2 seconds is still there at +1.9 and gone at exactly +2.0; the pause of one
    // second moves that to +3.0.
    const Case cases[] = {
        {"game clock", true, false, {{1.9, false}, {2.0, true}}},
        {"real clock", false, false, {{1.9, false}, {2.0, true}}},
        {"game clock, paused a second", true, true, {{2.0, false}, {2.9, false}, {3.0, true}}},
        {"real clock, paused a second", false, true, {{2.9, false}, {3.0, true}}},
    };
    for (const auto& c : cases) {
        ClockAt(10.0, 100.0);
        Handler handler(true);
        auto token = MakeToken("fading", 1, 0, 2.f, c.gameClock);
        handler.AddToken(token, false);
        handler.AddToken(MakeToken("lasting", 2, 0), false);
        if (c.pause) {
            ClockAt(10.5, 100.5);
            handler.PauseHandler();
            ClockAt(11.5, 101.5);
            handler.Update();  // paused: nothing expires
            EXPECT_TRUE(handler.isPausedHandler());
            handler.UnpauseHandler();
            EXPECT_FALSE(handler.isPausedHandler());
        }
        for (const auto& [offset, gone] : c.steps) {
            ClockAt(10.0 + offset, 100.0 + offset);
            handler.Update();
            const bool present = std::find(handler.tokens().begin(), handler.tokens().end(), token) != handler.tokens().end();
            EXPECT_EQ(present, !gone) << c.name << " at +" << offset;
        }
        // Each case ends on a step where the token is gone, so only "lasting" with value 2
        // remains.
        EXPECT_EQ(handler.activeValues(), std::vector<int>{2}) << c.name;
        EXPECT_EQ(handler.tokens().back()->timeOfExpiration, -1.f) << c.name;  // never-expiring kept its -1
    }
}

TEST_F(TokenHandelerTest, EachClockCountsOnlyItsOwnPause) {
    Handler handler(true);
    auto onGame = MakeToken("game", 1, 0, 2.f, true);
    auto onReal = MakeToken("real", 2, 0, 2.f, false);
    handler.AddToken(onGame, false);
    handler.AddToken(onReal, false);
    handler.PauseHandler();
    ClockAt(10.25, 101.0);  // game time slowed down while paused
    handler.UnpauseHandler();
    // Expiry was 12 on game time and 102 on real time. The pause took 0.25 and 1 second on them,
    // giving 12.25 and 103.
    EXPECT_FLOAT_EQ(onGame->timeOfExpiration, 12.25f);
    EXPECT_FLOAT_EQ(onReal->timeOfExpiration, 103.f);
}

TEST_F(TokenHandelerTest, ClearingRecalculatesOnce) {
    Handler handler(true);
    for (const char* id : {"a", "b", "c"}) handler.AddToken(MakeToken(id, 1, 1), false);
    Watch(handler);
    // All three tokens are active, so removing them one by one would be heard three times; the
    // double braces below expect a single call with an empty list.
    handler.ClearAllToken();
    EXPECT_TRUE(handler.tokens().empty());
    EXPECT_EQ(tokenCalls, std::vector<std::vector<std::string>>{{}});
    EXPECT_EQ(valueCalls, std::vector<std::vector<int>>{{}});
}

// Tokens without identifier all have the same (empty) identifier; each is still itself.
TEST_F(TokenHandelerTest, RemovingOneOfTwoUnnamedTokensKeepsTheOtherActive) {
    Handler handler(true);
    auto first = MakeToken("", 1, 0);
    auto second = MakeToken("", 2, 0);
    handler.AddToken(first, false);
    handler.AddToken(second, false);
    EXPECT_EQ(handler.activeValues(), (std::vector<int>{1, 2}));
    // Removal has to go by the object: both identifiers are empty, so a match on them could not
    // tell first from second.
    handler.RemoveToken(first);
    EXPECT_EQ(handler.activeValues(), std::vector<int>{2});
    EXPECT_TRUE(second->activeValue);
}

}  // namespace
