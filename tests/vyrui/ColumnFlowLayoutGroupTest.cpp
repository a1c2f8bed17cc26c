/*
 * Lays nine rows out in groups of different widths and checks how many columns they form, where
 * rows land and how high they are. The size and fit are set first and a frame is run; only then do
 * At and columnCount give the new result.
 */
#include "vyrui/UIElements/ColumnFlowLayoutGroup.h"

#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "tests/vyrui/WidgetTestSupport.h"

using VyrUI::UIElements::ColumnFlowLayoutGroup;
using Fit = Engine::ContentSizeFitter::FitMode;

namespace {

// Nine rows 20 to 40 high in a group at the top of the screen, its height fitted.
class ColumnFlowTest : public VyrUITest::WidgetTest {
protected:
    ColumnFlowTest() {
        group.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        group.SetPivot({0.f, 0.f});
        // The padding takes 20 off the width and 10 off the height; the spacing is 20 between
        // columns and 4 between rows.
        flow.SetPadding({10.f, 10.f, 5.f, 5.f});
        flow.SetSpacing({20.f, 4.f});
        flow.SetMinColumnWidth(200.f);
        for (int i = 0; i < 9; ++i) {
            Engine::Element& row = group.AddChild("Row" + std::to_string(i));
            auto& layout = row.AddComponent<Engine::LayoutElement>();
            layout.SetMinHeight(20.f);
            layout.SetPreferredHeight(40.f);
            rows.push_back(&row);
        }
    }
    void LayOut(float width, Fit fit) {
        group.SetSizeDelta({width, 0.f});
        fitter.SetVerticalFit(fit);
        backend.RunFrame();
    }
    Engine::Rect At(int i) const { return rows[static_cast<size_t>(i)]->screenRect(); }

    Engine::Element& group = screen.AddChild("Group");
    ColumnFlowLayoutGroup& flow = group.AddComponent<ColumnFlowLayoutGroup>();
    Engine::ContentSizeFitter& fitter = group.AddComponent<Engine::ContentSizeFitter>();
    std::vector<Engine::Element*> rows;
};

TEST_F(ColumnFlowTest, AWideGroupFillsItsColumnsOneRunAfterTheOther) {
    LayOut(678.f, Fit::PreferredSize);  // 658 inside: three columns of 206
    // Three columns of at least 200 and two gaps need 640 of the 658; without the gaps 618 remain,
    // or 206 each. Row 4 is the second in the middle column, at x 236 and y 49.
    ASSERT_EQ(flow.columnCount(), 3);
    const float columnLeft[] = {10.f, 236.f, 462.f};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(At(i).x, columnLeft[i / 3]);
        EXPECT_FLOAT_EQ(At(i).width, 206.f);
        EXPECT_FLOAT_EQ(At(i).y, 5.f + static_cast<float>(i % 3) * 44.f);
        EXPECT_FLOAT_EQ(At(i).height, 40.f);
    }
    EXPECT_FLOAT_EQ(group.rect().height, 5.f + 3 * 40.f + 2 * 4.f + 5.f);

    LayOut(678.f, Fit::MinSize);
    EXPECT_FLOAT_EQ(At(4).y, 5.f + 24.f);
    EXPECT_FLOAT_EQ(At(4).height, 20.f);
}

TEST_F(ColumnFlowTest, ANarrowGroupShowsOneColumnInReadingOrder) {
    LayOut(400.f, Fit::PreferredSize);
    // 380 inside is short of the 420 that two columns need, so the single column takes it all.
    ASSERT_EQ(flow.columnCount(), 1);
    for (int i = 0; i < 9; ++i) {
        EXPECT_FLOAT_EQ(At(i).x, 10.f);
        EXPECT_FLOAT_EQ(At(i).width, 380.f);
        EXPECT_FLOAT_EQ(At(i).y, 5.f + static_cast<float>(i) * 44.f);
    }
    flow.SetMaxColumns(2);
    // 1980 inside has room for nine columns of 200, but the limit of 2 gives (1980 - 20) / 2 = 980
    // each.
    LayOut(2000.f, Fit::PreferredSize);
    EXPECT_EQ(flow.columnCount(), 2) << "never more than the most columns";
    EXPECT_FLOAT_EQ(At(4).x, 10.f);
    EXPECT_FLOAT_EQ(At(5).x, 10.f + 980.f + 20.f);
    EXPECT_FLOAT_EQ(At(5).y, 5.f) << "five in the first column, four in the second";
}

TEST_F(ColumnFlowTest, HeightsBetweenMinimumAndPreferredFollowTheRoomGiven) {
    fitter.SetVerticalFit(Fit::Unconstrained);
    // This height leaves 90 for three rows, 30 each, halfway between the minimum 20 and the
    // preferred 40. The fit is off so that the height stays as set.
    group.SetSizeDelta({678.f, 5.f + 3 * 30.f + 8.f + 5.f});
    backend.RunFrame();
    EXPECT_FLOAT_EQ(At(0).height, 30.f);
    EXPECT_FLOAT_EQ(At(2).y, 5.f + 2 * 34.f);
}

}  // namespace
