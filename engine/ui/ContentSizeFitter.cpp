/*
 * Sizes the element when the layout calls the two SetLayout methods; a change of mode or of
 * enabled state sets no size itself and only marks the element for a rebuild.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <cmath>

#include "engine/core/Element.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    _horizontalFit = mode;
    LayoutRebuilder::MarkLayoutForRebuild(element());
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    _verticalFit = mode;
    LayoutRebuilder::MarkLayoutForRebuild(element());
}

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0, _horizontalFit); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1, _verticalFit); }

// Axis 0 is horizontal and 1 vertical. An unconstrained axis keeps the size it has.
void ContentSizeFitter::Fit(int axis, FitMode mode) {
    if (mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(element(), axis)
                                          : LayoutUtility::GetPreferredSize(element(), axis);
    // NaN, infinity and negative sizes become 0, so none of them reaches the element's rect.
    if (!std::isfinite(size) || size < 0.f) size = 0.f;
    element().SetSizeWithCurrentAnchors(axis == 0 ? Axis::Horizontal : Axis::Vertical, size);
}

void ContentSizeFitter::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(element()); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(element()); }

}  // namespace Engine
