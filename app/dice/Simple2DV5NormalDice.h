#pragma once
// A normal V5 die: the only kind a willpower reroll may pick. A click reports the die;
// the roll screen decides whether it becomes selected, marks the dice its last reroll
// threw and numbers the dice of the best reroll (the number is the key that picks it).

#include <functional>

#include "app/dice/Simple2DV5Dice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace NoctavisTools {

class Simple2DV5NormalDice : public Simple2DV5Dice {
public:
    using SelectedCallback = std::function<void(Simple2DV5NormalDice&)>;

    V5DiceType v5DiceType() const override { return V5DiceType::Normal; }
    DiceV5Results GetDiceV5Results(int32_t result) const override;

    void Initialize(const DiceData& diceData, const OverridingSprites& overridingSprites, SelectedCallback onSelected,
                    bool interactible);
    // Body from normalDiceColor (selectedDiceColor's first colour when selected), symbol
    // from normalSymbolColor; the current selection keeps showing.
    void UpdateTheme(const DiceData& diceData, const OverridingSprites& overridingSprites) override;

    bool selected() const { return _selected; }
    // Tints the body with the selected or the normal colour.
    void SetSelected(bool selected);
    void SetInteractible(bool interactible);
    bool rerolled() const { return _rerolled; }
    // Shows or hides the reroll mark.
    void SetRerolled(bool rerolled);
    // 0: not in the best reroll; else the die's number in it (1 to 3), shown on a badge.
    int advice() const { return _advice; }
    void SetAdvice(int number);

    // Editor fields.
    Engine::Handle<Engine::Image> _visualBackground;
    Engine::Color _normalColor = Engine::Color::White();
    Engine::Color _selectedColor = Engine::Color::White();
    Engine::Handle<Engine::Button> _visualAsButton;
    Engine::Handle<Engine::Element> _rerolledMark;
    Engine::Handle<Engine::Element> _adviceMark;
    Engine::Handle<Engine::Label> _adviceNumber;

protected:
    void OnDestroy() override;

private:
    SelectedCallback _onSelected;
    Engine::ListenerId _clickListener = 0;
    bool _selected = false;
    bool _rerolled = false;
    int _advice = 0;
};

}  // namespace NoctavisTools
