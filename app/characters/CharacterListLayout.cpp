/*
 * Compares the grid's width with the last fitted one on each update and recomputes columns and
 * cell size only when they differ.
 */
#include "app/characters/CharacterListLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Element.h"
#include "engine/ui/GridLayoutGroup.h"

namespace NoctavisTools {

// Each column takes a tile and a gap, except that the last needs no gap, hence the one spacing
// added to the width. With gaps of 12, an inner width of 600 gives 612 / 302, so 2 columns.
int CharacterListLayout::ColumnsFor(float innerWidth, float spacing) {
    return std::max(1, static_cast<int>(std::floor((innerWidth + spacing) / (MIN_TILE_WIDTH + spacing))));
}

void CharacterListLayout::Fit(float width) {
    // Recorded before the grid check, so a call without a grid also counts as fitted.
    _fittedWidth = width;
    Engine::GridLayoutGroup* grid = _grid.get();
    if (!grid) return;
    const float spacing = grid->spacing().x;
    const float inner = std::max(width - grid->padding().horizontal(), 0.f);
    const int columns = ColumnsFor(inner, spacing);
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount, columns);
    // Shares out what the gaps leave: 600 wide with 2 columns gives (600 - 12) / 2 = 294 for each
    // tile.
    grid->SetCellSize({std::max((inner - spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns), 0.f),
                       TILE_HEIGHT});
}

void CharacterListLayout::Update() {
    if (const Engine::GridLayoutGroup* grid = _grid.get()) {
        const float width = grid->element().rect().width;
        if (width != _fittedWidth) Fit(width);
    }
}

}  // namespace NoctavisTools
