#pragma once
// A titled rating row: a label, following the language through its binder, beside a
// dice slider to which the slider operations are forwarded.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "vyrui/UIElements/TitledWidget.h"

namespace NoctavisTools {

class DiceCharacteristicSlider;

// title(), SetTitle (switches the binder off) and SetLocalizedTitle (switches it on and
// shows the wording at once) come from the title rule of the widget library.
class CharacSlider : public VyrUI::UIElements::WithLocalizedTitle<VyrUI::UIElements::WithTitle<Engine::Component>> {
public:
    // Editor field.
    Engine::Handle<DiceCharacteristicSlider> _diceCharacteristicSlider;

    void SetDiceImageSize(bool large);
    // 0 without a dice slider.
    float sliderValue() const;
    // Clamped to the slider's range.
    void SetSliderValue(float value);
    void SetSliderInteractible(bool value);
};

}  // namespace NoctavisTools
