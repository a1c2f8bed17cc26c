/*
 * Checks undo histories that are opened, found and freed by a string id through static calls. A
 * command names its history when it is built; Execute runs Do and, if that succeeds and the
 * history is open, records the command there and notifies the listeners. Undo and Redo then move a
 * current index along the recorded commands. The commands here edit a string, so its text shows
 * which of them are in effect.
 */
#include "vyrspace/tools/CommandPattern/CommandWatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/Log.h"

namespace {

using VyrSpace::CommandPattern::BaseCommand;
using VyrSpace::CommandPattern::CommandWatcher;

// Appends its letter to a document, and takes it back off on undo.
class Append : public BaseCommand {
public:
    // The document is held by reference, so it has to exist whenever Do or Undo runs.
    Append(std::string history, std::string& document, char letter, bool succeeds = true)
        : BaseCommand(std::move(history)), _document(document), _letter(letter), _succeeds(succeeds) {}

    std::string GetName() const override { return std::string("Append ") + _letter; }
    bool Do(bool isRedo) override {
        if (!_succeeds) return false;
        _document += _letter;
        // Adds 1 for a redo and 0 for a first run.
        redone += isRedo;
        return true;
    }
    // Takes off the last letter, whichever it is, so commands on one document must be undone in
    // reverse order and only after a Do that succeeded.
    void Undo() override { _document.pop_back(); }
    void OnRemovedFromHistory() override { ++removals; }

    int redone = 0;
    int removals = 0;

private:
    std::string& _document;
    char _letter;
    bool _succeeds;
};

struct Counter : CommandWatcher::ICommandExecuted {
    int calls = 0;
    void HasDoneCommand() override { ++calls; }
};

class CommandWatcherTest : public ::testing::Test {
protected:
    // Histories stay open from one test to the next unless freed, so both ids are closed here. Get
    // is asked first because some tests free a history themselves, and freeing a missing one logs
    // an error.
    ~CommandWatcherTest() override {
        for (const char* id : {"sheet", "theme"})
            if (CommandWatcher::Get(id)) CommandWatcher::Free(id);
    }

    // The command must be held by a shared_ptr to be recorded. Returning it lets a test read its
    // counters and its use count.
    std::shared_ptr<Append> Run(const std::string& history, std::string& document, char letter) {
        auto command = std::make_shared<Append>(history, document, letter);
        EXPECT_TRUE(command->Execute());
        return command;
    }

