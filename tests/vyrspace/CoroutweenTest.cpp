/*
 * Runs tweens and delays as routines on a component and checks the exact list of values, or frame
 * numbers, that their callbacks receive. Each test starts a routine on the shared owner, advances
 * the world frame by frame, then compares the record. A tween without a delay makes its first call
 * inside StartRoutine, and later calls come one per frame. Several tests run more frames than the
 * routine needs, so that a surplus call would show up as an extra entry.
 */
#include "vyrspace/tools/Coroutween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "vyrspace/tools/Easing.h"

namespace {

using VyrSpace::Coroutween;
using VyrSpace::Easing;

// The using declarations give both names public access, so the tests can start and stop routines
// from outside the component.
struct Owner : Engine::Component {
    using Engine::Component::StartRoutine;
    using Engine::Component::StopRoutine;
};

// Fixed steps of a quarter second: exact in binary, so elapsed times are exact.
class CoroutweenTest : public ::testing::Test {
protected:
    // The callback appends to the fixture's values, so a test that runs several tweens must clear
    // the list between them.
    Coroutween::UpdateCallback Record() {
        return [this](float value) { values.push_back(value); };
    }
    // Evaluates in double with start 0, change 1 and duration 1, then narrows to float. Recorded
    // values are floats too, which allows exact comparison. For example, QuintEaseOut at 0.5 gives
    // 1 - 0.5^5 = 0.96875.
    float Eased(double (*easing)(double, double, double, double), double progress) {
        return static_cast<float>(easing(progress, 0, 1, 1));
    }

    Engine::LogCapture log;
    Engine::World world;
    Engine::HeadlessBackend backend{world, 400.f, 300.f, 1.f, 0.25f};
    Owner& owner = world.CreateRoot("owner").AddComponent<Owner>();
    std::vector<float> values;
};

TEST_F(CoroutweenTest, TweenStartsAtZeroStepsEachFrameAndEndsExactlyOnceAtOne) {
    struct Case {
        const char* what;
        Coroutween::EasingFunction easing;
        double (*expected)(double, double, double, double);
    };
    const Case cases[] = {
        {"no easing: linear", {}, &Easing::Linear},
        {"quint ease-out", &Easing::QuintEaseOut, &Easing::QuintEaseOut},
        {"back ease-in leaves [0, 1] on the way", &Easing::BackEaseIn, &Easing::BackEaseIn},
    };
    // World and owner carry over from case to case. The second tween starts after five frames have
    // already passed, so its progress must count from its own start and not from time zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        values.clear();
        Engine::RoutineHandle tween = owner.StartRoutine(Coroutween::Animate(1.0, Record(), c.easing));
        EXPECT_EQ(values, std::vector<float>{Eased(c.expected, 0)});  // the start, inside the start call
        // Four frames of 0.25 s reach the end of the one-second tween; the fifth proves that the
        // final value is not sent again.
        backend.RunFrames(5);
        const std::vector<float> expected = {Eased(c.expected, 0), Eased(c.expected, 0.25), Eased(c.expected, 0.5),
                                             Eased(c.expected, 0.75), Eased(c.expected, 1)};
        EXPECT_EQ(values, expected);
        EXPECT_FALSE(tween.running());
    }
    // The list still holds the last case, BackEaseIn. Comparing with a literal 1 makes sure the
    // end is exact, independently of Eased.
    EXPECT_EQ(values.back(), 1.f);
}

TEST_F(CoroutweenTest, CurveTweenEvaluatesTheCurveAtTheProgress) {
    owner.StartRoutine(Coroutween::Animate(1.0, Record(), Coroutween::Curve([](float x) { return x * x; })));
    backend.RunFrames(5);
    // The curve receives the progress as x, so 0.25 gives 0.0625 and 0.75 gives 0.5625. These
    // squares are exact in binary, so plain equality works.
    EXPECT_EQ(values, (std::vector<float>{0.f, 0.0625f, 0.25f, 0.5625f, 1.f}));
}

TEST_F(CoroutweenTest, ElapsedTimeJumpingPastTheDurationEndsWithTheFinalValue) {
    // The first frame gives 0.25 / 0.4 = 0.625. The second would give 1.25, which must be replaced
    // by the end of the curve and not passed to the easing.
    owner.StartRoutine(Coroutween::Animate(0.4, Record(), &Easing::ElasticEaseOut));
    backend.RunFrames(3);
    // 0.25 s of 0.4, then 0.5 s: past the end in one frame.
    EXPECT_EQ(values, (std::vector<float>{Eased(&Easing::ElasticEaseOut, 0), Eased(&Easing::ElasticEaseOut, 0.625),
                                          Eased(&Easing::ElasticEaseOut, 1)}));
}

