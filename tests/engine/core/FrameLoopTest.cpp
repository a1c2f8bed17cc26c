/*
 * Checks the order of work within a frame and when another frame is due at all. The fixture counts
 * layouts and paints through the world's passes, and some tests replace those passes to log,
 * change or throw. SecondsUntilNextFrame tells how long the loop may sleep: zero when work is
 * waiting, the time left of a timed routine, or infinity when nothing is due. Frames advance by a
 * fixed step, so the clocks can be compared with exact numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "tests/engine/core/Recorder.h"

using namespace Engine;
using namespace EngineTest;
using ::testing::ElementsAre;

namespace {

class FrameLoopTest : public ::testing::Test {
protected:
    FrameLoopTest() {
        // Both passes capture the fixture and only count; a test that sets its own layout pass has
        // to count for itself if it checks layouts.
        world.SetPaintPass([this](PixelBuffer&) { ++paints; });
        world.SetLayoutPass([this] { ++layouts; });
    }
    Journal journal;
    LogCapture log;
    World world;
    // The step of 0.25 is exact in binary, so sums such as 0.5 and 1.5 carry no rounding error.
    HeadlessBackend backend{world, 400.f, 300.f, 1.f, 0.25f};
    int paints = 0;
    int layouts = 0;
    Element& root = world.CreateRoot("root");
};

TEST_F(FrameLoopTest, PhasesRunInOrder) {
    world.SetInputPass([&] { journal.Add("input"); });
    world.SetLayoutPass([&] { journal.Add("layout"); });
    world.SetPaintPass([&](PixelBuffer&) { journal.Add("paint"); });
    auto& r = root.AddComponent<Recorder>(&journal, "c");
    Element& doomed = root.AddChild("doomed");
    doomed.AddComponent<Recorder>(&journal, "doomed");
    // The coroutine reaches its captures through this lambda object, so it is kept in a named
    // variable that outlives the frame. A temporary would be gone before the routine resumes.
    auto routine = [&]() -> Routine {
        co_await NextFrame{};
        journal.Add("routine");
        co_await WaitForEndOfFrame{};
        journal.Add("end of frame");
    };
    r.StartRoutine(routine());
    // Destroying is put off to the end of the frame. The element still gets OnDisable and
    // OnDestroy there, but its recorder never reaches Start or Update.
    Destroy(doomed);
    // Drops the lines written while the components were added, leaving only those of the frame.
    journal.Clear();
    backend.RunFrame();
    EXPECT_THAT(journal.lines, ElementsAre("input", "c.Start", "c.Update", "routine", "layout", "paint", "end of frame",
                                           "doomed.OnDisable", "doomed.OnDestroy"));
}

TEST_F(FrameLoopTest, PaintsOnlyWhenARepaintWasRequested) {
    // Three frames run but one paint is made: running a frame does not by itself ask for a
    // repaint.
    backend.RunFrames(3);
    EXPECT_EQ(paints, 1);  // the first frame
    EXPECT_TRUE(std::isinf(world.SecondsUntilNextFrame()));

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    Element& child = root.AddChild("child");
    auto& component = child.AddComponent<Plain>();
    backend.RunFrame();
    const Case cases[] = {
        {"explicit request", [&] { world.RequestRepaint(); }},
        {"rectangle", [&] { child.SetSizeDelta({10, 10}); }},
        {"active flag", [&] { child.SetActive(false); }},
        {"sibling order", [&] { root.AddChild("last"); child.SetAsLastSibling(); }},
        {"component enabled", [&] { component.SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        int before = paints;
        // Shows that things are quiet before the change, so the paint counted afterwards can only
        // come from it.
        backend.RunFrames(2);
        EXPECT_EQ(paints, before) << c.what << " (nothing changed yet)";
        c.change();
        EXPECT_EQ(world.SecondsUntilNextFrame(), 0.0) << c.what;
        // The first of the two frames paints and the second must not, which is why exactly one is
        // added.
        backend.RunFrames(2);
        EXPECT_EQ(paints, before + 1) << c.what;
    }
    EXPECT_EQ(backend.paintedFrames(), paints);
}

TEST_F(FrameLoopTest, LayoutRunsWhenDirtyAndItsOwnChangesDoNotLoop) {
    Element& child = root.AddChild("child");
    // The pass moves a rectangle, a change that would normally ask for more work. If it marked the
    // layout dirty again, every frame would lay out anew and the loop would never rest.
    world.SetLayoutPass([&] {
        ++layouts;
        child.SetSizeDelta({static_cast<float>(layouts), 5});  // what a layout group does
    });
    backend.RunFrames(3);
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(std::isinf(world.SecondsUntilNextFrame()));
    world.MarkLayoutDirty();
    backend.RunFrames(3);
    EXPECT_EQ(layouts, 2);
    EXPECT_EQ(paints, 2);  // its rectangle change is painted in the same frame
}

TEST_F(FrameLoopTest, IdleWaitFollowsTheRoutines) {
    auto& owner = root.AddComponent<Plain>();
    backend.RunFrame();
    EXPECT_TRUE(std::isinf(world.SecondsUntilNextFrame()));
    RoutineHandle timed = owner.StartRoutine([]() -> Routine { co_await WaitForSeconds{2.0}; }());
    // The wait is the time the routine has left: 2.0 at the start, then 1.75 after one frame of
    // 0.25.
    EXPECT_DOUBLE_EQ(world.SecondsUntilNextFrame(), 2.0);
    backend.RunFrame();
    EXPECT_DOUBLE_EQ(world.SecondsUntilNextFrame(), 1.75);
    // A condition can turn true at any moment, so it has to be asked every frame and the wait
    // falls to zero, whatever the timed routine has left.
    RoutineHandle polling = owner.StartRoutine([]() -> Routine { co_await WaitUntil{[] { return false; }}; }());
    EXPECT_EQ(world.SecondsUntilNextFrame(), 0.0);
    // Stopping both routines brings the infinite wait back, so a stopped routine must not keep the
    // loop awake.
    owner.StopRoutine(polling);
    owner.StopRoutine(timed);
    EXPECT_TRUE(std::isinf(world.SecondsUntilNextFrame()));
    backend.QueueKeyDown(KeyCode::A);
    EXPECT_EQ(world.SecondsUntilNextFrame(), 0.0);  // input wakes it
}

TEST_F(FrameLoopTest, ClocksAdvanceByTheFixedStepAndStayConstantWithinAFrame) {
    std::vector<double> seen;
    root.AddComponent<Recorder>().onUpdate = [&](Recorder&) { seen.push_back(Time::time()); };
    root.AddComponent<Recorder>().onUpdate = [&](Recorder&) { seen.push_back(Time::time()); };
    backend.RunFrames(2);
    // Two components updated in one frame read the same time, and the clock has already moved on
    // by a step when the first frame updates.
    EXPECT_THAT(seen, ElementsAre(0.25, 0.25, 0.5, 0.5));
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 0.5);
    EXPECT_EQ(Time::frameCount(), 2);
    // One second at 0.25 a step is four frames, on top of the two already run.
    backend.RunSeconds(1.0);
    EXPECT_EQ(Time::frameCount(), 6);
    // Six frames of 0.25 made 1.5, and the negative delta must not turn the clock back from there.
    world.RunFrame(-1.f, 2.0);  // a bad delta is taken as zero
    EXPECT_DOUBLE_EQ(Time::time(), 1.5);
}

TEST_F(FrameLoopTest, AFrameCannotBeRunFromInsideAFrame) {
    // The inner call comes from an Update, so a frame is under way. It is refused with an error
    // and the frame count stays at 1.
    root.AddComponent<Recorder>().onUpdate = [&](Recorder&) { backend.RunFrame(); };
    backend.RunFrame();
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "RunFrame refused : a frame is already running"));
}

TEST_F(FrameLoopTest, ExceptionInAPassIsLoggedAndTheFrameGoesOn) {
    world.SetLayoutPass([] { throw std::runtime_error("bad layout"); });
    backend.RunFrame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad layout"));
    // The paint pass comes after layout, so a count of 1 proves that the exception did not end the
    // frame.
    EXPECT_EQ(paints, 1);
}

}  // namespace
