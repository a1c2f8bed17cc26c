#pragma once
// Reading the sizes an element publishes to layout. The Get* functions read the values
// as the last layout pass calculated them (a group's values need its children's); Measure
// recalculates the subtree first, so code can read a size right after changing the tree.

#include "engine/core/Rect.h"

namespace Engine {

class Element;

struct LayoutSizes {
    float minWidth = 0.f, preferredWidth = 0.f, flexibleWidth = 0.f;
    float minHeight = 0.f, preferredHeight = 0.f, flexibleHeight = 0.f;
};

class LayoutUtility {
public:
    static float GetMinWidth(const Element& element);
    static float GetPreferredWidth(const Element& element);  // never below the minimum
    static float GetFlexibleWidth(const Element& element);
    static float GetMinHeight(const Element& element);
    static float GetPreferredHeight(const Element& element);
    static float GetFlexibleHeight(const Element& element);
    // axis 0 = horizontal, 1 = vertical.
    static float GetMinSize(const Element& element, int axis);
    static float GetPreferredSize(const Element& element, int axis);
    static float GetFlexibleSize(const Element& element, int axis);

    // Recalculates the layout inputs of the element's subtree, then reads them.
    static LayoutSizes Measure(Element& element);
};

}  // namespace Engine
