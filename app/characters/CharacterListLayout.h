#pragma once
// Lays the character list's tiles out in as many columns as the width holds, each at
// least MIN_TILE_WIDTH wide, the tiles stretched to share the width: one or two columns
// on a phone, more on a wide window.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class GridLayoutGroup;
}

namespace NoctavisTools {

class CharacterListLayout : public Engine::Component {
public:
    static constexpr float MIN_TILE_WIDTH = 290.f;
    static constexpr float TILE_HEIGHT = 88.f;

    // Sets the grid's columns and cell size for a grid of that width.
    void Fit(float width);
    // The columns of MIN_TILE_WIDTH (at least one) that a row of that inner width holds.
    static int ColumnsFor(float innerWidth, float spacing);

    // Editor field.
    Engine::Handle<Engine::GridLayoutGroup> _grid;

protected:
    // Refits when the grid's width changed.
    void Update() override;

private:
    float _fittedWidth = -1.f;
};

}  // namespace NoctavisTools
