/*
 * Measures a row or column of children and then places them, one axis at a time (0 is horizontal,
 * 1 vertical). CalcAlongAxis turns the children's sizes into the group's minimum, preferred and
 * flexible totals. SetChildrenAlongAxis compares those totals with the size the group really got
 * and shares out the difference, so on each axis the calculation has to come before the placing.
 * Both read a child through GetChildSizes, which keeps measuring and placing in agreement. The
 * setters store a value and mark the group dirty.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Element.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

namespace {

// Unlike std::clamp, a range given backwards is fine: the lower bound wins.
float ClampTo(float value, float low, float high) {
    // The lower bound is tested last so that it wins: value 50 with low 80 and high 60 gives 80.
    // This happens when a child's minimum exceeds its preferred size.
    if (value > high) value = high;
    if (value < low) value = low;
    return value;
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height) {
    _childForceExpandWidth = width;
    _childForceExpandHeight = height;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlSize(bool width, bool height) {
    _childControlWidth = width;
    _childControlHeight = height;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const Element& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child that keeps its size counts with its current rect as both minimum and preferred, so
    // it can neither shrink nor grow.
    if (!controlSize) {
        Rect rect = child.rect();
        min = axis == 0 ? rect.width : rect.height;
        preferred = min;
        flexible = 0.f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: they get a share of the spare space, but PlaceChild
    // then aligns them inside it and does not stretch them.
    if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::PlaceChild(Element& child, int axis, float position, float space,
                                                 bool controlSize, float alignment) const {
    if (controlSize) {
        SetChildAlongAxis(child, axis, position, space);
        return;
    }
    // A child keeping its size sits in its space by the alignment.
    Rect rect = child.rect();
    // With a space of 100, a child 40 wide and alignment 0.5 the child starts 30 into its space. A
    // child larger than its space gets a negative shift and sticks out.
    SetChildAlongAxis(child, axis, position + (space - (axis == 0 ? rect.width : rect.height)) * alignment);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
    bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.f;
    // True when this axis runs across the children: the width of a column or the height of a row.
    // There the largest child decides; along the row or column the sizes add up.
    bool alongOtherAxis = _vertical != (axis == 1);
    const auto& children = rectChildren();
    for (Element* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after each child, so the last one is taken off again. Padding 10 and
    // two children of 30 with spacing 5 give 10 + 35 + 35 - 5 = 75. An empty group added none and
    // must stay at its padding.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    float size = GetTotalSize(axis);
    bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = _vertical != (axis == 1);
    float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();

    if (alongOtherAxis) {
        float innerSize = size - combinedPadding;
        for (Element* child : rectChildren()) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // With size 200 and padding 20 the inner size is 180: a child preferring 120 gets 120,
            // a flexible one 180. A minimum of 190 still gives 190, past the padding.
            float requiredSpace = ClampTo(innerSize, min, flexible > 0.f ? size : preferred);
            float startOffset = GetStartOffset(axis, requiredSpace);
            PlaceChild(*child, axis, startOffset, requiredSpace, controlSize, alignment);
        }
        return;
    }

    float totalMin = axis == 0 ? minWidth() : minHeight();
    float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    float position = axis == 0 ? padding().left : padding().top;
    float flexibleMultiplier = 0.f;
    float surplus = size - totalPreferred;
    if (surplus > 0.f) {
        // With no flexible child the spare space stays empty and the whole block is moved by the
        // alignment. The padding is taken off because the offset is asked for the children's space
        // alone.
        if (totalFlexible == 0.f) position = GetStartOffset(axis, totalPreferred - combinedPadding);
        else if (totalFlexible > 0.f) flexibleMultiplier = surplus / totalFlexible;
    }
    float minMaxLerp = 0.f;
    // Says how far children grow from minimum to preferred: size 150 between totals 100 and 200
    // gives 0.5. Equal totals would divide by zero, so they leave 0 and children take their
    // minimum. Below the total minimum it is also 0, and the children run past the end.
    if (totalMin != totalPreferred) minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.f, 1.f);

    for (Element* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        PlaceChild(*child, axis, position, childSize, controlSize, alignment);
        position += childSize + _spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base version is called in this pass and not in the vertical one, and it comes before
    // CalcAlongAxis walks rectChildren().
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}
void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1); }
void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0); }
void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1); }

}  // namespace Engine
