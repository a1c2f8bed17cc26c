/*
 * Copies a target rectangle's size into a layout element after the scroll view's own update,
 * writing only when the size or an apply flag has changed.
 */
#include "vyrui/UIElements/ResizableScrollRect.h"

#include "engine/core/Element.h"
#include "vyrui/UIElements/LayoutSizeChange.h"

namespace VyrUI::UIElements {

void ResizableScrollRect::Update() {
    ScrollRect::Update();
    Engine::LayoutElement* layout = _layoutElement.get();
    Engine::Element* target = _targetdimention.get();
    if (!layout || !target) return;
    const Engine::Vector2 size = target->rect().size();
    if (!SizeChanged(_previousDimention, size) && _applyWidth == _previousApplyWidth &&
        _applyHeight == _previousApplyHeight)
        return;
    _previousDimention = size;
    _previousApplyWidth = _applyWidth;
    _previousApplyHeight = _applyHeight;
    // Switching a flag off only stops the copying; the preferred size written earlier stays.
    if (_applyWidth) layout->SetPreferredWidth(size.x);
    if (_applyHeight) layout->SetPreferredHeight(size.y);
}

}  // namespace VyrUI::UIElements
