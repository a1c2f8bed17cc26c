#pragma once
// The base of the rows that carry a dice slider: they forward the slider operations to it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace NoctavisTools {

class DiceCharacteristicSlider;

class DiceSliderRow : public Engine::Component {
public:
    // Editor field.
    Engine::Handle<DiceCharacteristicSlider> _diceCharacteristicSlider;

    // 0 without a dice slider.
    float sliderValue() const;
    // Clamped to the slider's range.
    void SetSliderValue(float value);
    void SetSliderInteractible(bool value);
};

}  // namespace NoctavisTools
