/*
 * Passes reads and writes on to the dice slider behind the handle, resolving it anew on each call;
 * without a slider, reads give 0 and writes do nothing.
 */
#include "app/characters/DiceSliderRow.h"

#include "app/characters/DiceCharacteristicSlider.h"

namespace NoctavisTools {

float DiceSliderRow::sliderValue() const {
    DiceCharacteristicSlider* slider = _diceCharacteristicSlider.get();
    return slider ? slider->sliderValue() : 0.f;
}

void DiceSliderRow::SetSliderValue(float value) {
    if (DiceCharacteristicSlider* slider = _diceCharacteristicSlider.get()) slider->SetSliderValue(value);
}

void DiceSliderRow::SetSliderInteractible(bool value) {
    if (DiceCharacteristicSlider* slider = _diceCharacteristicSlider.get()) slider->SetSliderInteractible(value);
}

}  // namespace NoctavisTools
