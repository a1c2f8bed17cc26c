/*
 * Gathers the children a layout group arranges and holds the arithmetic for placing them.
 * CalculateLayoutInputHorizontal has to run before the child list is read, since nothing else here
 * fills it. Totals go in through SetLayoutInputForAxis, and children are placed with
 * GetStartOffset and SetChildAlongAxis.
 */
#include "engine/ui/LayoutGroup.h"

#include <cmath>

#include "engine/core/Element.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

namespace {

float Finite(float value) { return std::isfinite(value) ? value : 0.f; }

// One enabled component that asks to be ignored is enough, whatever the others say.
bool IgnoresLayout(const Element& child) {
    for (int i = 0; i < child.componentCount(); ++i) {
        Component* c = child.GetComponentAt(i);
        if (!c || !c->alive() || !c->enabled()) continue;
        if (auto* ignorer = ComponentCast<ILayoutIgnorer>(c); ignorer && ignorer->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace

void LayoutGroup::SetPadding(const RectOffset& padding) {
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    _childAlignment = alignment;
    SetDirty();
}

void LayoutGroup::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(element()); }
void LayoutGroup::OnEnable() { SetDirty(); }
void LayoutGroup::OnDisable() { SetDirty(); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list holds plain pointers, which do not notice a child's destruction, so it is gathered
    // afresh each time.
    _rectChildren.clear();
    for (int i = 0; i < element().childCount(); ++i) {
        Element* child = element().GetChild(i);
        if (child && child->activeSelf() && child->alive() && !IgnoresLayout(*child)) _rectChildren.push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = Finite(totalMin);
    _totalPreferred[axis] = Finite(totalPreferred);
    _totalFlexible[axis] = Finite(totalFlexible);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // The anchors run row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives 1 across
    // and 5 / 3 = 1 gives 0.5 down. Reordering TextAnchor would break this.
    int index = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

float LayoutGroup::GetTotalSize(int axis) const {
    Rect rect = element().rect();
    return axis == 0 ? rect.width : rect.height;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float requiredSpace = requiredSpaceWithoutPadding + (axis == 0 ? _padding.horizontal() : _padding.vertical());
    // With a width of 200, paddings of 10 and a block of 100, the surplus is 80, so a centred
    // block starts at 10 + 40 = 50. A block that is too large makes the surplus negative, and
    // centre or end alignment then moves the start back.
    float surplus = GetTotalSize(axis) - requiredSpace;
    return (axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(Element& child, int axis, float position, float size) const {
    size = Finite(size);
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? Edge::Left : Edge::Top, Finite(position), size < 0.f ? 0.f : size);
}

void LayoutGroup::SetChildAlongAxis(Element& child, int axis, float position) const {
    Rect rect = child.rect();
    SetChildAlongAxis(child, axis, position, axis == 0 ? rect.width : rect.height);
}

}  // namespace Engine
