/*
 * Centres a column by recomputing the group's side paddings when the width differs from the last
 * one applied.
 */
#include "app/themes/ReadableColumn.h"

#include <algorithm>

#include "engine/core/Element.h"
#include "engine/ui/LayoutGroup.h"

namespace NoctavisTools {

// A width of 1000 with a maximum of 720 gives 140; 740 gives 10, raised to the minimum of 16.
float ReadableColumn::SideMargin(float width) const { return std::max(_minMargin, (width - _maxWidth) / 2.f); }

void ReadableColumn::Update() {
    Engine::LayoutGroup* group = _layoutGroup.get();
    const float width = element().rect().width;
    if (!group || width == _appliedWidth) return;
    _appliedWidth = width;
    Engine::RectOffset padding = group->padding();
    padding.left = padding.right = SideMargin(width);
    group->SetPadding(padding);
}

}  // namespace NoctavisTools
