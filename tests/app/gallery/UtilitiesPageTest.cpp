/*
 * Drives the utilities page on a headless backend with simulated pointer input, then reads back
 * what it shows. Taps and moves are aimed at named boxes in the page's view, and their effect is
 * read from the status label and from the colours of the grid cells captioned with the same names.
 * Input takes effect only as frames run, so each step queues its input, runs frames and then
 * compares.
 */
#include "app/gallery/UtilitiesPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/scene/DebugLines.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"

namespace {

using NoctavisTools::UtilitiesPage;

// The member order matters: the world is built before the backend, the UI system and the page that
// use it, and is destroyed after the first two. The log capture comes first, so it covers the
// building of all the others.
class UtilitiesPageTest : public ::testing::Test {
protected:
    UtilitiesPageTest() { backend.RunFrames(3); }
    // Debug lines are static state that outlives the world, so they are emptied and hidden here to
    // keep one test's drawing out of the next.
    ~UtilitiesPageTest() override {
        Engine::DebugLines::Clear();
        Engine::DebugLines::SetVisible(false);
    }
    std::string Status() const {
        // Picks the label by its place in the page, so adding or moving a label before the status
        // changes what is read.
        const Engine::Label* status = page.GetComponentsInChildren<Engine::Label>()[2];  // title, hint, status
        return status ? status->text() : std::string("(none)");
    }
    // The colour of the grid cell that names the box.
    Engine::Color CellOf(const std::string& box) const {
        for (const Engine::Image* cell : Cells()) {
            const Engine::Label* caption = cell->GetComponentInChildren<Engine::Label>();
            if (caption && caption->text() == box) return cell->color();
        }
        // An unknown name fails the test but still returns a default colour, so the remaining
        // checks run.
        ADD_FAILURE() << "no cell " << box;
        return {};
    }
    // Takes direct children of the grid that carry an image, in child order. A page without a grid
    // gives an empty list.
    std::vector<Engine::Image*> Cells() const {
        std::vector<Engine::Image*> cells;
        if (const Engine::Element* grid = page.Find("Grid"))
            for (int k = 0; k < grid->childCount(); ++k)
                if (Engine::Image* image = grid->GetChild(k)->GetComponent<Engine::Image>()) cells.push_back(image);
        return cells;
    }

    Engine::LogCapture log;
    Engine::World world;
    Engine::HeadlessBackend backend{world, 540.f, 960.f};
    Engine::UISystem ui{world};
    Engine::Element& page = UtilitiesPage::Build(world);
};

TEST_F(UtilitiesPageTest, AClickedBoxIsPickedAndTheHoveredOneMarkedInTheGrid) {
    // Taken before any input, from a box the test never points at, as the reference for an
    // unmarked cell.
    const Engine::Color idle = CellOf("A1");
    backend.Tap(UtilitiesPage::ScreenPointOfBox(page, "B2"));
    // Moves the pointer off B2 after the tap, so the pick and the hover fall on different boxes
    // and each can be seen by itself.
    backend.QueuePointerMove(UtilitiesPage::ScreenPointOfBox(page, "C3"));
    backend.RunFrames(2);
    EXPECT_EQ(Status(), "Picked: <b>B2</b>    Hovered: <b>C3</b>");
    EXPECT_NE(CellOf("B2"), idle);
    EXPECT_NE(CellOf("C3"), idle);
    EXPECT_NE(CellOf("B2"), CellOf("C3"));
    EXPECT_EQ(CellOf("C1"), idle);
    EXPECT_FALSE(Engine::DebugLines::lines().empty());  // the scene is drawn with debug lines

    // Leaving the boxes must clear only the hover: the status falls back to a dash and C3 to its
    // idle colour, while B2 stays picked.
    backend.QueuePointerMove({270.f, 120.f});  // over the view, above every box
    backend.RunFrames(2);
    EXPECT_EQ(Status(), "Picked: <b>B2</b>    Hovered: <b>-</b>");
    EXPECT_EQ(CellOf("C3"), idle);
}

TEST_F(UtilitiesPageTest, TheGridFitsItsNineCells) {
    const auto cells = Cells();
    // Fatal, because the next line reads the first cell to reach the grid.
    ASSERT_EQ(cells.size(), 9u);
    const Engine::Rect grid = cells[0]->element().parent()->screenRect();
    for (const Engine::Image* image : cells) {
        const Engine::Rect cell = image->element().screenRect();
        EXPECT_GE(cell.x, grid.x);
        EXPECT_LE(cell.xMax(), grid.xMax());
        EXPECT_LE(cell.yMax(), grid.yMax());
    }
}

}  // namespace
