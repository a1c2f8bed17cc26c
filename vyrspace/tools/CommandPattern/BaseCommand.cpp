/*
 * Execution runs the action before it looks up the history, so the lookup already sees a history
 * that the action itself opened or freed. Recording hands the history shared ownership of the
 * command.
 */
#include "vyrspace/tools/CommandPattern/BaseCommand.h"

#include <typeinfo>
#include <utility>

#include "engine/services/Log.h"
#include "vyrspace/tools/CommandPattern/CommandWatcher.h"
#include "vyrspace/tools/SingletonLookup.h"

namespace VyrSpace::CommandPattern {

BaseCommand::BaseCommand(std::string commandWatcherID) : _commandWatcherID(std::move(commandWatcherID)) {}

bool BaseCommand::Execute() {
    if (!Do(false)) return false;
    if (CommandWatcher* history = CommandWatcher::Get(_commandWatcherID)) {
        // For a command that no shared_ptr owns, lock() yields null where shared_from_this() would
        // throw. The action is done by then, so Execute still returns true.
        std::shared_ptr<BaseCommand> self = weak_from_this().lock();
        if (self)
            history->OnCommandExecuted(std::move(self));
        else
            Engine::Log::Error("Command " + DebugInfos() + " is not shared (make it with std::make_shared) : " +
                               _commandWatcherID + " cannot record it");
    }
    return true;
}

std::string BaseCommand::DebugInfos() const { return detail::ShortTypeName(typeid(*this)); }

}  // namespace VyrSpace::CommandPattern
