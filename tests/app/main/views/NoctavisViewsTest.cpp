// The composition root registers one template for every view the side panel offers.

#include "app/main/views/NoctavisViews.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/shell/ApplicationScreen.h"

namespace NoctavisTools {
namespace {

TEST(NoctavisViews, EveryViewOfTheSidePanelHasExactlyOneTemplate) {
    const auto prefabs = NoctavisViewPrefabs();
    for (const BaseView::NoctavisView view : SidePanelViews()) {
        const auto count = std::count_if(prefabs.begin(), prefabs.end(), [view](const auto& prefab) {
            return prefab.noctavisView == view && prefab.build;
        });
        EXPECT_EQ(count, 1) << "view " << static_cast<int>(view);
    }
    EXPECT_EQ(prefabs.size(), SidePanelViews().size());
}

}  // namespace
}  // namespace NoctavisTools
