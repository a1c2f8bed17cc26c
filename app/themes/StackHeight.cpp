/*
 * Adds up the preferred heights of a stack's active children and, given a group, its padding and
 * gaps.
 */
#include "app/themes/StackHeight.h"

#include <algorithm>

#include "engine/core/Element.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutUtility.h"

namespace NoctavisTools {

float StackHeight(Engine::Element& stack, const Engine::HorizontalOrVerticalLayoutGroup* group) {
    float height = 0.f;
    int shown = 0;
    for (int i = 0; i < stack.childCount(); ++i) {
        Engine::Element* child = stack.GetChild(i);
        if (!child->activeSelf()) continue;
        ++shown;
        height += Engine::LayoutUtility::Measure(*child).preferredHeight;
    }
    // Three shown children have two gaps; the lower bound of 0 keeps an empty stack from
    // subtracting one.
    if (group) height += group->padding().vertical() + group->spacing() * static_cast<float>(std::max(shown - 1, 0));
    return height;
}

}  // namespace NoctavisTools
