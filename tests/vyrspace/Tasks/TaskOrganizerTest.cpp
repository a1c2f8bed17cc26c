/*
 * Tests a scheduler that spreads weighted tasks over frames, with a budget of 1 per frame. AddTask
 * runs a task at once and returns true if it fits and nothing is waiting; otherwise the task is
 * queued, or refused if its weight is invalid. Each frame walks the queue and runs what fits, and
 * the total work is then compared with the budget, logged if it is over, and set back to zero.
 * AddTaskRoutine wraps the same admission in a routine that ends once the task has run.
 */
#include "vyrspace/tools/Tasks/TaskOrganizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace {

using VyrSpace::Task;
using VyrSpace::TaskOrganizer;

// Makes StartRoutine callable from the tests, which need a component to run routines on.
struct Owner : Engine::Component {
    using Engine::Component::StartRoutine;
};

class TaskOrganizerTest : public ::testing::Test {
protected:
    // A task that records the frame it ran in under its name.
    std::shared_ptr<Task> Work(float weight, std::string name) {
        // The frame number is read when the task runs, not when it is made. That is how the tests
        // tell work done at once from work done later.
        return std::make_shared<Task>(weight, [this, name] { ran.push_back(name + "@" + std::to_string(Engine::Time::frameCount())); });
    }
    std::vector<std::string> ExceedLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines())
            if (line.text.rfind("Exedding", 0) == 0) lines.push_back(line.text);
        return lines;
    }

    Engine::LogCapture log;
    Engine::World world;
    Engine::HeadlessBackend backend{world, 200.f, 200.f};
    // The lookup creates the organizer, so the world has to be declared before this line.
    TaskOrganizer& organizer = *TaskOrganizer::Instance();
    std::vector<std::string> ran;
};

TEST_F(TaskOrganizerTest, ATaskRunsAtOnceWhenItFitsAndNothingWaits) {
    backend.RunFrame();  // frame 1
    EXPECT_TRUE(organizer.AddTask(Work(0.6f, "first")));
    EXPECT_FALSE(organizer.AddTask(Work(0.6f, "second")));  // over this frame's budget
    EXPECT_TRUE(organizer.remanTask());
    // 0.6 + 0.1 would fit, but running it now would let it overtake the second task.
    EXPECT_FALSE(organizer.AddTask(Work(0.1f, "third")));  // fits, but one is waiting
    EXPECT_EQ(ran, std::vector<std::string>{"first@1"});
    backend.RunFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first@1", "second@2", "third@2"}));
    EXPECT_FALSE(organizer.remanTask());
}

TEST_F(TaskOrganizerTest, EachFrameRunsTheWaitingTasksThatFitInOrder) {
    struct Case {
        const char* name;
        std::vector<float> weights;
        std::vector<std::string> ran;  // "index@frame", the queue filled in frame 1
    };
    // In the first case 0.5 runs, 0.75 would make 1.25 and is passed over, and 0.25 still fits;
    // the 0.75 runs a frame later. In the third, 0.5 + 0.5 fills the budget and ends the walk, so
    // even a weight of 0 has to wait.
    const Case cases[] = {
        {"a heavy task is skipped for lighter ones", {0.5f, 0.75f, 0.25f}, {"0@2", "2@2", "1@3"}},
        {"a task of the whole budget runs alone", {1.f, 0.25f}, {"0@2", "1@3"}},
        {"a full budget stops the walk", {0.5f, 0.5f, 0.f}, {"0@2", "1@2", "2@3"}},
        {"weightless tasks all run", {0.f, 0.f, 1.f}, {"0@2", "1@2", "2@2"}},
    };
    for (const auto& c : cases) {
        ran.clear();
        // Frame numbers start again for each case, so the expected lists can all count from frame
        // 1.
        Engine::Time::Reset();
        backend.RunFrame();  // frame 1
        // Without this the first tasks would run on admission, in frame 1, and the queue would not
        // be tested.
        organizer.NotifyNotTaskableNotStoppableWork(1.f);  // the frame is full: everything waits
        std::vector<std::shared_ptr<Task>> queued;
        for (size_t k = 0; k < c.weights.size(); ++k) {
            queued.push_back(Work(c.weights[k], std::to_string(k)));
            EXPECT_FALSE(organizer.AddTask(queued.back())) << c.name;
        }
        backend.RunFrames(2);
        EXPECT_EQ(ran, c.ran) << c.name;
        for (const auto& task : queued) EXPECT_TRUE(task->isComplete()) << c.name;
        EXPECT_FALSE(organizer.remanTask()) << c.name;
    }
}

