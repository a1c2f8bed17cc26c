#pragma once
// Spreads weighted tasks over frames so that no frame runs more than
// maxTaskWeightPerFrame of them. A task runs at once when nothing waits and the frame's
// budget allows it; otherwise it waits, and every frame runs the waiting tasks that fit,
// first come first served (a heavy one is skipped so lighter ones behind it can run).
// Work that cannot be split is declared so that it counts against the frame.
//
//   auto task = std::make_shared<VyrSpace::Task>(0.2f, [] { BuildOneRow(); });
//   VyrSpace::TaskOrganizer::Instance()->AddTask(task);

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "vyrspace/tools/PersistentSingleton.h"
#include "vyrspace/tools/Tasks/Task.h"

namespace VyrSpace {

class TaskOrganizer : public PersistentSingleton<TaskOrganizer> {
public:
    bool gameRunning = false;  // the end-of-frame bookkeeping goes on while true
    float workExecutedThisFrame = 0.f;
    float maxTaskWeightPerFrame = 1.f;

    // There are waiting tasks.
    bool remanTask() const { return !_tasks.empty(); }
    // Waiting tasks, oldest first.
    const std::vector<std::shared_ptr<Task>>& tasks() const { return _tasks; }

    // True when the task ran at once. A weight over the budget, or one that is not a
    // finite amount of zero or more, is refused (logged) and nothing waits.
    bool AddTask(const std::shared_ptr<Task>& task);
    // The same admission, as a routine that ends once the task has run (or was refused).
    Engine::Routine AddTaskRoutine(std::shared_ptr<Task> task);
    void NotifyNotTaskableNotStoppableWork(float amountOfWork) { workExecutedThisFrame += amountOfWork; }

protected:
    void InitializeSingleton() override;
    virtual void Initialize();
    void Update() override { RunTasks(); }
    void OnDestroy() override { gameRunning = false; }

private:
    enum class Admission { Refused, Ran, Queued };
    Admission Admit(const std::shared_ptr<Task>& task);
    void RunTasks();
    Engine::Routine GameProcess();

    std::vector<std::shared_ptr<Task>> _tasks;
};

}  // namespace VyrSpace
