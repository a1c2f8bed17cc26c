#pragma once
// A rating drawn as a row of dice over a slider: a value of n lights the dice 1 to n.
// _dice0 stands for a rating of 0 and keeps its own colour. The unlit colour is the one
// _dice1 has when the widget is created. sliderValue(), SetSliderValue (clamped to the
// range), SetSliderInteractible, AddListener and RemoveListener come from VyrSlider.

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "vyrui/UIElements/VyrSlider.h"

namespace Engine {
class Image;
}

namespace NoctavisTools {

class DiceCharacteristicSlider : public VyrUI::UIElements::VyrSlider {
public:
    // Editor fields (the slider's range and whole-number stepping are set on _slider).
    float _largeDiceSize = 28.f;
    float _smallDiceSize = 20.f;
    Engine::Color _enabledColor{1.f, 0.f, 0.f, 1.f};
    Engine::Handle<Engine::Image> _dice0;
    Engine::Handle<Engine::Image> _dice1;
    Engine::Handle<Engine::Image> _dice2;
    Engine::Handle<Engine::Image> _dice3;
    Engine::Handle<Engine::Image> _dice4;
    Engine::Handle<Engine::Image> _dice5;

    // Lights _dice1 to _dice5 up to `value`; run on every change of the slider's value.
    void UdpateDiceColor(float value);
    // Every die image gets the large or the small edge length.
    void SetDiceImageSize(bool large);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Color _disabledColor;
    Engine::ListenerId _valueListener = 0;
};

}  // namespace NoctavisTools