TEST_F(TaskOrganizerTest, WeightsBeyondTheBudgetOrThatAreNoAmountAreRefused) {
    struct Case {
        float weight;
        const char* line;
    };
    // Infinity is also above the budget, yet it must get the message about not being an amount, so
    // that check has to come before the comparison with the budget.
    const Case cases[] = {
        {1.5f, "Task weight (1.5 is higher than the maximum possible in one frame (1)"},
        {std::numeric_limits<float>::quiet_NaN(), "Task weight NaN is not an amount of work, the task is refused"},
        {std::numeric_limits<float>::infinity(), "Task weight Infinity is not an amount of work, the task is refused"},
        {-0.5f, "Task weight -0.5 is not an amount of work, the task is refused"},
    };
    Owner& owner = world.CreateRoot("owner").AddComponent<Owner>();
    for (const auto& c : cases) {
        log.Clear();
        auto task = Work(c.weight, "refused");
        EXPECT_FALSE(organizer.AddTask(task));
        const Engine::RoutineHandle routine = owner.StartRoutine(organizer.AddTaskRoutine(task));
        EXPECT_FALSE(routine.running());  // refused at once: nothing to wait for
        EXPECT_FALSE(organizer.remanTask());
        const auto lines = log.Lines();
        // One line from AddTask and one from AddTaskRoutine, as both were given the same task.
        ASSERT_EQ(lines.size(), 2u) << c.line;
        EXPECT_EQ(lines[0].level, Engine::LogLevel::Error);
        EXPECT_EQ(lines[0].text, c.line);
        backend.RunFrame();
        EXPECT_FALSE(task->isComplete());
    }
    EXPECT_TRUE(ran.empty());
}

TEST_F(TaskOrganizerTest, TheRoutineEndsOnceItsTaskHasRun) {
    Owner& owner = world.CreateRoot("owner").AddComponent<Owner>();
    backend.RunFrame();
    // A weight of 1 takes the whole empty budget, so the task runs during StartRoutine. It leaves
    // nothing for the next task, which has to wait.
    const auto now = owner.StartRoutine(organizer.AddTaskRoutine(Work(1.f, "now")));
    EXPECT_FALSE(now.running());
    const auto later = owner.StartRoutine(organizer.AddTaskRoutine(Work(0.5f, "later")));
    EXPECT_TRUE(later.running());
    backend.RunFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"now@1", "later@2"}));
    backend.RunFrame();  // the routine saw the task complete
    EXPECT_FALSE(later.running());
}

TEST_F(TaskOrganizerTest, AFrameOverItsBudgetIsReportedAndTheNextStartsFromNothing) {
    backend.RunFrame();
    organizer.NotifyNotTaskableNotStoppableWork(2.f);
    // Even a weight of 0 is held back, since the work already declared is past the limit.
    EXPECT_FALSE(organizer.AddTask(Work(0.f, "after")));  // the frame is over budget
    backend.RunFrame();  // work declared between frames counts at the end of the next one
    EXPECT_EQ(ExceedLines(), std::vector<std::string>{"Exedding work this frame, max work per frame is 1, yet 2 work was done"});
    EXPECT_EQ(log.Lines().back().level, Engine::LogLevel::Info);
    EXPECT_EQ(organizer.workExecutedThisFrame, 0.f);
    backend.RunFrame();
    EXPECT_TRUE(organizer.AddTask(Work(1.f, "whole")));
    // The count has not grown: work of exactly 1 is within the budget and is not reported.
    EXPECT_EQ(ExceedLines().size(), 1u);
}

TEST_F(TaskOrganizerTest, WorkAtAdmissionAndFromTheQueueAddsUpInTheFrame) {
    backend.RunFrame();
    // Either 0.6 fits when looked at alone, one on admission and one in the next frame's walk of
    // the queue. The report adds them up to 1.2.
    organizer.AddTask(Work(0.6f, "now"));
    organizer.AddTask(Work(0.6f, "queued"));
    backend.RunFrame();  // runs the queued one; the work done at admission since frame 1 ended counts too
    EXPECT_EQ(ExceedLines(), std::vector<std::string>{"Exedding work this frame, max work per frame is 1, yet 1.2 work was done"});
}

TEST_F(TaskOrganizerTest, ATaskAddedByRunningWorkFindsThatWorkCounted) {
    backend.RunFrame();
    // Starts as true so that the check below fails if the outer task never runs.
    bool nestedRanAtOnce = true;
    // Capturing by reference is fine because the task runs inside the AddTask call below. Its 0.7
    // must be counted before its work starts, or the nested 0.5 would be let in.
    auto outer = std::make_shared<Task>(0.7f, [&] { nestedRanAtOnce = organizer.AddTask(Work(0.5f, "nested")); });
    EXPECT_TRUE(organizer.AddTask(outer));
    EXPECT_FALSE(nestedRanAtOnce);  // 0.7 + 0.5 is over the budget: it waits
    EXPECT_FLOAT_EQ(organizer.workExecutedThisFrame, 0.7f);
    EXPECT_EQ(organizer.tasks().size(), 1u);
}

TEST_F(TaskOrganizerTest, ASecondOrganizerRemovesItselfAndTheFirstKeepsWorking) {
    TaskOrganizer& copy = world.CreateRoot("copy").AddComponent<TaskOrganizer>();
    EXPECT_FALSE(copy.alive());
    EXPECT_FALSE(copy.gameRunning);
    EXPECT_EQ(TaskOrganizer::Instance(), &organizer);
    world.UnloadScene();
    backend.RunFrame();
    ASSERT_TRUE(TaskOrganizer::existInstance());  // survives the view change
    // Work of 3 is over the budget, so each routine still keeping count would log it once. Two
    // lines would mean that the removed copy is still at work.
    organizer.NotifyNotTaskableNotStoppableWork(3.f);
    backend.RunFrame();
    EXPECT_EQ(ExceedLines().size(), 1u);  // one bookkeeping routine
}

}  // namespace
