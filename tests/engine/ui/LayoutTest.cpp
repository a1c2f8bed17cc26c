/*
 * Runs the layout groups, the size fitter and the measuring code, and compares the resulting
 * screen rectangles with numbers worked out by hand. Several tests share one nested column, built
 * on demand, and change a single thing in it. Layout is settled by running a frame, so rectangles
 * are read after that, while Measure can be asked before it. The last test looks at the dirty flag
 * and the count of painted frames, to see when a layout pass is needed at all.
 */
#include <cmath>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "tests/engine/ui/UITest.h"

namespace Engine::Testing {
namespace {

class LayoutTest : public UITest {
protected:
    // Gives an element fixed size requests, so that expected rectangles follow from plain sums.
    // Rows that matter by their height alone leave both widths at -1.
    static LayoutElement& Sized(Element& e, float minHeight, float preferredHeight, float preferredWidth = -1.f,
                                float flexibleWidth = -1.f) {
        auto& layout = e.AddComponent<LayoutElement>();
        layout.SetMinHeight(minHeight);
        layout.SetPreferredHeight(preferredHeight);
        layout.SetPreferredWidth(preferredWidth);
        layout.SetFlexibleWidth(flexibleWidth);
        return layout;
    }

    // A padded column holding a fixed row A and a row of two (B fixed, C flexible).
    void BuildColumn() {
        column = &Box(Root(), "Column", {0, 0, 200, 10});
        auto& group = column->AddComponent<VerticalLayoutGroup>();
        group.SetPadding({10, 10, 10, 10});
        group.SetSpacing(5);
        group.SetChildControlSize(true, true);
        // Children are stretched across the width but not down the height, so A becomes 180 wide
        // and keeps its own height.
        group.SetChildForceExpand(true, false);
        fitter = &column->AddComponent<ContentSizeFitter>();
        fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

        a = &column->AddChild("A");
        Sized(*a, 20, 30);
        row = &column->AddChild("Row");
        auto& rowGroup = row->AddComponent<HorizontalLayoutGroup>();
        rowGroup.SetSpacing(4);
        rowGroup.SetChildControlSize(true, true);
        // With no forced expansion the spare width goes to the child that asks for it, C with its
        // flexible width of 1.
        rowGroup.SetChildForceExpand(false, false);
        b = &row->AddChild("B");
        Sized(*b, 10, 40, 50);
        c = &row->AddChild("C");
        Sized(*c, 0, 20, 30, 1);
        // Large enough that counting it by mistake would show up at once in the column's height.
        Element& hidden = column->AddChild("Hidden");
        Sized(hidden, 100, 100);
        hidden.SetActive(false);
    }

