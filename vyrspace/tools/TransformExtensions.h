#pragma once
// Operations on an element's direct children.

namespace Engine {
class Element;
}

namespace VyrSpace {

class TransformExtensions {
public:
    // Destroys every child, last first; they go at the end of the frame.
    static void DestroyAllChild(Engine::Element& transform);
    // The same, at once: the element has no children when it returns.
    static void DestroyImmediateAllChild(Engine::Element& transform);
    // Children active themselves; a child already destroyed (at the end of the frame) does not count.
    static int ActiveChildCount(const Engine::Element& transform);
    // Children active themselves and through every ancestor.
    static int ActiveInHierarchyChildCount(const Engine::Element& transform);
};

}  // namespace VyrSpace
