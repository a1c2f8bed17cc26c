#pragma once
// A layout element carrying expand settings for the code that lays it out; it behaves
// as a plain layout element.

#include <vector>

#include "engine/core/Vectors.h"
#include "engine/ui/LayoutElement.h"

namespace VyrUI::UIElements {

class ExpandableLayoutElement : public Engine::LayoutElement {
public:
    // Editor fields.
    bool _expandWidth = false;
    bool _expandHeight = false;
    std::vector<Engine::Vector2> _childSize;
};

}  // namespace VyrUI::UIElements
