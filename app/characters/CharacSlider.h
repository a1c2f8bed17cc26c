#pragma once
// A titled rating row: a label, following the language through its binder, beside a
// dice slider to which the slider operations are forwarded.

#include "app/characters/DiceSliderRow.h"
#include "vyrui/UIElements/TitledWidget.h"

namespace NoctavisTools {

// title(), SetTitle (switches the binder off) and SetLocalizedTitle (switches it on and
// shows the wording at once) come from the title rule of the widget library;
// sliderValue(), SetSliderValue and SetSliderInteractible from DiceSliderRow.
class CharacSlider : public VyrUI::UIElements::WithLocalizedTitle<VyrUI::UIElements::WithTitle<DiceSliderRow>> {
public:
    void SetDiceImageSize(bool large);
};

}  // namespace NoctavisTools
