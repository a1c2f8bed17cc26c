#pragma once
// An undoable action: its do and undo steps, run through Execute so that the history it
// names records it. Commands are shared: make them with std::make_shared, the history
// keeps the ones it records.
//
//   auto rename = std::make_shared<Rename>("sheet", character, "Anna");
//   rename->Execute();                              // done and recorded in "sheet"
//   CommandWatcher::Get("sheet")->Undo();

#include <cstdint>
#include <memory>
#include <string>

namespace VyrSpace::CommandPattern {

class BaseCommand : public std::enable_shared_from_this<BaseCommand> {
public:
    // Position of the command that was current when this one was recorded; -1 before.
    int32_t nCommandId = -1;

    explicit BaseCommand(std::string commandWatcherID);
    virtual ~BaseCommand() = default;
    BaseCommand(const BaseCommand&) = delete;
    BaseCommand& operator=(const BaseCommand&) = delete;

    // The history this command belongs to.
    const std::string& commandWatcherID() const { return _commandWatcherID; }

    // Do(false); when it succeeds the history named by commandWatcherID, if it exists,
    // records the command. False, with nothing recorded, when Do fails.
    bool Execute();

    virtual std::string GetName() const = 0;
    // The action; `isRedo` when the history does it again after an undo.
    virtual bool Do(bool isRedo) = 0;
    virtual void Undo() = 0;
    virtual bool CanUndo() const { return true; }
    virtual bool CanRedo() const { return true; }
    // Called when the whole history is cleared.
    virtual void OnRemovedFromHistory() {}
    // The command's class name.
    virtual std::string DebugInfos() const;

private:
    std::string _commandWatcherID;
};

}  // namespace VyrSpace::CommandPattern
