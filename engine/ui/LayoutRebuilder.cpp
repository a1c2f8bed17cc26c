/*
 * Walks element trees to run the layout pass: one recursion collects sizes from the bottom up, the
 * other hands out rectangles from the top down. Each axis is finished before the next starts,
 * since a height may depend on the width just set, as with wrapped text. Marking only flags the
 * world, while ForceRebuildLayoutImmediate does the work at once.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Element.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

namespace {

// An element that fails this test ends the walk there, so its whole subtree keeps its old sizes
// and rectangles.
bool Counts(const Element& element) { return element.activeSelf() && element.alive(); }

template <class T, class F>
void ForEnabled(const Element& element, F&& call) {
    for (int i = 0; i < element.componentCount(); ++i) {
        Component* c = element.GetComponentAt(i);
        if (!c || !c->alive() || !c->enabled()) continue;
        if (auto* t = ComponentCast<T>(c)) call(*t, *c);
    }
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(Element& element) { element.world().MarkLayoutDirty(); }

void LayoutRebuilder::CalculateInputs(Element& element, int axis) {
    if (!Counts(element)) return;
    // Children go first because a parent's group builds its own sizes from theirs.
    for (int i = 0; i < element.childCount(); ++i)
        if (Element* child = element.GetChild(i)) CalculateInputs(*child, axis);
    ForEnabled<ILayoutElement>(element, [axis](ILayoutElement& layout, Component&) {
        if (axis == 0) layout.CalculateLayoutInputHorizontal();
        else layout.CalculateLayoutInputVertical();
    });
}

void LayoutRebuilder::SetLayout(Element& element, int axis) {
    if (!Counts(element)) return;
    auto apply = [axis](ILayoutController& controller, Component&) {
        if (axis == 0) controller.SetLayoutHorizontal();
        else controller.SetLayoutVertical();
    };
    // Self controllers go first so that a group on the same element shares out the size they have
    // just set.
    ForEnabled<ILayoutSelfController>(element, apply);
    ForEnabled<ILayoutController>(element, [&](ILayoutController& controller, Component& component) {
        // A self controller is also an ILayoutController, so without this test it would run twice.
        if (!ComponentCast<ILayoutSelfController>(&component)) apply(controller, component);
    });
    for (int i = 0; i < element.childCount(); ++i)
        if (Element* child = element.GetChild(i)) SetLayout(*child, axis);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(Element& element) {
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(element, axis);
        SetLayout(element, axis);
    }
}

void LayoutRebuilder::RebuildAll(World& world) {
    for (int i = 0; i < world.rootCount(); ++i)
        if (Element* root = world.GetRoot(i)) ForceRebuildLayoutImmediate(*root);
    // Code reacting to the new rectangles (a scroll view back inside its bounds) runs in the next frame.
    world.RequestFrame();
}

}  // namespace Engine
