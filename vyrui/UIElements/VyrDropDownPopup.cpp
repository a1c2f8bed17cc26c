#include "vyrui/UIElements/VyrDropDownPopup.h"

#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace VyrUI::UIElements {

VyrObject VyrDropDownPopup::dropdownValue() const {
    return InRange(_values, _activeValue) ? _values[static_cast<size_t>(_activeValue)].second : VyrObject();
}

std::vector<VyrObject> VyrDropDownPopup::dropdownValues() const { return ValuesOf(_values); }

void VyrDropDownPopup::SetDropdownActiveValue(const VyrObject& value) {
    int index = IndexOfValue(_values, value);
    if (index < 0) {
        LogMissingValue(value, _values.size());
        return;
    }
    SetActiveValue(index);
}

bool VyrDropDownPopup::ExistDropdownValue(const VyrObject& value) const { return IndexOfValue(_values, value) >= 0; }

void VyrDropDownPopup::SetDropdownInteractible(bool value) {
    if (Engine::Button* button = _button.get()) button->SetInteractable(value);
}

void VyrDropDownPopup::SetPopupConfirmAction(const std::string& confirm) { _popupConfirmAction = confirm; }

void VyrDropDownPopup::SetPopupCancelAction(const std::string& cancel) { _popupCancelAction = cancel; }

void VyrDropDownPopup::SetActiveValue(int index) {
    _activeValue = index;
    SetButtonText(index);
    OnValueChanged(index);
}

void VyrDropDownPopup::SetButtonText(int index) {
    Engine::Label* label = _buttontext.get();
    if (label && InRange(_values, index)) label->SetText(_values[static_cast<size_t>(index)].first);
}

void VyrDropDownPopup::Awake() {
    if (Engine::Button* button = _button.get())
        button->onClick.AddListener(Engine::Guarded(*this, [this] { OnButtonClick(); }));
}

void VyrDropDownPopup::OnDestroy() {
    if (Engine::Button* button = _button.get()) button->onClick.RemoveAllListeners();
}

void VyrDropDownPopup::OnButtonClick() {}

void VyrDropDownPopup::OnCancel(const VyrObject& value) { Engine::Log::Info("OnCancel : " + value.ToString()); }

void VyrDropDownPopup::LogMissingValue(const VyrObject& value, size_t count) {
    Engine::Log::Error("Can't find object element : " + value.ToString() + " in " + std::to_string(count) +
                       " elements.");
}

}  // namespace VyrUI::UIElements
