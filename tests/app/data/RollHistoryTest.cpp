/*
 * Checks that a roll history keeps the newest rolls first, limits how many it holds, and saves
 * them to a JSON file. A test usually adds rolls to one instance, has them written by Flush or by
 * destroying it, then opens a second instance on the same path to see what really reached the
 * file. One test does neither and waits for the background writer. The fixture supplies the
 * folder, direct access to its files and the captured error log, so damaged files and failed
 * writes can be staged and their messages counted.
 */
#include "app/data/RollHistory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "tests/app/data/StoreFixture.h"

namespace NoctavisTools {
namespace {

// Relative to the fixture's folder. It must name the same file as RollHistory::DefaultPath(),
// which Open uses, or the checks would look at another file.
constexpr const char* FILE = "History/rolls.json";

// Equal seeds give equal records, so a test can rebuild what it expects. Seed 1 gives the faces 2,
// 10, 6, 3 and difficulty 3; seed 2 gives 3, 10, 6, 3 and no difficulty. Times lie one second
// apart per seed. Seeds must not be negative, or the first face could fall below 1.
RollRecord Roll(int32_t seed, std::optional<std::string> character = std::nullopt) {
    RollRecord record;
    record.when = RollRecord::Time(std::chrono::seconds(1'790'000'000 + seed));
    record.character = std::move(character);
    record.faces = {1 + seed % 10, 10, 6, 3};
    record.hunger = 1;
    if (seed % 2) record.difficulty = 3;
    return record;
}

class RollHistoryTest : public StoreFixture {
protected:
    // Returned by pointer so that a test can end the history's life at the close of a scope and
    // open another on the same file.
    std::unique_ptr<RollHistory> Open() const { return std::make_unique<RollHistory>(RollHistory::DefaultPath()); }
};

TEST_F(RollHistoryTest, RollsAndRerollsComeBackFromTheFileInANewInstanceNewestFirst) {
    RollRecord rouse = Roll(4, "Margaux");
    rouse.rouse = true;
    rouse.faces = {3};
    rouse.hunger = 0;
    {
        auto history = Open();
        history->Add(Roll(1));
        // A reroll goes to the latest roll, so it must come before the next Add to belong to
        // Roll(1).
        EXPECT_TRUE(history->AddReroll({{2, 3}, {9, 10}}));
        history->Add(Roll(2, "Anatole \"le Gris\""));
        history->Add(rouse);
    }  // the destructor writes what waits
    ASSERT_TRUE(Exists(FILE));
    auto reopened = Open();
    ASSERT_EQ(reopened->rolls().size(), 3u);
    EXPECT_EQ(reopened->rolls()[0], rouse);
    EXPECT_EQ(reopened->rolls()[1], Roll(2, "Anatole \"le Gris\""));
    RollRecord rerolled = Roll(1);
    rerolled.rerolls = {{{2, 3}, {9, 10}}};
    EXPECT_EQ(reopened->rolls()[2], rerolled);
    // Roll(1) has the faces 2, 10, 6, 3. The reroll replaces the dice at positions 2 and 3,
    // counted from 0, with 9 and 10.
    EXPECT_EQ(reopened->rolls()[2].FinalFaces(), (std::vector<int32_t>{2, 10, 9, 10}));
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(RollHistoryTest, KeepsTheLastFiveHundredRollsInMemoryAndOnDisk) {
    auto history = Open();
    // Of the seeds 0 to 519 the oldest 20 are dropped, which leaves 519 in front and 20 at the
    // back.
    for (int32_t i = 0; i < 520; ++i) history->Add(Roll(i));
    ASSERT_EQ(history->rolls().size(), RollHistory::MAX_ROLLS);
    EXPECT_EQ(history->rolls().front().when, Roll(519).when);
    EXPECT_EQ(history->rolls().back().when, Roll(20).when);
    ASSERT_TRUE(history->Flush());
    auto reopened = Open();
    ASSERT_EQ(reopened->rolls().size(), RollHistory::MAX_ROLLS);
    EXPECT_EQ(reopened->rolls().back().when, Roll(20).when);
}

TEST_F(RollHistoryTest, AFileWithMoreThanFiveHundredRollsKeepsTheNewest) {
    std::string rolls;
    for (int32_t i = 0; i < 501; ++i)
        rolls += (i ? "," : "") + std::string(R"({"when":"2026-12-25T10:00:00Z","hunger":0,"faces":[)") +
                 std::to_string(1 + i % 10) + "]}";
    // All entries carry the same time, so only their place can decide which one goes. Entry 0 has
    // face 1 and entry 1 has face 2; dropping the first instead of the last would put a 2 in
    // front.
    Put(FILE, R"({"dataType":"History","historyType":"Rolls","rolls":[)" + rolls + "]}");
    auto history = Open();
    ASSERT_EQ(history->rolls().size(), RollHistory::MAX_ROLLS);
    EXPECT_EQ(history->rolls().front().faces, std::vector<int32_t>{1});
}

TEST_F(RollHistoryTest, ClearEmptiesTheFileToo) {
    {
        auto history = Open();
        history->Add(Roll(1));
        // Puts the roll on disk first, so that Clear has something to remove from the file.
        // Nothing flushes after Clear: the destructor has to write the empty list.
        ASSERT_TRUE(history->Flush());
        history->Clear();
    }
    EXPECT_TRUE(Open()->rolls().empty());
    EXPECT_NE(Get(FILE).find(R"("rolls":[])"), std::string::npos) << Get(FILE);
}

TEST_F(RollHistoryTest, TheWriterWritesOnItsOwnAfterTheBatchDelay) {
    auto history = Open();
    for (int32_t i = 0; i < 5; ++i) history->Add(Roll(i));
    // The history stays open and is not flushed, so only its own writer can create the file. The
    // deadline keeps the test from hanging if that never happens.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Exists(FILE) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(Exists(FILE));
    // Renamed into place whole: the file, once there, holds every roll and no temporary file is left.
    EXPECT_EQ(RollHistory(RollHistory::DefaultPath()).rolls().size(), 5u);
    EXPECT_EQ(Tree(), (std::vector<std::string>{"History", "History/rolls.json"}));
}

TEST_F(RollHistoryTest, ADamagedFileIsMovedAsideLoggedAndNeverWrittenOver) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Beyond broken JSON and a record of another type, these are well-formed histories that break
    // a rule: faces end at 10, hunger dice are part of the dice rolled, a reroll may name only
    // existing positions (here only 0), and a roll needs its time.
    const Case cases[] = {
        {"not JSON", "{\"dataType\":\"History\",\"rolls\":["},
        {"another record", SettingsFile("RedAndBlack")},
        {"a face of 11", R"({"dataType":"History","historyType":"Rolls","rolls":[{"when":"2026-12-25T10:00:00Z","faces":[11]}]})"},
        {"more hunger than dice", R"({"dataType":"History","historyType":"Rolls","rolls":[{"when":"2026-12-25T10:00:00Z","hunger":2,"faces":[4]}]})"},
        {"a reroll of a die not rolled", R"({"dataType":"History","historyType":"Rolls","rolls":[{"when":"2026-12-25T10:00:00Z","faces":[4],"rerolls":[{"dice":[1],"faces":[7]}]}]})"},
        {"no time", R"({"dataType":"History","historyType":"Rolls","rolls":[{"faces":[4]}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the files set aside by the previous case; otherwise more than one would be
        // counted below.
        std::filesystem::remove_all(Path("History"));
        _log.Clear();
        Put(FILE, c.text);
        {
            auto history = Open();
            EXPECT_TRUE(history->rolls().empty());
            EXPECT_EQ(ErrorCount("Could not read file : " + RollHistory::DefaultPath().string()), 1u);
            // Gives the history something to save, which is what could overwrite the damaged file.
            // The new roll must end up in a fresh file beside it.
            history->Add(Roll(1));
        }
        std::vector<std::string> kept;
        for (const std::string& name : Tree())
            if (name.starts_with("History/rolls.json.damaged-")) kept.push_back(name);
        ASSERT_EQ(kept.size(), 1u);
        // The file set aside keeps its exact text, so nothing in it is lost.
        EXPECT_EQ(Get(kept.front()), c.text);
        EXPECT_EQ(Open()->rolls().size(), 1u);
    }
}

TEST_F(RollHistoryTest, AFailedWriteIsReportedAndTheRollsStayListed) {
    auto history = Open();
    // Set before the roll is added, so that the background writer cannot save it before Flush is
    // tried.
    SetReadOnly(true);
    history->Add(Roll(1));
    EXPECT_FALSE(history->Flush());
    EXPECT_EQ(ErrorCount("Could not write file : " + RollHistory::DefaultPath().string()), 1u);
    EXPECT_EQ(history->rolls().size(), 1u);
    SetReadOnly(false);
    history->Add(Roll(2));
    // The second write also carries the roll whose write failed, hence two rolls in the reopened
    // file.
    EXPECT_TRUE(history->Flush());
    EXPECT_EQ(Open()->rolls().size(), 2u);
}

TEST_F(RollHistoryTest, ARerollWithoutARollChangesNothing) {
    auto history = Open();
    EXPECT_FALSE(history->AddReroll({{0}, {5}}));
    EXPECT_TRUE(history->rolls().empty());
    // Having nothing to write counts as success, and no empty file is created for it.
    EXPECT_TRUE(history->Flush());
    EXPECT_FALSE(Exists(FILE));
}

}  // namespace
}  // namespace NoctavisTools
