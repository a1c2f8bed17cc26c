#pragma once
// A unit of work for the task organiser: its weight in budget units and the work itself.

#include <functional>
#include <utility>

namespace VyrSpace {

class Task {
public:
    std::function<void()> callBack;  // may be empty

    Task(float weight, std::function<void()> work) : callBack(std::move(work)), _taskWeight(weight) {}

    float taskWeight() const { return _taskWeight; }
    bool isComplete() const { return _completedTask; }

    // Marks the task complete, adds its weight to the counter, then runs the work (which
    // so sees its own weight counted).
    void CompleteTask(float& counterToIncrement) {
        _completedTask = true;
        counterToIncrement += _taskWeight;
        if (callBack) callBack();
    }
    // Marks the task complete, runs the work and returns the weight.
    float CompleteTask() {
        _completedTask = true;
        if (callBack) callBack();
        return _taskWeight;
    }

private:
    float _taskWeight;
    bool _completedTask = false;
};

}  // namespace VyrSpace
