/*
 * Admits weighted tasks against a per-frame budget and queues what does not fit. Admission and the
 * queue run from Update both add to workExecutedThisFrame, which the end-of-frame routine sets
 * back to zero. The queue run picks its tasks by their own sum, so a frame's total can pass the
 * budget, which the routine then logs.
 */
#include "vyrspace/tools/Tasks/TaskOrganizer.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/services/Log.h"
#include "vyrspace/tools/LogText.h"

namespace VyrSpace {

void TaskOrganizer::InitializeSingleton() {
    // The base step must come first, because the check below reads _instance; a component that is
    // not the instance starts no routine.
    PersistentSingleton::InitializeSingleton();
    if (_instance.get() == this) Initialize();
}

void TaskOrganizer::Initialize() {
    gameRunning = true;
    _tasks.clear();
    workExecutedThisFrame = 0.f;
    StartRoutine(GameProcess());
}

TaskOrganizer::Admission TaskOrganizer::Admit(const std::shared_ptr<Task>& task) {
    if (!task) return Admission::Refused;
    const float weight = task->taskWeight();
    // NaN fits no budget and would wait for ever; a negative weight would give work back.
    if (!std::isfinite(weight) || weight < 0.f) {
        Engine::Log::Error("Task weight " + LogText::Number(weight) + " is not an amount of work, the task is refused");
        return Admission::Refused;
    }
    if (weight > maxTaskWeightPerFrame) {
        Engine::Log::Error("Task weight (" + LogText::Number(weight) + " is higher than the maximum possible in one frame (" +
                           LogText::Number(maxTaskWeightPerFrame) + ")");
        return Admission::Refused;
    }
    // The queue must be empty, or a new task would overtake waiting ones. With a budget of 1 and
    // 0.7 done, a task of 0.2 runs now and one of 0.4 is queued.
    if (_tasks.empty() && workExecutedThisFrame + weight <= maxTaskWeightPerFrame) {
        task->CompleteTask(workExecutedThisFrame);
        return Admission::Ran;
    }
    _tasks.push_back(task);
    return Admission::Queued;
}

bool TaskOrganizer::AddTask(const std::shared_ptr<Task>& task) { return Admit(task) == Admission::Ran; }

Engine::Routine TaskOrganizer::AddTaskRoutine(std::shared_ptr<Task> task) {
    // Both a refusal and an immediate run end the routine here; a refused task never completes, so
    // waiting on it would not end.
    if (Admit(task) != Admission::Queued) co_return;
    while (!task->isComplete()) co_await Engine::NextFrame{};
}

void TaskOrganizer::RunTasks() {
    if (_tasks.empty()) return;
    // Selection counts from 0: work done at admission this frame is not included.
    std::vector<std::shared_ptr<Task>> selected;
    float sum = 0.f;
    size_t kept = 0, next = 0;
    const size_t count = _tasks.size();
    for (; next < count; ++next) {
        std::shared_ptr<Task>& task = _tasks[next];
        // With a budget of 1 and weights 0.5, 0.75, 0.5, the first and third are selected and the
        // second moves to the front of the queue.
        if (sum + task->taskWeight() > maxTaskWeightPerFrame) {
            _tasks[kept++] = std::move(task);
            continue;
        }
        sum += task->taskWeight();
        selected.push_back(std::move(task));
        if (sum == maxTaskWeightPerFrame) {
            ++next;
            break;
        }
    }
    for (; next < count; ++next) _tasks[kept++] = std::move(_tasks[next]);
    _tasks.resize(kept);
    // The work runs only after the queue is compacted, since a callback may call AddTask and so
    // grow _tasks.
    for (const auto& task : selected) task->CompleteTask(workExecutedThisFrame);
}

Engine::Routine TaskOrganizer::GameProcess() {
    while (gameRunning) {
        co_await Engine::WaitForEndOfFrame{};
        // Excess work is only logged; it is not charged to the next frame.
        if (workExecutedThisFrame > maxTaskWeightPerFrame)
            Engine::Log::Info("Exedding work this frame, max work per frame is " + LogText::Number(maxTaskWeightPerFrame) +
                              ", yet " + LogText::Number(workExecutedThisFrame) + " work was done");
        workExecutedThisFrame = 0.f;
    }
}

}  // namespace VyrSpace