    CommandWatcher& sheet = CommandWatcher::Allocate("sheet");
    Counter listener;
    Engine::LogCapture log;
};

TEST_F(CommandWatcherTest, ANewCommandAfterUndosDropsWhatCouldHaveBeenRedone) {
    sheet.AddListener(&listener);
    std::string text;
    Run("sheet", text, 'A');
    auto b = Run("sheet", text, 'B');
    Run("sheet", text, 'C');
    EXPECT_EQ(text, "ABC");
    sheet.Undo();
    sheet.Undo();
    EXPECT_EQ(text, "A");
    EXPECT_EQ(sheet.GetRedoName(), "Append B");
    // Two undos moved the index from 2 to 0, at A. Recording D first drops B and C behind that
    // index, leaving A and D with the index at 1.
    Run("sheet", text, 'D');

    EXPECT_EQ(text, "AD");
    ASSERT_EQ(sheet.GetCommandsCount(), 2);
    EXPECT_EQ(sheet.commands()[1]->GetName(), "Append D");
    EXPECT_EQ(sheet.nCurrentCommandIndex(), 1);
    EXPECT_EQ(sheet.GetUndoName(), "Append D");
    EXPECT_FALSE(sheet.CanRedo());
    EXPECT_EQ(sheet.GetRedoName(), "");
    EXPECT_EQ(b.use_count(), 1);  // the history let go of B
    EXPECT_EQ(b->removals, 0);     // dropped, not cleared
    EXPECT_EQ(listener.calls, 6);  // four executions and two undos
}

TEST_F(CommandWatcherTest, TwoHistoriesUndoAndRedoEachTheirOwnCommands) {
    CommandWatcher& theme = CommandWatcher::Allocate("theme");
    std::string name, colour;
    Run("sheet", name, 'a');
    Run("theme", colour, 'r');
    Run("sheet", name, 'b');
    auto g = Run("theme", colour, 'g');

    // Commands ran alternately on both histories, but each undo takes the last one of its own:
    // theme loses g, sheet loses b and then a.
    theme.Undo();
    EXPECT_EQ(colour, "r");
    EXPECT_EQ(name, "ab");
    sheet.Undo();
    sheet.Undo();
    EXPECT_EQ(name, "");
    EXPECT_FALSE(sheet.CanUndo());
    EXPECT_EQ(colour, "r");

    sheet.Redo();
    theme.Redo();
    EXPECT_EQ(name, "a");
    EXPECT_EQ(colour, "rg");
    // Only the second run of g came from a redo.
    EXPECT_EQ(g->redone, 1);
    EXPECT_EQ(sheet.nCurrentCommandIndex(), 0);
    EXPECT_EQ(theme.nCurrentCommandIndex(), 1);
    EXPECT_EQ(&CommandWatcher::Allocate("theme"), &theme);  // allocating again finds the open one
}

TEST_F(CommandWatcherTest, CommandsThatFailOrNameNoOpenHistoryAreNotRecorded) {
    sheet.AddListener(&listener);
    std::string text;
    auto failing = std::make_shared<Append>("sheet", text, 'X', false);
    EXPECT_FALSE(failing->Execute());

    auto elsewhere = std::make_shared<Append>("never-allocated", text, 'Y');
    // Execute reports whether the command ran, not whether it was recorded.
    EXPECT_TRUE(elsewhere->Execute());
    EXPECT_EQ(text, "Y");  // it ran all the same

    EXPECT_EQ(sheet.GetCommandsCount(), 0);
    EXPECT_EQ(listener.calls, 0);
    EXPECT_EQ(CommandWatcher::Get("never-allocated"), nullptr);
}

TEST_F(CommandWatcherTest, UndoAndRedoWithNothingToDoNotifyNobody) {
    sheet.AddListener(&listener);
    sheet.Undo();
    sheet.Redo();
    std::string text;
    Run("sheet", text, 'A');
    // The index is back at -1 and the command is kept for a redo, so the next Undo finds nothing
    // before it and changes nothing.
    sheet.Undo();
    listener.calls = 0;
    sheet.Undo();  // everything undone
    EXPECT_EQ(text, "");
    EXPECT_EQ(listener.calls, 0);
    EXPECT_EQ(sheet.GetUndoName(), "");
}

TEST_F(CommandWatcherTest, ClearingCommandsNotifiesOnceAndKeepsTheCurrentPosition) {
    std::string text;
    for (char letter : {'A', 'B', 'C', 'D'}) Run("sheet", text, letter);  // ids -1, 0, 1, 2
    sheet.AddListener(&listener);
    // Ids begin at -1, so 0 is B and 2 is D, while 7 matches no command and is ignored. A and C
    // remain, and the index drops from 3 to 1, on C.
    sheet.ClearCommands({0, 2, 7});
    EXPECT_EQ(listener.calls, 1);
    ASSERT_EQ(sheet.GetCommandsCount(), 2);
    EXPECT_EQ(sheet.commands()[0]->GetName(), "Append A");
    EXPECT_EQ(sheet.commands()[1]->GetName(), "Append C");
    EXPECT_EQ(sheet.nCurrentCommandIndex(), 1);

    // Id -1 is A. C is then the only command left and is still the one to undo.
    sheet.ClearCommand(-1, true);
    EXPECT_EQ(listener.calls, 2);
    EXPECT_EQ(sheet.GetUndoName(), "Append C");
}

TEST_F(CommandWatcherTest, ClearingTheHistoryTellsEveryCommand) {
    std::string text;
    auto a = Run("sheet", text, 'A');
    auto b = Run("sheet", text, 'B');
    // B is undone but stays in the history for a redo, so clearing must tell it too.
    sheet.Undo();
    sheet.AddListener(&listener);
    sheet.ClearHistory();
    EXPECT_EQ(a->removals, 1);
    EXPECT_EQ(b->removals, 1);
    EXPECT_EQ(sheet.GetCommandsCount(), 0);
    EXPECT_EQ(sheet.nCurrentCommandIndex(), -1);
    EXPECT_EQ(listener.calls, 1);
}

TEST_F(CommandWatcherTest, FreeingAMissingHistoryIsLogged) {
    CommandWatcher::Free("sheet");
    EXPECT_EQ(CommandWatcher::Get("sheet"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    CommandWatcher::Free("sheet");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "CommandWatcher sheet doesn't exist");
}

TEST_F(CommandWatcherTest, AListenerMayFreeTheHistoryItIsToldAbout) {
    struct Freer : CommandWatcher::ICommandExecuted {
        // Frees the history while it is still going through its listeners. From then on the test
        // asks Get and leaves `sheet` alone.
        void HasDoneCommand() override { CommandWatcher::Free("sheet"); }
    } freer;
    sheet.AddListener(&freer);
    sheet.AddListener(&listener);
    std::string text;
    Run("sheet", text, 'A');
    EXPECT_EQ(CommandWatcher::Get("sheet"), nullptr);
    EXPECT_EQ(listener.calls, 1);  // the pass ran to its end
}

TEST_F(CommandWatcherTest, ACommandNotMadeSharedRunsAndIsReportedUnrecorded) {
    std::string text;
    // An object on the stack has no shared owner for the history to join, so it cannot be
    // recorded. Execute still runs it and returns true, and an error is logged.
    Append plain("sheet", text, 'A');
    EXPECT_TRUE(plain.Execute());
    EXPECT_EQ(text, "A");
    EXPECT_EQ(sheet.GetCommandsCount(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Command Append is not shared"));
}

}  // namespace
