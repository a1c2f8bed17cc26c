/*
 * Repaints five dice each time the inherited slider's value changes, through a listener held from
 * Awake to OnDestroy.
 */
#include "app/characters/DiceCharacteristicSlider.h"

#include "engine/core/Element.h"
#include "engine/ui/Image.h"

namespace NoctavisTools {

void DiceCharacteristicSlider::Awake() {
    // Read before the listener exists: once _dice1 has been lit by UdpateDiceColor, its colour no
    // longer tells the unlit one.
    if (Engine::Image* first = _dice1.get()) _disabledColor = first->color();
    _valueListener = AddListener(Engine::Guarded(*this, [this](float value) { UdpateDiceColor(value); }));
}

void DiceCharacteristicSlider::OnDestroy() {
    RemoveListener(_valueListener);
    _valueListener = 0;
}

void DiceCharacteristicSlider::UdpateDiceColor(float value) {
    const Engine::Handle<Engine::Image>* lit[] = {&_dice1, &_dice2, &_dice3, &_dice4, &_dice5};
    // Die i + 1 is lit once the value reaches it: 3 lights dice 1 to 3, and 2.5 lights two.
    for (int i = 0; i < 5; ++i)
        if (Engine::Image* dice = lit[i]->get()) dice->SetColor(value >= static_cast<float>(i + 1) ? _enabledColor : _disabledColor);
}

void DiceCharacteristicSlider::SetDiceImageSize(bool large) {
    const float size = large ? _largeDiceSize : _smallDiceSize;
    for (const auto* dice : {&_dice0, &_dice1, &_dice2, &_dice3, &_dice4, &_dice5})
        if (Engine::Image* image = dice->get()) image->element().SetSizeDelta({size, size});
}

}  // namespace NoctavisTools
