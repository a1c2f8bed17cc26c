/*
 * Checks when the roller shows each die and when it hands back the values, measured in game time
 * from the call. Make builds the roller and dice at a fixed frame step, RollAndWatch rolls and
 * records the times, and the tests compare them with a reveal spread evenly over 0.2 seconds. The
 * random source is fixed, so timing is what varies between the cases.
 */
#include "app/dice/RollViewTemplates.h"
#include "app/dice/Simple2DDiceRoller.h"
#include "app/dice/Simple2DV5NormalDice.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace NoctavisTools;

namespace {
// A roller and some dice under a test root, the dice always drawing a 10.
class Simple2DDiceRollerTest : public ::testing::Test {
protected:
    // Appends to dices and points roller at the newest one, so a test that calls it twice must
    // clear dices in between.
    void Make(int count, float step) {
        backend.SetFixedDeltaTime(step);
        Engine::Element& screen = world.CreateRoot("Screen");
        roller = &screen.AddComponent<Simple2DDiceRoller>();
        for (int i = 0; i < count; ++i) {
            auto* dice = BuildSimple2DV5NormalDice(screen).GetComponent<Simple2DV5NormalDice>();
            if (!dice) throw std::logic_error("no die");
            dice->ResetDice();
            dices.push_back(dice);
        }
        backend.RunFrame();
    }

    // The game time at which each die showed its face, and at which the values came back.
    void RollAndWatch(int maxFrames = 100) {
        const double start = Engine::Time::time();
        // Cleared before the roll, because the callback may run inside RollDices itself.
        shownAt.assign(dices.size(), std::nullopt);
        std::vector<Simple2DDice*> rolled(dices.begin(), dices.end());
        roller->RollDices([this, start](const std::vector<int32_t>& values) {
            reported = values;
            reportedAt = Engine::Time::time() - start;
        }, rolled);
        // The first pass looks before any frame has run, so a die shown inside the call gets time
        // 0. With maxFrames 0, a late report would still arrive in the one frame that follows and
        // carry a time above 0.
        for (int frame = 0; frame <= maxFrames; ++frame) {
            for (size_t i = 0; i < dices.size(); ++i)
                if (!shownAt[i] && dices[i]->shownResult() != DiceV5Results::Unknown)
                    shownAt[i] = Engine::Time::time() - start;
            // Checked after the dice are scanned, so a last die shown in the same step as the
            // report still gets its time.
            if (reportedAt) break;
            backend.RunFrame();
        }
    }

    // The upper bound is exclusive, so a draw from 0 to 10 gives 9, which is the face 10. Declared
    // first, it is in place before any die exists and outlasts them all.
    Engine::ScopedRandomSource tens{[](int, int max) { return max - 1; }};
    Engine::World world;
    Engine::HeadlessBackend backend{world};
    Engine::UISystem ui{world};
    Simple2DDiceRoller* roller = nullptr;
    std::vector<Simple2DV5NormalDice*> dices;
    std::vector<std::optional<double>> shownAt;
    std::optional<std::vector<int32_t>> reported;
    std::optional<double> reportedAt;
};
}  // namespace

TEST_F(Simple2DDiceRollerTest, FiveDiceShowOneEveryFortiethOfASecond) {
    // The dice are due 0.2 / 5 = 0.04 seconds apart, exactly four of these steps, so they appear
    // on frames 4, 8, 12, 16 and 20.
    Make(5, 0.01f);
    RollAndWatch();
    ASSERT_TRUE(reportedAt);
    for (size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(shownAt[i]) << i;
        EXPECT_NEAR(*shownAt[i], 0.04 * static_cast<double>(i + 1), 1e-4) << i;
    }
    EXPECT_NEAR(*reportedAt, 0.2, 1e-4);  // reported in the step that shows the last die
    EXPECT_EQ(*reported, (std::vector<int32_t>{9, 9, 9, 9, 9}));
}

TEST_F(Simple2DDiceRollerTest, OneOrNoDieReportsAtOnce) {
    for (int count : {0, 1}) {
        SCOPED_TRACE(count);
        dices.clear();
        reported.reset();
        reportedAt.reset();
        Make(count, 1.f / 60.f);
        RollAndWatch(0);
        ASSERT_TRUE(reportedAt);
        EXPECT_EQ(*reportedAt, 0.0);
        EXPECT_EQ(reported->size(), static_cast<size_t>(count));
        // With no die, shownAt is empty and has no first entry to read.
        if (count == 1) {
            EXPECT_EQ(*shownAt[0], 0.0);
        }
    }
}

TEST_F(Simple2DDiceRollerTest, SlowFramesShowEveryDueDieAndStillEndInTime) {
    // At 60 frames a second twenty dice are due faster than frames come.
    Make(20, 1.f / 60.f);
    // Dice are due every 0.2 / 20 = 0.01 seconds but frames come every 0.0167, so some frames must
    // show several: the second, at 0.033, owes dice two and three. The twelfth frame lands on 0.2,
    // and the small tolerances absorb rounding in the summed steps.
    RollAndWatch();
    ASSERT_TRUE(reportedAt);
    EXPECT_LE(*reportedAt, 0.2 + 1e-6);
    for (size_t i = 0; i < 20; ++i) {
        ASSERT_TRUE(shownAt[i]);
        EXPECT_GE(*shownAt[i] + 1e-6, 0.01 * static_cast<double>(i + 1));  // never early
        EXPECT_LE(*shownAt[i], *reportedAt);
    }
}

TEST_F(Simple2DDiceRollerTest, ImmediateRollerShowsAndReportsInTheCall) {
    Make(3, 1.f / 60.f);
    // The other tests leave the type alone and get the timed reveal; this one has to ask for the
    // immediate kind.
    roller->SetRollerType(DiceRoller::RollerType::Imediate);
    RollAndWatch(0);
    ASSERT_TRUE(reportedAt);
    for (auto* dice : dices) EXPECT_EQ(dice->shownResult(), DiceV5Results::SucessCritical);
}
