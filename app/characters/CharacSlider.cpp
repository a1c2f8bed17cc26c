/*
 * Passes the size choice for the dice pictures on to the row's dice slider; while the slider
 * handle is empty the call does nothing.
 */
#include "app/characters/CharacSlider.h"

#include "app/characters/DiceCharacteristicSlider.h"

namespace NoctavisTools {

void CharacSlider::SetDiceImageSize(bool large) {
    if (DiceCharacteristicSlider* slider = _diceCharacteristicSlider.get()) slider->SetDiceImageSize(large);
}

}  // namespace NoctavisTools
