#pragma once
// What the layout pass asks of components (see LayoutRebuilder.h for the order).
//
// A layout element publishes minimum, preferred and flexible sizes; -1 means "no
// value" (another element of the same element or the default 0 applies). When several
// components of one element publish, the highest layoutPriority with a value wins, and
// among equal priorities the largest value. A controller sets the rectangles of its
// children (a layout group) or of its own element (a self controller: ContentSizeFitter).

namespace Engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called children first, horizontal before vertical, before the values are read.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.f; }
    virtual float preferredWidth() const { return -1.f; }
    virtual float flexibleWidth() const { return -1.f; }
    virtual float minHeight() const { return -1.f; }
    virtual float preferredHeight() const { return -1.f; }
    virtual float flexibleHeight() const { return -1.f; }
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    // Called parents first, horizontal before vertical.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its own element's size; runs before the other controllers of that element.
class ILayoutSelfController : public ILayoutController {};

// An element with an ignoring component is left out of its parent's layout group.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace Engine
