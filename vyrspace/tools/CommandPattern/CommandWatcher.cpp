/*
 * Keeps the commands in one list with an index on the last done one: what lies up to the index can
 * be undone, what lies after it redone. Undo and redo move the index by one step, recording cuts
 * the list after it before appending, and removals shift it with the list. The histories
 * themselves sit in a static map shared by the whole program. Changes end in Notify, which
 * ClearCommand can hold back.
 */
#include "vyrspace/tools/CommandPattern/CommandWatcher.h"

#include <algorithm>
#include <utility>

#include "engine/services/Log.h"

namespace VyrSpace::CommandPattern {

CommandWatcher* CommandWatcher::Get(const std::string& uID) {
    auto found = _instances.find(uID);
    return found == _instances.end() ? nullptr : found->second.get();
}

CommandWatcher& CommandWatcher::Allocate(const std::string& uID) {
    // operator[] inserts an empty pointer for an unknown identifier, which the next line fills; an
    // open history is returned as it is, commands included.
    auto& slot = _instances[uID];
    if (!slot) slot = std::make_shared<CommandWatcher>();
    return *slot;
}

void CommandWatcher::Free(const std::string& uID) {
    if (_instances.erase(uID) == 0) Engine::Log::Error("CommandWatcher " + uID + " doesn't exist");
}

void CommandWatcher::AddListener(ICommandExecuted* commandExecutedInterface) {
    IDCommandExecuted.AddListener(commandExecutedInterface);
}

void CommandWatcher::RemoveListener(ICommandExecuted* commandExecutedInterface) {
    IDCommandExecuted.RemoveListener(commandExecutedInterface);
}

BaseCommand* CommandWatcher::At(int32_t index) const {
    // Null past either end lets the callers pass -1, or the position after the last command,
    // without checking it first.
    return index >= 0 && index < GetCommandsCount() ? _commands[static_cast<size_t>(index)].get() : nullptr;
}

bool CommandWatcher::CanUndo() const {
    const BaseCommand* current = At(_nCurrentCommandIndex);
    return current && current->CanUndo();
}

std::string CommandWatcher::GetUndoName() const {
    const BaseCommand* current = At(_nCurrentCommandIndex);
    return current ? current->GetName() : std::string();
}

void CommandWatcher::Undo() {
    if (!CanUndo()) return;
    // Held while it runs: an undo step may clear the history.
    std::shared_ptr<BaseCommand> current = _commands[static_cast<size_t>(_nCurrentCommandIndex)];
    current->Undo();
    --_nCurrentCommandIndex;
    Notify();
}

bool CommandWatcher::CanRedo() const {
    const BaseCommand* next = At(_nCurrentCommandIndex + 1);
    return next && next->CanRedo();
}

std::string CommandWatcher::GetRedoName() const {
    const BaseCommand* next = At(_nCurrentCommandIndex + 1);
    return next ? next->GetName() : std::string();
}

void CommandWatcher::Redo() {
    if (!CanRedo()) return;
    // The index moves before the step runs, so the command is already the current one during
    // Do(true); Undo moves it only after its step.
    ++_nCurrentCommandIndex;
    std::shared_ptr<BaseCommand> next = _commands[static_cast<size_t>(_nCurrentCommandIndex)];
    next->Do(true);
    Notify();
}

void CommandWatcher::ClearCommand(int32_t nCommandId, bool triggerDelegate) {
    auto found = std::find_if(_commands.begin(), _commands.end(),
                              [&](const auto& command) { return command->nCommandId == nCommandId; });
    if (found != _commands.end()) {
        // The test is on the position, not the id. With three commands and index 2, removing
        // position 0 gives index 1, still the same command; removing the current one makes the one
        // before it current. Later positions leave the index alone.
        if (_nCurrentCommandIndex >= found - _commands.begin()) --_nCurrentCommandIndex;
        _commands.erase(found);
    }
    if (triggerDelegate) Notify();
}

void CommandWatcher::ClearCommands(const std::vector<int32_t>& commandIdList) {
    for (int32_t id : commandIdList) ClearCommand(id, false);
    Notify();
}

void CommandWatcher::ClearHistory() {
    // The list is moved out first, so OnRemovedFromHistory sees an empty history, and the commands
    // stay alive until this method returns.
    const auto removed = std::move(_commands);
    _commands.clear();
    _nCurrentCommandIndex = -1;
    for (const auto& command : removed) command->OnRemovedFromHistory();
    Notify();
}

void CommandWatcher::OnCommandExecuted(std::shared_ptr<BaseCommand> command) {
    // The id is taken before the index moves. With three commands and index 0 after two undos, the
    // new one gets id 0, positions 1 and 2 are dropped, and it lands at position 1.
    command->nCommandId = _nCurrentCommandIndex;
    // What could have been redone is dropped.
    _commands.erase(_commands.begin() + std::min<size_t>(static_cast<size_t>(_nCurrentCommandIndex + 1), _commands.size()),
                    _commands.end());
    _commands.push_back(std::move(command));
    _nCurrentCommandIndex = GetCommandsCount() - 1;
    Notify();
}

void CommandWatcher::Notify() {
    // A listener may free this history.
    const auto keepAlive = shared_from_this();
    IDCommandExecuted.Invoke([](ICommandExecuted& listener) { listener.HasDoneCommand(); });
}

}  // namespace VyrSpace::CommandPattern
