#pragma once
// The layout pass. It runs once per frame when the layout is dirty (tree and rectangle
// changes mark it, and so does MarkLayoutForRebuild; a move alone, which changes no size,
// does not), over every active subtree:
//   1. CalculateLayoutInputHorizontal, children before parents;
//   2. SetLayoutHorizontal, parents before children (self controllers first);
//   3. CalculateLayoutInputVertical, children before parents;
//   4. SetLayoutVertical, parents before children.
// No NaN or infinite size ever reaches a rectangle: such a size is taken as 0.

namespace Engine {

class Element;
class World;

class LayoutRebuilder {
public:
    // The layout will be rebuilt in the next layout pass.
    static void MarkLayoutForRebuild(Element& element);
    // Lays out the element's subtree now.
    static void ForceRebuildLayoutImmediate(Element& element);
    // Lays out every root of the world (the layout pass).
    static void RebuildAll(World& world);

    // One step of the pass over a subtree (axis 0 = horizontal, 1 = vertical).
    static void CalculateInputs(Element& element, int axis);
    static void SetLayout(Element& element, int axis);
};

}  // namespace Engine
