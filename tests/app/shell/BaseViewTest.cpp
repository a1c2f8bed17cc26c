/*
 * Checks that the view identifiers convert to fixed 32-bit numbers, and that a start called
 * through the base class reaches a view's own override, or does nothing when there is none.
 */
#include "app/shell/BaseView.h"

#include <gtest/gtest.h>

using NoctavisTools::BaseView;
using View = BaseView::NoctavisView;

namespace {

struct PlainView : BaseView {
    View noctavisView() const override { return View::About; }
    int built = 0;
};

// Counts in the inherited field, so one start leaves 1 here and 0 in a plain view.
struct BuildingView : PlainView {
    void SceneStart() override { ++built; }
};

}  // namespace

TEST(BaseView, IdentifiersKeepTheirStoredNumbers) {
    struct Case {
        View view;
        int32_t number;
    };
    const Case cases[] = {
        {View::Unknown, 0},         {View::CharacterList, 1}, {View::CharacterCreation, 2}, {View::V5Roll2D, 3},
        {View::Option, 4},          {View::ApplicationData, 5}, {View::About, 6},
    };
    for (const auto& c : cases) EXPECT_EQ(static_cast<int32_t>(c.view), c.number);
    // The numbers are compared as int32_t, so the enum must be four bytes wide.
    static_assert(sizeof(View) == 4);
}

TEST(BaseView, StartRunsTheViewsOwnStartOrNothing) {
    PlainView plain;
    BuildingView building;
    BaseView& plainBase = plain;
    BaseView& buildingBase = building;
    plainBase.SceneStart();
    buildingBase.SceneStart();
    EXPECT_EQ(plain.built, 0);
    EXPECT_EQ(building.built, 1);
    EXPECT_EQ(buildingBase.noctavisView(), View::About);
}
