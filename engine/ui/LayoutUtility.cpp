/*
 * Works out the one size an element shows to layout when several of its components may publish
 * one. The getters share the merge in GetLayoutProperty and do not run the input step themselves,
 * so their values are as fresh as the last CalculateInputs. Measure runs that step first and then
 * reads all six.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/Element.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

namespace {

// A label of priority 0 with preferred width 80 beside a LayoutElement of priority 1 set to 50
// gives 50. With the LayoutElement left at -1, the label's 80 stands.
template <class Getter>
float GetLayoutProperty(const Element& element, Getter getter, float defaultValue) {
    float value = defaultValue;
    int maxPriority = INT_MIN;
    for (int i = 0; i < element.componentCount(); ++i) {
        Component* c = element.GetComponentAt(i);
        if (!c || !c->alive() || !c->enabled()) continue;
        auto* layout = ComponentCast<ILayoutElement>(c);
        if (!layout) continue;
        int priority = layout->layoutPriority();
        if (priority < maxPriority) continue;
        float prop = getter(*layout);
        // This test has to come before maxPriority is raised, or a component of high priority
        // without a value would hide the values of those below it.
        if (!(prop >= 0.f)) continue;  // "no value" (and NaN)
        if (priority > maxPriority) {
            value = prop;
            maxPriority = priority;
        } else if (prop > value) {
            value = prop;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinWidth(const Element& e) {
    return GetLayoutProperty(e, [](const ILayoutElement& l) { return l.minWidth(); }, 0.f);
}
float LayoutUtility::GetPreferredWidth(const Element& e) {
    // The minimum wins over a smaller preferred width: a minimum of 100 with a preferred width of
    // 60 gives 100.
    return std::max(GetMinWidth(e), GetLayoutProperty(e, [](const ILayoutElement& l) { return l.preferredWidth(); }, 0.f));
}
float LayoutUtility::GetFlexibleWidth(const Element& e) {
    return GetLayoutProperty(e, [](const ILayoutElement& l) { return l.flexibleWidth(); }, 0.f);
}
float LayoutUtility::GetMinHeight(const Element& e) {
    return GetLayoutProperty(e, [](const ILayoutElement& l) { return l.minHeight(); }, 0.f);
}
float LayoutUtility::GetPreferredHeight(const Element& e) {
    return std::max(GetMinHeight(e),
                    GetLayoutProperty(e, [](const ILayoutElement& l) { return l.preferredHeight(); }, 0.f));
}
float LayoutUtility::GetFlexibleHeight(const Element& e) {
    return GetLayoutProperty(e, [](const ILayoutElement& l) { return l.flexibleHeight(); }, 0.f);
}

float LayoutUtility::GetMinSize(const Element& e, int axis) { return axis == 0 ? GetMinWidth(e) : GetMinHeight(e); }
float LayoutUtility::GetPreferredSize(const Element& e, int axis) {
    return axis == 0 ? GetPreferredWidth(e) : GetPreferredHeight(e);
}
float LayoutUtility::GetFlexibleSize(const Element& e, int axis) {
    return axis == 0 ? GetFlexibleWidth(e) : GetFlexibleHeight(e);
}

LayoutSizes LayoutUtility::Measure(Element& element) {
    LayoutRebuilder::CalculateInputs(element, 0);
    // No rectangle is set between the two steps, so a height that depends on the width, such as a
    // label's wrapped text, is measured at the width the element has now.
    LayoutRebuilder::CalculateInputs(element, 1);
    return {GetMinWidth(element),  GetPreferredWidth(element),  GetFlexibleWidth(element),
            GetMinHeight(element), GetPreferredHeight(element), GetFlexibleHeight(element)};
}

}  // namespace Engine
