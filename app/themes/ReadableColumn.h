#pragma once
// Keeps a layout group's children in a column no wider than reads well, centred, with a
// margin on each side however narrow the screen: it sets the group's side paddings
// whenever the element's width changes.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class LayoutGroup;
}

namespace NoctavisTools {

class ReadableColumn : public Engine::Component {
public:
    // Editor fields.
    Engine::Handle<Engine::LayoutGroup> _layoutGroup;
    float _maxWidth = 720.f;
    float _minMargin = 16.f;

    // The side padding for an element `width` wide.
    float SideMargin(float width) const;

protected:
    void Update() override;

private:
    float _appliedWidth = -1.f;
};

}  // namespace NoctavisTools
