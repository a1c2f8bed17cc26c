/*
 * Recomputes the grid's cell size when its rectangle or child count has changed since the last
 * frame seen. Update detects the change and ChooseCellSize tries sizes, asking CellSizeFits
 * whether columns times rows cover the children.
 */
#include "vyrui/UIElements/ResizableGridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Element.h"
#include "vyrui/UIElements/LayoutSizeChange.h"

namespace VyrUI::UIElements {

namespace {

// How many cells fit along one dimension: none in no room, any number when a cell
// takes no room.
double CellsAlong(float available, float cell, float spacing) {
    const float step = cell + spacing;
    if (!(step > 0.f)) return INFINITY;
    // One spacing is added because n cells have only n - 1 gaps. For 100 of room, cells of 30 and
    // spacing 5, 105 / 35 gives 3, while 100 / 35 would give 2.
    return std::max(0.0, std::floor((static_cast<double>(available) + spacing) / step));
}

}  // namespace

bool ResizableGridLayoutGroup::CellSizeFits(Engine::Vector2 cell, Engine::Vector2 size, int count) const {
    const float width = size.x - padding().horizontal();
    const float height = size.y - padding().vertical();
    const double cols = CellsAlong(width, cell.x, spacing().x);
    const double rows = CellsAlong(height, cell.y, spacing().y);
    // 0 × unlimited holds nothing.
    return count <= 0 || (cols > 0.0 && rows > 0.0 && cols * rows >= count);
}

Engine::Vector2 ResizableGridLayoutGroup::ChooseCellSize(Engine::Vector2 size, int count) const {
    if (CellSizeFits(_preferedCellSize, size, count)) return _preferedCellSize;
    if (!CellSizeFits(_minCellSize, size, count)) return _minCellSize;
    Engine::Vector2 chosen = _minCellSize;
    // Sizes grow from the minimum until one fails. With 10 steps from 50 to 100 the candidates are
    // 55, 60 and so on up to 95; 100 itself was ruled out above.
    for (int k = 1; k < _subDisivision; ++k) {
        const float t = std::clamp(static_cast<float>(k) / static_cast<float>(_subDisivision), 0.f, 1.f);
        const Engine::Vector2 candidate = _minCellSize + (_preferedCellSize - _minCellSize) * t;
        if (!CellSizeFits(candidate, size, count)) break;
        chosen = candidate;
    }
    return chosen;
}

void ResizableGridLayoutGroup::Update() {
    const Engine::Vector2 size = element().rect().size();
    const int count = element().childCount();
    // The stored count starts at -1, which no child count equals, so the first call computes a
    // size.
    if (!SizeChanged(_lastSize, size) && static_cast<float>(count) == _lastNBElement) return;
    _lastSize = size;
    _lastNBElement = static_cast<float>(count);
    SetCellSize(ChooseCellSize(size, count));
}

}  // namespace VyrUI::UIElements
