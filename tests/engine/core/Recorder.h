/*
 * Gives the lifecycle tests components to attach: one that turns its calls into comparable text
 * and two that do nothing.
 */
#pragma once
// A component that writes each lifecycle call it receives into a shared journal.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace EngineTest {

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(line); }
    void Clear() { lines.clear(); }
};

class Recorder : public Engine::Component {
public:
    Recorder() = default;
    // The journal is borrowed and must outlive the recorder, whose OnDestroy still writes to it.
    Recorder(Journal* journalToUse, std::string recorderTag) : journal(journalToUse), tag(std::move(recorderTag)) {}

    // Editor fields.
    Journal* journal = nullptr;
    // Read at each write, so a change renames only the lines that follow.
    std::string tag;
    // Runs after the Update line is written, so that line survives a throw.
    std::function<void(Recorder&)> onUpdate;

    using Engine::Component::StartRoutine;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        Write("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* call) {
        // Without a journal the recorder stays silent.
        if (journal) journal->Add(tag + "." + call);
    }
};

// A component with nothing to say.
class Plain : public Engine::Component {};
class OtherPlain : public Engine::Component {};

}  // namespace EngineTest