// A tween of no length is over in its first step: start and final values, never NaN.
TEST_F(CoroutweenTest, TweenWithoutLengthCompletesAtOnce) {
    // NaN fails every ordered comparison, so an end test of the form elapsed >= duration would
    // never be met and the tween would run on. No frame is run here: both calls must happen within
    // StartRoutine.
    for (double duration : {0.0, -1.0, std::nan("")}) {
        values.clear();
        Engine::RoutineHandle tween = owner.StartRoutine(Coroutween::Animate(duration, Record()));
        EXPECT_EQ(values, (std::vector<float>{0.f, 1.f})) << duration;
        EXPECT_FALSE(tween.running());
    }
}

TEST_F(CoroutweenTest, DelayedTweenStartsAfterTheDelay) {
    // The last argument is the delay. Even the start value waits for it, and progress counts from
    // its end: 0.25 s later the tween is at 0.25 / 0.5 = 0.5.
    owner.StartRoutine(Coroutween::Animate(0.5, Record(), &Easing::Linear, 0.5));
    backend.RunFrame();
    EXPECT_TRUE(values.empty());
    backend.RunFrame();  // 0.5 s passed: the tween starts here
    EXPECT_EQ(values, (std::vector<float>{0.f}));
    backend.RunFrames(3);
    EXPECT_EQ(values, (std::vector<float>{0.f, 0.5f, 1.f}));
}

TEST_F(CoroutweenTest, TweensRunOnRealTimeWhileGameTimeStands) {
    owner.StartRoutine(Coroutween::Animate(1.0, Record()));
    double realTime = 0;
    // The frames are run directly on the world, to give it a zero game step while the real clock
    // rises by 0.5 s each time, up to 2 s.
    for (int i = 0; i < 4; ++i) world.RunFrame(0.f, realTime += 0.5);  // game time paused
    EXPECT_EQ(Engine::Time::time(), 0.0);
    EXPECT_EQ(values, (std::vector<float>{0.f, 0.5f, 1.f}));
}

TEST_F(CoroutweenTest, StoppedTweenMakesNoFinalCall) {
    Engine::RoutineHandle tween = owner.StartRoutine(Coroutween::Animate(1.0, Record()));
    backend.RunFrame();
    owner.StopRoutine(tween);
    // Five more frames would carry a running tween past its end, so a late step or a closing call
    // with 1 would be recorded.
    backend.RunFrames(5);
    EXPECT_EQ(values, (std::vector<float>{0.f, 0.25f}));
}

TEST_F(CoroutweenTest, DelayWaitsRealSecondsAndAtLeastOneFrame) {
    std::vector<int64_t> calledAt;
    auto mark = [&] { calledAt.push_back(Engine::Time::frameCount()); };
    // A delay of zero still waits for the next frame, hence frame 1 in the expected list. The
    // delay of 0.75 s ends after three steps of 0.25 s, hence frame 3.
    owner.StartRoutine(Coroutween::Delay(0, mark));
    EXPECT_TRUE(calledAt.empty());  // not at once
    owner.StartRoutine(Coroutween::Delay(0.75, mark));
    owner.StartRoutine(Coroutween::Delay(1, nullptr));  // no callback: just ends
    backend.RunFrames(4);
    EXPECT_EQ(calledAt, (std::vector<int64_t>{1, 3}));
}

TEST_F(CoroutweenTest, FrameDelayCallsBackAfterTheFrameIsPainted) {
    std::vector<Engine::FramePhase> phases;
    std::vector<int64_t> frames;
    auto mark = [&] {
        phases.push_back(world.phase());
        frames.push_back(Engine::Time::frameCount());
    };
    owner.StartRoutine(Coroutween::FrameDelay(mark));
    EXPECT_TRUE(phases.empty());
    // The second frame shows that the callback fires once only, since both lists must hold a
    // single entry.
    backend.RunFrames(2);
    EXPECT_EQ(phases, std::vector<Engine::FramePhase>{Engine::FramePhase::EndOfFrame});
    EXPECT_EQ(frames, std::vector<int64_t>{1});
    owner.StartRoutine(Coroutween::FrameDelay(nullptr));
    backend.RunFrame();
    // The capture has been open since the fixture was built, so this also covers the first
    // routine: neither it nor the null callback may log a line.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(CoroutweenColours, SpriteColoursAreWhiteClearAndOpaque) {
    // Only alpha differs between the two colours, so a componentwise blend from one to the other
    // stays white all the way.
    EXPECT_EQ(Coroutween::spriteTransparent, (Engine::Color{1.f, 1.f, 1.f, 0.f}));
    EXPECT_EQ(Coroutween::spriteOpaque, Engine::Color::White());
}

}  // namespace
