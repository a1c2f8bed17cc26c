#pragma once
// The height of a form piece that stacks its parts in a vertical layout: top and bottom
// padding, the spacing between its active children and its parts' heights, as minimum
// and preferred height alike.

#include "engine/core/Handle.h"

namespace Engine {
class Element;
class HorizontalOrVerticalLayoutGroup;
class LayoutElement;
}  // namespace Engine

namespace NoctavisTools {

// The part's preferred height as it publishes it now (0 for none).
float PartHeight(const Engine::Handle<Engine::LayoutElement>& part);
// Paddings and spacing of `group` over the active children of `container`, plus `parts`.
float StackHeight(const Engine::HorizontalOrVerticalLayoutGroup* group, const Engine::Element& container, float parts);
// Minimum and preferred height of `layout` (nothing for none).
void SetFormPieceHeight(Engine::LayoutElement* layout, float height);

}  // namespace NoctavisTools
