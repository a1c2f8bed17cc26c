#pragma once
// A scroll view whose layout element takes its preferred width and/or height from
// another rectangle (the screen area it should fill), checked every frame.

#include "engine/core/Handle.h"
#include "engine/core/Vectors.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"

namespace VyrUI::UIElements {

class ResizableScrollRect : public Engine::ScrollRect {
public:
    // Editor fields.
    Engine::Handle<Engine::LayoutElement> _layoutElement;  // the one it sizes
    Engine::Handle<Engine::Element> _targetdimention;      // the rectangle whose size it copies
    bool _applyWidth = false;
    bool _applyHeight = false;

protected:
    void Update() override;

private:
    bool _previousApplyWidth = false;
    bool _previousApplyHeight = false;
    Engine::Vector2 _previousDimention{-1.f, -1.f};
};

}  // namespace VyrUI::UIElements
