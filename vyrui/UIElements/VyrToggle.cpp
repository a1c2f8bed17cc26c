/*
 * Passes state, interactability and listeners straight to the toolkit toggle behind _toggle and
 * keeps no copy, so an empty handle reads as off and ignores writes.
 */
#include "vyrui/UIElements/VyrToggle.h"

#include "engine/ui/Toggle.h"

namespace VyrUI::UIElements {

bool VyrToggle::toggleValue() const { return _toggle && _toggle->isOn(); }

void VyrToggle::SetToggleValue(bool value) {
    if (Engine::Toggle* toggle = _toggle.get()) toggle->SetIsOn(value);
}

void VyrToggle::SetSliderInteractible(bool value) {
    if (Engine::Toggle* toggle = _toggle.get()) toggle->SetInteractable(value);
}

Engine::ListenerId VyrToggle::AddListener(Callback call) {
    Engine::Toggle* toggle = _toggle.get();
    // Without a toggle the callback is dropped on return, not held for one assigned later.
    return toggle ? toggle->onValueChanged.AddListener(std::move(call)) : 0;
}

void VyrToggle::RemoveListener(Engine::ListenerId call) {
    if (Engine::Toggle* toggle = _toggle.get()) toggle->onValueChanged.RemoveListener(call);
}

}  // namespace VyrUI::UIElements
