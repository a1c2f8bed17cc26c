/*
 * Changes the on/off value through Set, whether the request comes from a click, a submit or code.
 * While active and enabled the toggle is registered with its group: Set looks there before
 * switching off, and has the others switched off when it goes on. The graphic follows the value,
 * and listeners are told last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (_isOn == value) return;
    if (ToggleGroup* group = _group.get(); group && isActiveAndEnabled()) {
        // The last toggle on in a strict group stays on.
        if (!value && !group->allowSwitchOff() && group->ActiveToggles().size() <= 1) return;
        // Stored before the group is notified, so that listeners of the toggles going off already
        // find this one on.
        _isOn = value;
        if (value) group->NotifyToggleOn(*this, notify);
    } else {
        _isOn = value;
    }
    ShowGraphic();
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    // The old group is left first; a disabled toggle joins the new one later, in OnEnable.
    if (ToggleGroup* old = _group.get()) old->UnregisterToggle(*this);
    _group = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != 0 || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnSubmit() {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = _graphic.get()) graphic->SetEnabled(_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
    if (ToggleGroup* group = _group.get()) {
        group->RegisterToggle(*this);
        if (_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = _group.get()) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() { onValueChanged.RemoveAllListeners(); }

}  // namespace Engine
