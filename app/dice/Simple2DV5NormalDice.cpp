/*
 * Reads a value by the standard rules and keeps the states a player can see on a normal die:
 * selected, rerolled and advised. A click is passed to the callback given to Initialize and
 * changes nothing here; the owner answers by calling SetSelected. The body's two colours are
 * stored by UpdateTheme and painted by SetSelected, so theme and selection can change in either
 * order.
 */
#include "app/dice/Simple2DV5NormalDice.h"

#include <string>

#include "app/dice/DiceV5ResultsTools.h"

namespace NoctavisTools {

DiceV5Results Simple2DV5NormalDice::GetDiceV5Results(int32_t result) const {
    return DiceV5ResultsTools::ResultToV5Standard(result);
}

void Simple2DV5NormalDice::Initialize(const DiceData& diceData, const OverridingSprites& overridingSprites,
                                      SelectedCallback onSelected, bool interactible) {
    _onSelected = std::move(onSelected);
    if (Engine::Button* button = _visualAsButton.get()) {
        // Takes off the listener of an earlier Initialize, so that a second call does not make one
        // click report the die twice.
        button->onClick.RemoveListener(_clickListener);
        _clickListener = button->onClick.AddListener(Engine::Guarded(*this, [this] {
            if (_onSelected) _onSelected(*this);
        }));
    }
    SetInteractible(interactible);
    UpdateTheme(diceData, overridingSprites);
}

void Simple2DV5NormalDice::UpdateTheme(const DiceData& diceData, const OverridingSprites& overridingSprites) {
    Simple2DV5Dice::UpdateTheme(diceData, overridingSprites);
    const DiceData defaults = DiceData::GetDefaultCustom();
    // The tint is stored, not painted: SetSelected at the end decides whether it shows. Without a
    // tint the previous normal colour stays.
    if (auto tint = ApplyColors(_visualBackground.get(), ColorsOf(diceData.normalDiceColor, defaults.normalDiceColor),
                                "colors"))
        _normalColor = *tint;
    _selectedColor = ColorsOf(diceData.selectedDiceColor, defaults.selectedDiceColor).front();
    Engine::Image* symbol = _resultSymbol.get();
    if (auto tint = ApplyColors(symbol, ColorsOf(diceData.normalSymbolColor, defaults.normalSymbolColor),
                                "symbolColors"))
        if (symbol) symbol->SetColor(*tint);
    // Paints the body again with the new colours while keeping the selection.
    SetSelected(_selected);
}

void Simple2DV5NormalDice::SetSelected(bool selected) {
    _selected = selected;
    if (Engine::Image* background = _visualBackground.get()) background->SetColor(selected ? _selectedColor : _normalColor);
}

void Simple2DV5NormalDice::SetRerolled(bool rerolled) {
    _rerolled = rerolled;
    if (Engine::Element* mark = _rerolledMark.get()) mark->SetActive(rerolled);
}

void Simple2DV5NormalDice::SetAdvice(int number) {
    // Negative numbers count as no advice: -1 becomes 0, which empties the label and hides the
    // mark, while 2 shows "2".
    _advice = number > 0 ? number : 0;
    if (Engine::Label* label = _adviceNumber.get()) label->SetPlainText(_advice > 0 ? std::to_string(_advice) : "");
    if (Engine::Element* mark = _adviceMark.get()) mark->SetActive(_advice > 0);
}

void Simple2DV5NormalDice::SetInteractible(bool interactible) {
    if (Engine::Button* button = _visualAsButton.get()) button->SetInteractable(interactible);
}

void Simple2DV5NormalDice::OnDestroy() {
    // The listener captures this die, so it must not stay on the button after the die is gone.
    if (Engine::Button* button = _visualAsButton.get()) button->onClick.RemoveListener(_clickListener);
}

}  // namespace NoctavisTools
