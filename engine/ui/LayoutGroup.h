#pragma once
// The base of layout groups: padding, the alignment of the children inside the padded
// area, and the children it lays out (active, not ignoring layout). A group publishes
// its own minimum/preferred/flexible sizes from its children (priority 0).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

class Element;

struct RectOffset {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }
    friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& padding() const { return _padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return _totalMin[0]; }
    float preferredWidth() const override { return _totalPreferred[0]; }
    float flexibleWidth() const override { return _totalFlexible[0]; }
    float minHeight() const override { return _totalMin[1]; }
    float preferredHeight() const override { return _totalPreferred[1]; }
    float flexibleHeight() const override { return _totalFlexible[1]; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void SetDirty();

    const std::vector<Element*>& rectChildren() const { return _rectChildren; }
    // 0 for the horizontal axis, 1 for the vertical one.
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where a block of `requiredSpace` starts along the axis in the padded area.
    float GetStartOffset(int axis, float requiredSpace) const;
    // 0, 0.5 or 1: the alignment's share along the axis.
    float GetAlignmentOnAxis(int axis) const;
    // The rectangle size of the group's element along the axis.
    float GetTotalSize(int axis) const;
    void SetChildAlongAxis(Element& child, int axis, float position, float size) const;
    void SetChildAlongAxis(Element& child, int axis, float position) const;

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<Element*> _rectChildren;  // gathered in CalculateLayoutInputHorizontal, used within the pass
    float _totalMin[2] = {0.f, 0.f};
    float _totalPreferred[2] = {0.f, 0.f};
    float _totalFlexible[2] = {0.f, 0.f};
};

}  // namespace Engine
