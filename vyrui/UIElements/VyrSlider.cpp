/*
 * Forwards each call to the toolkit slider behind _slider, which is looked up afresh every time,
 * so with an empty handle the getters give 0 and the setters do nothing.
 */
#include "vyrui/UIElements/VyrSlider.h"

#include "engine/ui/Slider.h"

namespace VyrUI::UIElements {

float VyrSlider::sliderValue() const { return _slider ? _slider->value() : 0.f; }
float VyrSlider::sliderMin() const { return _slider ? _slider->minValue() : 0.f; }
float VyrSlider::sliderMax() const { return _slider ? _slider->maxValue() : 0.f; }

void VyrSlider::SetSliderValue(float value) {
    if (Engine::Slider* slider = _slider.get()) slider->SetValue(value);
}

void VyrSlider::SetSliderInteractible(bool value) {
    if (Engine::Slider* slider = _slider.get()) slider->SetInteractable(value);
}

Engine::ListenerId VyrSlider::AddListener(Callback call) {
    Engine::Slider* slider = _slider.get();
    // The id comes from this slider's own event, so it means nothing to RemoveListener once
    // _slider refers to another one.
    return slider ? slider->onValueChanged.AddListener(std::move(call)) : 0;
}

void VyrSlider::RemoveListener(Engine::ListenerId call) {
    if (Engine::Slider* slider = _slider.get()) slider->onValueChanged.RemoveListener(call);
}

}  // namespace VyrUI::UIElements