    // These stay null until BuildColumn has run, so a test has to call it before using them.
    Element* column = nullptr;
    ContentSizeFitter* fitter = nullptr;
    Element *a = nullptr, *row = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(LayoutTest, NestedGroupsWithAFitterGiveExactRectangles) {
    BuildColumn();
    backend.RunFrame();
    EXPECT_EQ(column->screenRect(), (Rect{0, 0, 200, 95})) << "10 + 30 + 5 + 40 + 10; the inactive child counts not";
    EXPECT_EQ(a->screenRect(), (Rect{10, 10, 180, 30}));
    // The row is as high as its tallest child, B with 40, and starts at 10 + 30 + 5.
    EXPECT_EQ(row->screenRect(), (Rect{10, 45, 180, 40}));
    EXPECT_EQ(b->screenRect(), (Rect{10, 45, 50, 40}));
    // C starts after B and the gap, 10 + 50 + 4, and gets what is left of the row: 180 - 54 = 126.
    EXPECT_EQ(c->screenRect(), (Rect{64, 45, 126, 20})) << "C takes the spare width; its height stays preferred";
}

TEST_F(LayoutTest, SpaceBelowPreferredIsSharedFromTheMinimums) {
    BuildColumn();
    // Left on, the fitter would set the height back to 95 and there would be no shortage to share.
    fitter->SetEnabled(false);
    // The minimum is 20 padding + 20 + 5 + 10. With (60 - 55) / (95 - 55) = 1/8, A gets 20 + 10/8
    // = 21.25 and the row 10 + 30/8 = 13.75. The row starts at 10 + 21.25 + 5 = 36.25.
    column->SetSizeDelta({200, 60});  // minimum 55, preferred 95: an eighth of the way
    backend.RunFrame();
    EXPECT_FLOAT_EQ(a->screenRect().height, 21.25f);
    EXPECT_FLOAT_EQ(row->screenRect().height, 13.75f);
    EXPECT_FLOAT_EQ(row->screenRect().y, 36.25f);
}

TEST_F(LayoutTest, MeasureReadsSizesRightAfterATreeChange) {
    BuildColumn();
    backend.RunFrame();
    Sized(column->AddChild("Extra"), 7, 12);
    // No frame has run since the child was added, so Measure has to take in the changed tree by
    // itself. The new child adds its own height and one more gap of 5.
    LayoutSizes sizes = LayoutUtility::Measure(*column);
    EXPECT_FLOAT_EQ(sizes.preferredHeight, 95.f + 5.f + 12.f);
    EXPECT_FLOAT_EQ(sizes.minHeight, 55.f + 5.f + 7.f);
    backend.RunFrame();
    EXPECT_FLOAT_EQ(column->screenRect().height, 112.f);
}

TEST_F(LayoutTest, LabelPublishesItsTextSize) {
    Element& holder = Box(Root(), "Holder", {0, 0, 120, 10});
    auto& group = holder.AddComponent<VerticalLayoutGroup>();
    group.SetChildControlSize(true, true);
    holder.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto& label = holder.AddChild("Text").AddComponent<Label>();
    label.SetText("a few words that wrap at this width");
    backend.RunFrame();
    // The holder has no padding, so the text gets its full width of 120, and the expected height
    // comes from the label's own layout at that width.
    float expected = label.layout().PreferredHeight(120.f);
    EXPECT_GT(label.layout().LineCount(120.f), 1);
    EXPECT_FLOAT_EQ(holder.screenRect().height, expected);
    EXPECT_FLOAT_EQ(label.element().screenRect().height, expected);

    // Another text in a narrower holder: the next pass measures it again, at the new width.
    label.SetText("a few more words that wrap at a narrower width, over more lines");
    // Changes the width alone; the height stays as the fitter left it, for the next pass to
    // correct.
    holder.SetSizeDelta({80.f, holder.sizeDelta().y});
    backend.RunFrame();
    EXPECT_GT(label.layout().PreferredHeight(80.f), expected);
    EXPECT_FLOAT_EQ(holder.screenRect().height, label.layout().PreferredHeight(80.f));
}

TEST_F(LayoutTest, GridPlacesCellsRowByRowAndFitsItsHeight) {
    Element& gridElement = Box(Root(), "Grid", {0, 0, 200, 10});
    auto& grid = gridElement.AddComponent<GridLayoutGroup>();
    grid.SetPadding({5, 5, 5, 5});
    grid.SetCellSize({40, 30});
    grid.SetSpacing({10, 5});
    gridElement.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 6; ++i) gridElement.AddChild();
    backend.RunFrame();
    // Inside the padding 190 is left, and four cells with three gaps take exactly 4 * 40 + 3 * 10
    // = 190. The fourth cell starts at 5 + 3 * 50 = 155.
    EXPECT_EQ(gridElement.GetChild(3)->screenRect(), (Rect{155, 5, 40, 30})) << "four columns fit";
    // Index 5 is the second cell of the second row: x is 5 + 50 and y is 5 + 35. Two rows give a
    // height of 10 + 60 + 5 = 75.
    EXPECT_EQ(gridElement.GetChild(5)->screenRect(), (Rect{55, 40, 40, 30}));
    EXPECT_FLOAT_EQ(gridElement.screenRect().height, 75.f);

    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
    backend.RunFrame();
    // With two columns, index 5 is the second cell of the third row, so y is 5 + 2 * 35 = 75.
    EXPECT_EQ(gridElement.GetChild(5)->screenRect(), (Rect{55, 75, 40, 30}));
    EXPECT_FLOAT_EQ(gridElement.screenRect().height, 10.f + 3 * 30.f + 2 * 5.f);
}

TEST_F(LayoutTest, ZeroSizeCellsAndEmptyGroupsStayFinite) {
    struct Case {
        Vector2 cell, spacing;
        GridLayoutGroup::Constraint constraint;
    };
    // Cell plus gap is the step between cells, and it is zero or negative in at least one
    // direction in each case. Dividing the free space by such a step would give infinite,
    // undefined or negative results.
    for (const Case& k : {Case{{0, 0}, {0, 0}, GridLayoutGroup::Constraint::Flexible},
                          Case{{0, 20}, {0, 0}, GridLayoutGroup::Constraint::Flexible},
                          Case{{0, 0}, {-5, -5}, GridLayoutGroup::Constraint::FixedRowCount},
                          Case{{30, 0}, {0, 0}, GridLayoutGroup::Constraint::FixedColumnCount}}) {
        Element& gridElement = Box(Root(), "Grid", {0, 0, 0, 0});
        auto& grid = gridElement.AddComponent<GridLayoutGroup>();
        grid.SetCellSize(k.cell);
        grid.SetSpacing(k.spacing);
        grid.SetConstraint(k.constraint, 3);
        // The horizontal fit makes the grid's width depend on its number of columns, which is the
        // value at risk here.
        gridElement.AddComponent<ContentSizeFitter>().SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 5; ++i) gridElement.AddChild();
        Element& empty = Box(Root(), "Empty", {0, 0, 0, 0});
        empty.AddComponent<VerticalLayoutGroup>();
        empty.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        backend.RunFrame();
        // The first and last cells show whether an error builds up along the grid; the empty group
        // has no children to take a size from.
        for (Element* e : {&gridElement, gridElement.GetChild(0), gridElement.GetChild(4), &empty}) {
            Rect r = e->screenRect();
            EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height))
                << e->name << " with cell " << k.cell.x << "×" << k.cell.y;
            EXPECT_GE(r.width, 0.f);
            EXPECT_GE(r.height, 0.f);
        }
        // Both are removed at once, so the next case starts with an empty root and its elements
        // share no frame with these.
        DestroyImmediate(gridElement);
        DestroyImmediate(empty);
    }
}

TEST_F(LayoutTest, AMoveAloneNeedsARepaintButNoLayoutPass) {
    BuildColumn();
    backend.RunFrame();
    // The frame above must have settled the layout, or the checks of the flag below would prove
    // nothing.
    ASSERT_FALSE(world.layoutDirty());
    const int64_t painted = backend.paintedFrames();
    // Moves the column down by 40 without touching any size.
    column->SetAnchoredPosition({0, 40});
    EXPECT_FALSE(world.layoutDirty()) << "no size a layout reads has changed";
    backend.RunFrame();
    // Exactly one more painted frame: the move is drawn although no layout was due.
    EXPECT_EQ(backend.paintedFrames(), painted + 1);
    EXPECT_EQ(a->screenRect(), (Rect{10, 50, 180, 30})) << "the children move with it";
    // A change of size does mark the layout dirty. The next pass makes A 160 - 20 = 140 wide, and
    // its height and place stay the same.
    column->SetSizeDelta({160, 10});
    EXPECT_TRUE(world.layoutDirty());
    backend.RunFrame();
    EXPECT_EQ(a->screenRect(), (Rect{10, 50, 140, 30}));
}

}  // namespace
}  // namespace Engine::Testing
