#pragma once
// Fits the roll view's parts to the rectangle of its view container: the option panel
// over the dice on a portrait screen, beside them on a landscape one; the reading, the
// strategy buttons and the roll button always at the foot; the dice cells shrunk until
// the whole pool fits the space left to them.

#include "engine/core/Component.h"
#include "engine/core/Element.h"
#include "engine/core/Handle.h"
#include "engine/core/Vectors.h"

namespace Engine {
class GridLayoutGroup;
}

namespace NoctavisTools {

class RollViewLayout : public Engine::Component {
public:
    static constexpr float PANEL_HEIGHT = 338.f;  // tab row and the tallest option view
    static constexpr float MAX_DICE_CELL = 54.f;
    static constexpr float MIN_DICE_CELL = 16.f;

    // Places the parts for a view of `size`, with `diceCount` dice to show.
    void Fit(Engine::Vector2 size, int diceCount);
    // The largest cell (up to MAX_DICE_CELL) at which `count` cells fit `area`.
    static float DiceCellFor(Engine::Vector2 area, int count, float spacing);

    // Editor fields.
    Engine::Handle<Engine::Element> _optionPanel;
    Engine::Handle<Engine::Element> _dice;
    Engine::Handle<Engine::GridLayoutGroup> _diceGrid;
    Engine::Handle<Engine::Element> _poolLabel;
    Engine::Handle<Engine::Element> _reading;
    Engine::Handle<Engine::Element> _strategies;
    Engine::Handle<Engine::Element> _roll;

protected:
    // Refits when the view's size or the number of dice changed.
    void Update() override;

private:
    int DiceCount() const;

    Engine::Vector2 _fittedSize{-1.f, -1.f};
    int _fittedDice = -1;
};

}  // namespace NoctavisTools
