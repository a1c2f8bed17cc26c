#include "app/characters/CharacSlider.h"

#include "app/characters/DiceCharacteristicSlider.h"

namespace NoctavisTools {

void CharacSlider::SetDiceImageSize(bool large) {
    if (DiceCharacteristicSlider* slider = _diceCharacteristicSlider.get()) slider->SetDiceImageSize(large);
}

float CharacSlider::sliderValue() const {
    DiceCharacteristicSlider* slider = _diceCharacteristicSlider.get();
    return slider ? slider->sliderValue() : 0.f;
}

void CharacSlider::SetSliderValue(float value) {
    if (DiceCharacteristicSlider* slider = _diceCharacteristicSlider.get()) slider->SetSliderValue(value);
}

void CharacSlider::SetSliderInteractible(bool value) {
    if (DiceCharacteristicSlider* slider = _diceCharacteristicSlider.get()) slider->SetSliderInteractible(value);
}

}  // namespace NoctavisTools
