// The layout helpers at work on the engine's layout pass, frame by frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "tests/vyrui/WidgetTestSupport.h"
#include "vyrui/UIElements/AspectRatioLayoutElement.h"
#include "vyrui/UIElements/ResizableGridLayoutGroup.h"
#include "vyrui/UIElements/ResizableScrollRect.h"

namespace {

using Engine::Element;
using Engine::Vector2;
using VyrUI::UIElements::AspectRatioLayoutElement;
using VyrUI::UIElements::ResizableGridLayoutGroup;
using VyrUI::UIElements::ResizableScrollRect;

// The tests set the helpers' fields, run frames and then read the sizes, because the layout pass
// is what applies them. CellSizeFits is the exception and is asked directly.
class LayoutHelpersTest : public VyrUITest::WidgetTest {
protected:
    // A box at the top-left of the screen.
    Element& Box(Element& parent, const std::string& name, Vector2 size) {
        Element& box = parent.AddChild(name);
        PlaceAt(box, 0.f, 0.f);
        box.SetSizeDelta(size);
        return box;
    }
    // The grid comes back before any frame has run, so a test can set cell sizes and spacing ahead
    // of the first layout.
    ResizableGridLayoutGroup& Grid(Vector2 size, int children) {
        Element& element = Box(screen, "Grid", size);
        auto& grid = element.AddComponent<ResizableGridLayoutGroup>();
        for (int k = 0; k < children; ++k) element.AddChild("Cell" + std::to_string(k)).AddComponent<Engine::Image>();
        return grid;
    }
};

// Sizes are tried between the preferred and the minimum, in as many steps as the subdivision says,
// and the largest that holds all the children wins. With 50, 150 and 10 a step is 10.
TEST_F(LayoutHelpersTest, GridCellsShrinkInStepsUntilEveryChildFits) {
    struct Case {
        const char* name;
        Vector2 size;
        int children;
        int subdivision;
        Vector2 min, preferred, spacing;
        Vector2 expected;
    };
    // With a spacing of 10, cells of 60 go (300 + 10) / 70 = 4 to a row and 3 to a column, enough
    // for 7; cells of 70 give 3 × 2 = 6, too few. A cell of no width, or one cancelled by a
    // spacing of -150, takes up no room along the row, where the same division would be by zero.
    const Case cases[] = {
        // 60 would give 5 × 3 cells, 70 gives 4 × 2 = 8, 80 only 3 × 2 = 6.
        {"7 children take the largest step that holds them", {300, 200}, 7, 10, {50, 50}, {150, 150}, {}, {70, 70}},
        {"the preferred size when it fits", {300, 200}, 2, 10, {50, 50}, {150, 150}, {}, {150, 150}},
        {"a minimum that overflows is used as it is", {300, 200}, 7, 10, {120, 120}, {150, 150}, {}, {120, 120}},
        {"no step fits: the minimum", {300, 200}, 7, 10, {66, 66}, {166, 166}, {}, {66, 66}},
        {"subdivision 1 tries only both ends", {300, 200}, 7, 1, {50, 50}, {150, 150}, {}, {50, 50}},
        {"subdivision 0 tries only both ends", {300, 200}, 7, 0, {50, 50}, {150, 150}, {}, {50, 50}},
        {"spacing counts between cells", {300, 200}, 7, 10, {50, 50}, {150, 150}, {10, 10}, {60, 60}},
        {"cells of no width hold any number per row", {300, 200}, 7, 10, {0, 50}, {0, 150}, {}, {0, 150}},
        {"even in a grid of no width", {0, 200}, 7, 10, {0, 50}, {0, 150}, {}, {0, 150}},
        {"a spacing that cancels the cell holds any number", {300, 200}, 40, 10, {50, 50}, {150, 150}, {-150, 0}, {150, 150}},
        {"no room at all: the minimum", {0, 0}, 3, 10, {50, 50}, {150, 150}, {}, {50, 50}},
    };
    for (const auto& c : cases) {
        auto& grid = Grid(c.size, c.children);
        grid._subDisivision = c.subdivision;
        grid._minCellSize = c.min;
        grid._preferedCellSize = c.preferred;
        grid.SetSpacing(c.spacing);
        backend.RunFrames(2);
        EXPECT_EQ(grid.cellSize(), c.expected) << c.name;
        Element* last = grid.element().GetChild(c.children - 1);
        EXPECT_EQ(last->rect().size(), c.expected) << c.name;  // the layout pass applied it
        // Removed at once, before the next case puts its own grid in the same place.
        Engine::DestroyImmediate(grid.element());
    }
}

// 130 × 90 goes twice into 260 and twice into 180, so 4 cells just fit. One unit more in either
// direction leaves 1 × 2 or 2 × 1 = 2 places.
TEST_F(LayoutHelpersTest, TheSizeOfACellIsFoundFromTheGridsPaddingAndCount) {
    auto& grid = Grid({300, 200}, 0);
    grid.SetPadding({20.f, 20.f, 10.f, 10.f});  // leaves 260 × 180
    EXPECT_TRUE(grid.CellSizeFits({130, 90}, {300, 200}, 4));
    EXPECT_FALSE(grid.CellSizeFits({131, 90}, {300, 200}, 4));
    EXPECT_FALSE(grid.CellSizeFits({130, 91}, {300, 200}, 4));
    EXPECT_TRUE(grid.CellSizeFits({500, 500}, {300, 200}, 0));  // nothing to hold
    EXPECT_FALSE(grid.CellSizeFits({0, 500}, {300, 200}, 1));   // unlimited per row, but no row
}

// Two children fit at 150, seven need 70, and at 600 × 400 the preferred 150 gives 4 × 2 = 8
// places and fits again. The subdivision stays at its default here, so these results depend on it
// too.
TEST_F(LayoutHelpersTest, AGridRecomputesWhenChildrenComeAndGoOrItsSizeChanges) {
    auto& grid = Grid({300, 200}, 2);
    grid._minCellSize = {50, 50};
    grid._preferedCellSize = {150, 150};
    backend.RunFrames(2);
    EXPECT_EQ(grid.cellSize(), (Vector2{150, 150}));
    for (int k = 0; k < 5; ++k) grid.element().AddChild("More").AddComponent<Engine::Image>();
    backend.RunFrames(2);
    EXPECT_EQ(grid.cellSize(), (Vector2{70, 70}));
    grid.element().SetSizeDelta({600, 400});
    backend.RunFrames(2);
    EXPECT_EQ(grid.cellSize(), (Vector2{150, 150}));
    Engine::DestroyImmediate(*grid.element().GetChild(0));
    grid.element().SetSizeDelta({300, 200});
    backend.RunFrames(2);
    EXPECT_EQ(grid.cellSize(), (Vector2{100, 100}));  // 6 children: 3 × 2 cells of 100
}

// The height is the width times the ratio: 400 × 0.5 = 200, and the minimum width of 100 gives a
// minimum height of 50 in the same way. The group must control the child's size and expand its
// width, since the ratio starts from that width.
TEST_F(LayoutHelpersTest, AnAspectRatioDrivesTheOtherDimensionThroughTheParentsLayout) {
    Element& column = Box(screen, "Column", {400, 600});
    auto& group = column.AddComponent<Engine::VerticalLayoutGroup>();
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(true, false);  // the column's width, the ratio's height
    Element& picture = column.AddChild("Picture");
    auto& aspect = picture.AddComponent<AspectRatioLayoutElement>();
    aspect._ratio = 0.5f;
    aspect.SetMinWidth(100.f);
    backend.RunFrames(3);
    EXPECT_FLOAT_EQ(aspect.preferredHeight(), 200.f);
    EXPECT_FLOAT_EQ(aspect.minHeight(), 50.f);
    EXPECT_FLOAT_EQ(picture.rect().height, 200.f);

    aspect._ratio = 0.25f;  // the size stays: the new ratio still counts
    backend.RunFrames(2);
    EXPECT_FLOAT_EQ(picture.rect().height, 100.f);

    // The ratio stays and the width changes this time: 200 × 0.25 = 50.
    column.SetSizeDelta({200, 600});
    backend.RunFrames(3);
    EXPECT_FLOAT_EQ(picture.rect().height, 50.f);
}

// The row forces the height to 120 and leaves the width to the ratio: 120 × 1.5 = 180. The ratio
// multiplies whichever side drives, so it means height over width in one mode and width over
// height in the other.
TEST_F(LayoutHelpersTest, AHeightCanDriveTheWidth) {
    Element& row = Box(screen, "Row", {600, 120});
    auto& group = row.AddComponent<Engine::HorizontalLayoutGroup>();
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(false, true);
    Element& badge = row.AddChild("Badge");
    auto& aspect = badge.AddComponent<AspectRatioLayoutElement>();
    aspect._masterAspect = AspectRatioLayoutElement::MasterAspect::HeightControlWidth;
    aspect._ratio = 1.5f;
    backend.RunFrames(3);
    EXPECT_FLOAT_EQ(badge.rect().width, 180.f);
    EXPECT_FLOAT_EQ(aspect.preferredWidth(), 180.f);
}

// The target's size is copied into the LayoutElement, and the column's group then applies it to
// the view. While _applyWidth is off the preferred width stays at -1, which asks for nothing.
TEST_F(LayoutHelpersTest, AScrollViewTakesItsSizeFromItsTarget) {
    Element& area = Box(screen, "Area", {320, 480});
    Element& column = Box(screen, "Column", {540, 960});
    auto& group = column.AddComponent<Engine::VerticalLayoutGroup>();
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(false, false);
    Element& view = column.AddChild("Scroll");
    auto& layout = view.AddComponent<Engine::LayoutElement>();
    auto& scroll = view.AddComponent<ResizableScrollRect>();
    scroll._layoutElement = &layout;
    scroll._targetdimention = &area;
    scroll._applyHeight = true;
    backend.RunFrames(3);
    EXPECT_FLOAT_EQ(view.rect().height, 480.f);
    EXPECT_FLOAT_EQ(layout.preferredWidth(), -1.f);  // width not asked for

    scroll._applyWidth = true;  // a flag change counts even at the same size
    backend.RunFrames(3);
    EXPECT_FLOAT_EQ(view.rect().width, 320.f);

    area.SetSizeDelta({300, 200});
    backend.RunFrames(3);
    EXPECT_EQ(view.rect().size(), (Vector2{300, 200}));

    // Without a target the last copied size stays in force. The area is resized as well, to show
    // that the view no longer follows it.
    scroll._targetdimention = nullptr;  // nothing to copy: left as it is
    area.SetSizeDelta({100, 100});
    backend.RunFrames(3);
    EXPECT_EQ(view.rect().size(), (Vector2{300, 200}));
}

}  // namespace
