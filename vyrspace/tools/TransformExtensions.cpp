/*
 * Destroys or counts the direct children of an element, without going deeper. Both destroying
 * loops run from the last index down, so taking out a child leaves the lower indexes as they were.
 */
#include "vyrspace/tools/TransformExtensions.h"

#include "engine/core/Element.h"

namespace VyrSpace {

void TransformExtensions::DestroyAllChild(Engine::Element& transform) {
    for (int i = transform.childCount() - 1; i >= 0; --i) Engine::Destroy(*transform.GetChild(i));
}

void TransformExtensions::DestroyImmediateAllChild(Engine::Element& transform) {
    // A child's OnDestroy may take siblings with it: the index is checked again each time.
    for (int i = transform.childCount() - 1; i >= 0; --i)
        if (i < transform.childCount()) Engine::DestroyImmediate(*transform.GetChild(i));
}

int TransformExtensions::ActiveChildCount(const Engine::Element& transform) {
    int count = 0;
    for (int i = 0; i < transform.childCount(); ++i) {
        const Engine::Element* child = transform.GetChild(i);
        // Destroy waits for the end of the frame, so until then a destroyed child is still listed
        // and may still be active itself; alive() leaves it out.
        if (child->alive() && child->activeSelf()) ++count;
    }
    return count;
}

// Under an inactive element this gives 0, even where ActiveChildCount gives 3.
int TransformExtensions::ActiveInHierarchyChildCount(const Engine::Element& transform) {
    int count = 0;
    for (int i = 0; i < transform.childCount(); ++i)
        if (transform.GetChild(i)->activeInHierarchy()) ++count;
    return count;
}

}  // namespace VyrSpace
