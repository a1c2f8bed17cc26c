/*
 * Exercises a fixed-size grid addressed by unbounded coordinates, where each column and row wraps
 * onto a slot by its remainder. Slots remember which column or row holds them for as long as they
 * contain a value. Writing into a slot held by another, or reading through the wrong coordinates,
 * logs an error but is still carried out, so the tests check both the messages and the stored
 * value.
 */
#include "vyrspace/tools/RollingGrid.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/services/Log.h"

namespace {

using VyrSpace::Point;
using VyrSpace::RollingGrid;

// Also checks the level of each line, so the callers need to compare only the texts.
std::vector<std::string> Texts(const Engine::LogCapture& log) {
    std::vector<std::string> texts;
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.level, Engine::LogLevel::Error) << line.text;
        texts.push_back(line.text);
    }
    return texts;
}

TEST(RollingGridTest, WritesIntoSlotsHeldByOtherColumnsOrCellsAreLogged) {
    struct Write {
        int x, y;
        std::optional<int> value;
    };
    struct Case {
        const char* name;
        std::vector<Write> before;  // written first, unlogged
        Write write;
        std::vector<std::string> logged;
    };
    // With 10 slots, column 13 falls into slot 3 and row -6 into slot 4, since the remainder is
    // taken upwards from zero. So (13, 4), (3, -6) and (3, 4) are all the same cell.
    const Case cases[] = {
        {"another column in the slot, and the cell taken",
         {{3, 4, 7}},
         {13, 4, 8},
         {"Trying to write to col 13 (3) but space already occupied by col 3",
          "Trying to write to cell 13,4 but cell is already occupied"}},
        {"the value taken out first: the slots are free", {{3, 4, 7}, {3, 4, std::nullopt}}, {13, 4, 8}, {}},
        {"another row in the slot", {{3, 4, 7}}, {3, -6, 8},
         {"Trying to write to row -6 (4) but space already occupied by row 4",
          "Trying to write to cell 3,-6 but cell is already occupied"}},
        {"the same value again: nothing to say", {{3, 4, 7}}, {3, 4, 7}, {}},
        {"another value in its own cell", {{3, 4, 7}}, {3, 4, 9}, {"Trying to write to cell 3,4 but cell is already occupied"}},
        {"emptying a cell says nothing of the cell", {{3, 4, 7}}, {3, 4, std::nullopt}, {}},
    };
    for (const auto& c : cases) {
        RollingGrid<int> grid(10, 10);
        for (const auto& w : c.before) grid.Set(w.x, w.y, w.value);
        // Created after the preparing writes, so that only the write under test is captured.
        Engine::LogCapture log;
        grid.Set(c.write.x, c.write.y, c.write.value);
        EXPECT_EQ(Texts(log), c.logged) << c.name;
        EXPECT_EQ(grid.Get(c.write.x, c.write.y), c.write.value) << c.name;  // written in every case
    }
}

TEST(RollingGridTest, ReadsOutsideTheCurrentAreaAreLoggedAndStillAnswered) {
    RollingGrid<int> grid(10, 10);
    Engine::LogCapture log;
    // No column holds the slot yet, so there is nothing to contradict and the read stays silent.
    EXPECT_EQ(grid.Get(-1, 0), std::nullopt);  // slot (9, 0), nothing there yet
    EXPECT_TRUE(log.Lines().empty());

    grid.Set(9, 0, 5);
    EXPECT_EQ(grid.Get(Point(9, 0)), 5);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(grid.Get(-1, 0), 5);  // the same cell, held by column 9
    EXPECT_EQ(Texts(log), std::vector<std::string>{"Position (-1,0) is outside of RollingGrid<int> current area."});
    log.Clear();
    EXPECT_EQ(grid.Get(9, 20), 5);  // row 20 shares slot 0 with row 0
    EXPECT_EQ(Texts(log), std::vector<std::string>{"Position (9,20) is outside of RollingGrid<int> current area."});
}

TEST(RollingGridTest, TheSlotsCountWhatTheyHold) {
    RollingGrid<std::string> grid(4, 4);
    grid.Set(Point(1, 1), "a");
    grid.Set(Point(1, 2), "b");
    grid.Set(Point(1, 1), std::nullopt);  // column 1 still holds "b"
    Engine::LogCapture log;
    // 5 wraps to slot 1 of 4. Row 3 and the cell itself are free, so the column is the only
    // complaint.
    grid.Set(5, 3, "c");  // slot 1 belongs to column 1 while it holds a value
    EXPECT_EQ(Texts(log), std::vector<std::string>{"Trying to write to col 5 (1) but space already occupied by col 1"});
    grid.Set(1, 2, std::nullopt);
    grid.Set(5, 3, std::nullopt);
    log.Clear();
    // -3 wraps to slot 1 as well. Both values in it have been taken out, so no column holds it any
    // more.
    grid.Set(-3, 0, "d");  // emptied: free for another column
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(grid.Get(-3, 0), "d");
}

TEST(RollingGridTest, AGridOfNoSizeHasOneCell) {
    Engine::LogCapture log;
    RollingGrid<int> grid(0, -2);
    EXPECT_EQ(grid.sizeX(), 1);
    EXPECT_EQ(grid.sizeY(), 1);
    // One message for each bad size; both 0 and -2 are raised to 1.
    EXPECT_EQ(log.Count("RollingGrid : size"), 2u);
    // With a single slot each way, every coordinate wraps to 0.
    grid.Set(4, 4, 1);
    EXPECT_EQ(grid.Get(4, 4), 1);
}

}  // namespace
