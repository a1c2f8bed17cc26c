/*
 * Drives the minimum and preferred size of one dimension from the other, and leaves Update early
 * while ratio, master dimension and size are unchanged.
 */
#include "vyrui/UIElements/AspectRatioLayoutElement.h"

#include "engine/core/Element.h"
#include "vyrui/UIElements/LayoutSizeChange.h"

namespace VyrUI::UIElements {

void AspectRatioLayoutElement::Awake() { _rectTransform = &element(); }

void AspectRatioLayoutElement::Update() {
    const Engine::Vector2 size = _rectTransform->rect().size();
    if (_ratio == _previousRatio && _masterAspect == _previousMasterAspect && !SizeChanged(_previousSize, size)) return;
    _previousMasterAspect = _masterAspect;
    _previousRatio = _ratio;
    if (_masterAspect == MasterAspect::WidthControlHeight) {
        // The minimum follows the other minimum, the preferred size the actual rectangle: at ratio
        // 0.5 a width of 200 prefers a height of 100.
        SetMinHeight(minWidth() * _ratio);
        SetPreferredHeight(size.x * _ratio);
    } else {
        SetMinWidth(minHeight() * _ratio);
        SetPreferredWidth(size.y * _ratio);
    }
    _previousSize = _rectTransform->rect().size();
}

}  // namespace VyrUI::UIElements
