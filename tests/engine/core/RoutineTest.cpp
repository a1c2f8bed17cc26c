/*
 * Checks when coroutine routines started on a component take their steps, and what ends them. A
 * headless backend moves time on by 0.25 seconds a frame, and steps write their name and frame
 * number into a journal, so a wait that ends one frame early or late changes the text. Frame 0
 * stands for the code inside StartRoutine, before the first frame. Further tests cover nesting,
 * stopping, the death of the owner, exceptions and the release of what a routine holds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "tests/engine/core/Recorder.h"

using namespace Engine;
using namespace EngineTest;
using ::testing::ElementsAre;

namespace {

// Writes into the journal when the routine frame that holds it is freed.
struct Sentinel {
    Journal* journal;
    // Runs when the coroutine frame is destroyed, whether the body ended or was stopped halfway.
    ~Sentinel() { journal->Add("freed"); }
};

// Steps are stamped with the frame count, so waits can be read off exactly.
class RoutineTest : public ::testing::Test {
protected:
    void Mark(const std::string& what) { journal.Add(what + "@" + std::to_string(Time::frameCount())); }

    Journal journal;
    LogCapture log;
    World world;
    HeadlessBackend backend{world, 400.f, 300.f, 1.f, 0.25f};  // exact binary steps
    Element& root = world.CreateRoot("root");
    Recorder& owner = root.AddComponent<Recorder>();
};

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOneStepPerFrame) {
    // A lambda coroutine reaches its captures through the lambda object, which is why it is kept
    // in a named variable. A temporary would be gone by the second step and leave the captures
    // dangling.
    auto routine = [&]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            Mark("step");
            co_await NextFrame{};
        }
        Mark("end");
    };
    RoutineHandle handle = owner.StartRoutine(routine());
    EXPECT_THAT(journal.lines, ElementsAre("step@0"));
    EXPECT_TRUE(handle.running());
    backend.RunFrames(4);
    // Three passes mark frames 0 to 2, and the loop is left on frame 3. The fourth frame adds
    // nothing.
    EXPECT_THAT(journal.lines, ElementsAre("step@0", "step@1", "step@2", "end@3"));
    EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, EachWaitResumesOnTheRightFrame) {
    bool flag = false;
    struct Case {
        const char* what;
        // A factory, not a routine, so that each coroutine is created after its own world and the
        // reset of the flag.
        std::function<Routine()> make;
        std::string expected;
    };
    auto gameWait = [&]() -> Routine { co_await WaitForSeconds{1.0}; Mark("game"); };
    auto realWait = [&]() -> Routine { co_await WaitForSecondsRealtime{0.5}; Mark("real"); };
    auto zeroWait = [&]() -> Routine { co_await WaitForSeconds{0.0}; Mark("zero"); };
    auto until = [&]() -> Routine { co_await WaitUntil{[&] { return flag; }}; Mark("until"); };
    auto whileWait = [&]() -> Routine { co_await WaitWhile{[&] { return !flag; }}; Mark("while"); };
    const Case cases[] = {
        {"game seconds: 4 steps of 0.25", gameWait, "game@4"},
        {"real seconds: 2 steps of 0.25", realWait, "real@2"},
        {"zero seconds still waits a frame", zeroWait, "zero@1"},
        {"condition set after frame 2", until, "until@3"},
        {"while condition", whileWait, "while@3"},
    };
    for (const auto& c : cases) {
        World w;
        // The expected numbers count from 0 in every case, so each one gets a fresh world and
        // backend.
        HeadlessBackend b(w, 400.f, 300.f, 1.f, 0.25f);
        auto& o = w.CreateRoot().AddComponent<Recorder>();
        journal.Clear();
        flag = false;
        o.StartRoutine(c.make());
        b.RunFrames(2);
        // Set between frames 2 and 3, so both condition waits first see it on frame 3.
        flag = true;
        b.RunFrames(4);
        EXPECT_THAT(journal.lines, ElementsAre(c.expected)) << c.what;
    }
}

TEST_F(RoutineTest, GameTimeIsConstantWithinAFrameAndTheWaitEndsAtOrAfterItsTime) {
    std::vector<double> times;
    auto routine = [&]() -> Routine {
        co_await WaitForSeconds{0.6};
        times.push_back(Time::time());
        co_await WaitForSeconds{0.25};
        times.push_back(Time::time());
    };
    owner.StartRoutine(routine());
    backend.RunFrames(6);
    // 0.6 falls between two steps, so the wait ends at 0.75. The next one counts from there and
    // ends at 1.0. Equality is exact because multiples of 0.25 have no rounding error.
    EXPECT_THAT(times, ElementsAre(0.75, 1.0));
}

TEST_F(RoutineTest, ConditionAlreadyTrueContinuesWithoutWaiting) {
    auto routine = [&]() -> Routine {
        co_await WaitUntil{[] { return true; }};
        Mark("went on");
    };
    owner.StartRoutine(routine());
    // No frame has run: a condition that already holds does not suspend the routine.
    EXPECT_THAT(journal.lines, ElementsAre("went on@0"));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterThePaint) {
    world.SetPaintPass([&](PixelBuffer&) { Mark("paint"); });
    auto routine = [&]() -> Routine {
        Mark("started");
        co_await WaitForEndOfFrame{};
        Mark("end of frame");
        co_await WaitForEndOfFrame{};
        Mark("next end of frame");
    };
    root.AddComponent<Recorder>().onUpdate = [&](Recorder& self) {
        // Starts from inside an Update, so that the first wait begins before the same frame's
        // paint.
        if (Time::frameCount() == 1) self.StartRoutine(routine());
    };
    backend.RunFrames(3);
    // Only frame 1 paints, yet the second wait still ends on frame 2: the end of a frame does not
    // depend on a paint.
    EXPECT_THAT(journal.lines, ElementsAre("started@1", "paint@1", "end of frame@1", "next end of frame@2"));
}

TEST_F(RoutineTest, SubRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    auto child = [&](int frames) -> Routine {
        Mark("child start");
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        Mark("child end");
    };
    auto parent = [&]() -> Routine {
        Mark("parent start");
        co_await child(2);
        Mark("parent after child");
        co_await child(0);  // ends at once: no frame lost
        Mark("parent end");
    };
    owner.StartRoutine(parent());
    EXPECT_THAT(journal.lines, ElementsAre("parent start@0", "child start@0"));
    backend.RunFrames(3);
    // The first child waits two frames and ends on frame 2. The parent resumes in that frame, runs
    // the second child from start to end and finishes without another wait.
    EXPECT_THAT(journal.lines, ElementsAre("parent start@0", "child start@0", "child end@2", "parent after child@2",
                                           "child start@2", "child end@2", "parent end@2"));
}

TEST_F(RoutineTest, StoppedRoutineNeverStepsAgainAndItsFramesAreFreed) {
    auto routine = [&]() -> Routine {
        // The loop below has no exit, so only stopping the routine can free this.
        Sentinel sentinel{&journal};
        for (;;) {
            Mark("step");
            co_await NextFrame{};
        }
    };
    RoutineHandle handle = owner.StartRoutine(routine());
    backend.RunFrame();
    owner.StopRoutine(handle);
    EXPECT_FALSE(handle.running());
    backend.RunFrames(2);
    // The list fixes that the frame is freed once and that no step follows, not whether it goes
    // inside StopRoutine or in a later frame.
    EXPECT_THAT(journal.lines, ElementsAre("step@0", "step@1", "freed"));
}

TEST_F(RoutineTest, RoutineMayStopItselfAndItsSiblings) {
    auto forever = [&]() -> Routine {
        for (;;) {
            Mark("other");
            co_await NextFrame{};
        }
    };
    auto stopper = [&]() -> Routine {
        Sentinel sentinel{&journal};
        co_await NextFrame{};
        // Stops the very routine that is running, whose frame cannot be freed until this step has
        // suspended.
        owner.StopAllRoutines();
        Mark("after stop");  // the current step still finishes
        co_await NextFrame{};
        Mark("never");
    };
    RoutineHandle other = owner.StartRoutine(forever());
    owner.StartRoutine(stopper());
    backend.RunFrames(3);
    // The other routine was started first, so it still takes its step on frame 1 before the stop.
    EXPECT_THAT(journal.lines, ElementsAre("other@0", "other@1", "after stop@1", "freed"));
    EXPECT_FALSE(other.running());
}

TEST_F(RoutineTest, RoutineDiesWithItsOwnerAndOnDeactivationButNotOnDisable) {
    struct Case {
        const char* what;
        std::function<void(Element&, Recorder&)> act;
        bool keepsRunning;
    };
    const Case cases[] = {
        {"Destroy", [](Element& e, Recorder&) { Destroy(e); }, false},
        {"DestroyImmediate", [](Element& e, Recorder&) { DestroyImmediate(e); }, false},
        {"component destroyed", [](Element&, Recorder& r) { Destroy(r); }, false},
        {"element deactivated", [](Element& e, Recorder&) { e.SetActive(false); }, false},
        {"parent deactivated", [](Element& e, Recorder&) { e.parent()->SetActive(false); }, false},
        {"component disabled", [](Element&, Recorder& r) { r.SetEnabled(false); }, true},
    };
    int steps = 0;
    auto counting = [&]() -> Routine {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    };
    for (const auto& c : cases) {
        steps = 0;
        World w;
        HeadlessBackend b(w);
        // A child of the root, so that the case which deactivates the parent has one to act on.
        Element& e = w.CreateRoot().AddChild("owner");
        auto& r = e.AddComponent<Recorder>();
        RoutineHandle handle = r.StartRoutine(counting());
        b.RunFrame();
        c.act(e, r);
        // Checked before another frame, so even the deferred Destroy must end the routine at once.
        EXPECT_EQ(handle.running(), c.keepsRunning) << c.what;
        b.RunFrames(2);
        // Starting takes the first step and the frame above the second. A routine that survives
        // gets two more, which makes 4.
        EXPECT_EQ(steps, c.keepsRunning ? 4 : 2) << c.what;
        if (std::string(c.what) == "element deactivated") {
            e.SetActive(true);  // reactivating does not bring it back
            b.RunFrame();
            EXPECT_EQ(steps, 2);
        }
    }
}

TEST_F(RoutineTest, StartingOnAnInactiveOwnerIsRefused) {
    root.SetActive(false);
    auto routine = [&]() -> Routine {
        Mark("ran");
        co_return;
    };
    RoutineHandle handle = owner.StartRoutine(routine());
    EXPECT_FALSE(handle.running());
    // The refusal comes before the first step, so nothing of the body has run.
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "StartRoutine refused : root is inactive or destroyed"));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndReachesTheAwaitingParent) {
    auto failing = [&]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("broken die");
    };
    auto catching = [&]() -> Routine {
        try {
            // The child throws on its second step, on frame 1, and the exception comes out of this
            // await as from a plain call.
            co_await failing();
        } catch (const std::runtime_error& e) {
            Mark(std::string("caught ") + e.what());
        }
        co_await NextFrame{};
        Mark("parent goes on");
    };
    auto bystander = [&]() -> Routine {
        for (int i = 0; i < 3; ++i) co_await NextFrame{};
        Mark("bystander");
    };
    owner.StartRoutine(failing());
    owner.StartRoutine(catching());
    owner.StartRoutine(bystander());
    backend.RunFrames(3);
    EXPECT_THAT(journal.lines, ElementsAre("caught broken die@1", "parent goes on@2", "bystander@3"));
    // Only the routine started on its own is logged; the one awaited by catching was handled
    // there.
    EXPECT_EQ(log.Count("Routine ended by an exception : broken die"), 1u);
}

}  // namespace

// A condition that owns what it captures keeps it alive while it waits and lets it go
// exactly once (a double release shows as a crash under the sanitizers).
TEST_F(RoutineTest, NamedConditionsOwningTheirCapturesReleaseThemOnce) {
    auto counter = std::make_shared<int>(0);
    // Captures nothing: the counter and journal come in as parameters, which are copied into the
    // coroutine frame and live as long as it does.
    auto routine = [](std::shared_ptr<int> count, Journal* out) -> Routine {
        // Named, so the condition stays in the coroutine frame after its wait and holds its copy
        // of the counter until the routine ends.
        WaitUntil reached{[count] { return *count >= 2; }};
        co_await reached;
        WaitWhile below{[count] { return *count < 4; }};
        co_await below;
        out->Add("done " + std::to_string(*count));
    };
    owner.StartRoutine(routine(counter, &journal));
    EXPECT_GT(counter.use_count(), 1);
    for (int i = 0; i < 6; ++i) {
        // Raised before each frame: the first wait ends at 2, the second at 4, and the last two
        // rounds find the routine finished.
        ++*counter;
        backend.RunFrames(1);
    }
    EXPECT_THAT(journal.lines, ElementsAre("done 4"));
    // Back to the test's own reference, so the parameter and both conditions have let go.
    EXPECT_EQ(counter.use_count(), 1);
}
