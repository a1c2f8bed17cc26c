#pragma once
// A grid whose cells shrink in steps, from the preferred size down to the minimum,
// until every child fits in its rectangle; checked every frame, recomputed when the
// rectangle's size or the number of children changes. When even the minimum does not
// fit, the minimum is used and the children overflow.

#include <cstdint>

#include "engine/core/Vectors.h"
#include "engine/ui/GridLayoutGroup.h"

namespace VyrUI::UIElements {

class ResizableGridLayoutGroup : public Engine::GridLayoutGroup {
public:
    // Editor fields.
    int32_t _subDisivision = 10;  // steps between the minimum and the preferred size
    Engine::Vector2 _minCellSize;
    Engine::Vector2 _preferedCellSize;

    // Whether `count` cells of `cell` fit in the rectangle of `size`, with the grid's
    // padding and spacing. A dimension whose cell plus spacing is 0 or less holds any number.
    bool CellSizeFits(Engine::Vector2 cell, Engine::Vector2 size, int count) const;

protected:
    void Update() override;

private:
    Engine::Vector2 ChooseCellSize(Engine::Vector2 size, int count) const;

    Engine::Vector2 _lastSize{-1.f, -1.f};
    float _lastNBElement = -1.f;
};

}  // namespace VyrUI::UIElements
