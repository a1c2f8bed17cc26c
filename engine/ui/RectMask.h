#pragma once
// Clips its element's subtree, both painting and raycasts, to the element's rectangle
// (a scroll view's viewport). The element's own graphics are clipped too.

#include "engine/core/Component.h"

namespace Engine {

class Element;
struct Vector2;

class RectMask : public Component {
public:
    // Whether the point lies inside every enabled mask on the element and its ancestors.
    static bool IsVisibleThrough(const Element& element, Vector2 screenPoint);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
