#pragma once
// A slider over the toolkit's one: its value and range, listeners taking the new value,
// and the titled and localised variants. Without a toolkit slider the listeners are not
// registered and the value reads 0.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIEvent.h"
#include "vyrui/UIElements/TitledWidget.h"

namespace Engine {
class Slider;
}

namespace VyrUI::UIElements {

class VyrSlider : public Engine::Component {
public:
    using Callback = Engine::UIEvent<float>::Callback;

    // Editor field.
    Engine::Handle<Engine::Slider> _slider;

    float sliderValue() const;
    float sliderMin() const;
    float sliderMax() const;
    // Clamped to the range; listeners are told when the value changes, as for a drag.
    void SetSliderValue(float value);
    void SetSliderInteractible(bool value);

    // 0 when there is no slider.
    Engine::ListenerId AddListener(Callback call);
    void RemoveListener(Engine::ListenerId call);

protected:
    // The creation step, for subclasses.
    void Awake() override {}
};

class VyrSliderWithTitle : public WithTitle<VyrSlider> {};

class LocalizedVyrSlider : public WithLocalizedTitle<VyrSliderWithTitle> {};

}  // namespace VyrUI::UIElements
