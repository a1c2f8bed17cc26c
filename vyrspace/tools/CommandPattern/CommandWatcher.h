#pragma once
// A named undo/redo history. Several can be open at once, each under its own
// identifier; a command is recorded in the one it names when it is executed. Listeners
// are told after every change.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vyrspace/tools/CommandPattern/BaseCommand.h"
#include "vyrspace/tools/InterfaceDelegate.h"

namespace VyrSpace::CommandPattern {

class CommandWatcher : public std::enable_shared_from_this<CommandWatcher> {
public:
    class ICommandExecuted {
    public:
        virtual ~ICommandExecuted() = default;
        virtual void HasDoneCommand() = 0;
    };

    InterfaceDelegate<ICommandExecuted> IDCommandExecuted;

    // The history with that identifier, or nullptr.
    static CommandWatcher* Get(const std::string& uID);
    // Opens the history when it is not open yet.
    static CommandWatcher& Allocate(const std::string& uID);
    // Forgets the history and its commands; logged when there is none.
    static void Free(const std::string& uID);

    void AddListener(ICommandExecuted* commandExecutedInterface);
    void RemoveListener(ICommandExecuted* commandExecutedInterface);

    bool CanUndo() const;
    // The current command's name; empty when there is nothing to undo.
    std::string GetUndoName() const;
    void Undo();
    bool CanRedo() const;
    // The next command's name; empty when there is nothing to redo.
    std::string GetRedoName() const;
    void Redo();

    // Removes the first command with that id, without OnRemovedFromHistory.
    void ClearCommand(int32_t nCommandId, bool triggerDelegate);
    // Removes each, then notifies once.
    void ClearCommands(const std::vector<int32_t>& commandIdList);
    // Calls OnRemovedFromHistory on every command, then empties the history.
    void ClearHistory();

    int GetCommandsCount() const { return static_cast<int>(_commands.size()); }
    // Oldest first.
    const std::vector<std::shared_ptr<BaseCommand>>& commands() const { return _commands; }
    // Position of the last done command; -1 when there is none.
    int32_t nCurrentCommandIndex() const { return _nCurrentCommandIndex; }

private:
    friend class BaseCommand;
    void OnCommandExecuted(std::shared_ptr<BaseCommand> command);
    void Notify();
    BaseCommand* At(int32_t index) const;

    static inline std::map<std::string, std::shared_ptr<CommandWatcher>> _instances;
    std::vector<std::shared_ptr<BaseCommand>> _commands;
    int32_t _nCurrentCommandIndex = -1;
};

}  // namespace VyrSpace::CommandPattern
