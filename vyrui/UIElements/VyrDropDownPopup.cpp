/*
 * Lets the user choose an option in a popup opened from a button. OnButtonClick hands the options,
 * the active value and two answer callbacks to the popup manager; Confirm comes back with a value,
 * which SetDropdownActiveValue looks up and SetActiveValue makes active. The active option is kept
 * as an index into _values, -1 until the first choice.
 */
#include "vyrui/UIElements/VyrDropDownPopup.h"

#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "vyrui/Popup/VyrPopupManager.h"

namespace VyrUI::UIElements {

// The range check covers both the initial -1 and a list that has since become shorter: index 2
// with two options left gives null.
VyrObject VyrDropDownPopup::dropdownValue() const {
    return InRange(_values, _activeValue) ? _values[static_cast<size_t>(_activeValue)].second : VyrObject();
}

std::vector<VyrObject> VyrDropDownPopup::dropdownValues() const { return ValuesOf(_values); }

// The search stops at the first equal value, so of two options with equal values only the earlier
// can be made active here. A missing value leaves index and caption as they were.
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

// Index and caption are set before the event, so a listener that calls dropdownValue() gets the
// new choice.
void VyrDropDownPopup::SetActiveValue(int index) {
    _activeValue = index;
    SetButtonText(index);
    OnValueChanged(index);
}

// An index out of range keeps the old caption; the error for it is logged by OnValueChanged.
void VyrDropDownPopup::SetButtonText(int index) {
    Engine::Label* label = _buttontext.get();
    if (label && InRange(_values, index)) label->SetPlainText(_values[static_cast<size_t>(index)].first);
}

void VyrDropDownPopup::Awake() {
    if (Engine::Button* button = _button.get())
        button->onClick.AddListener(Engine::Guarded(*this, [this] { OnButtonClick(); }));
}

void VyrDropDownPopup::OnDestroy() {
    if (Engine::Button* button = _button.get()) button->onClick.RemoveAllListeners();
}

void VyrDropDownPopup::OnButtonClick() {
    using VyrUI::Popup::VyrButtonData;
    VyrUI::Popup::VyrButtonDataList answers{
        std::make_shared<VyrButtonData>(VyrButtonData::ButtonType::Confirm, _popupConfirmAction, ConfirmCallback(),
                                        true, false),
        std::make_shared<VyrButtonData>(VyrButtonData::ButtonType::Cancel, _popupCancelAction, CancelCallback(),
                                        false, true)};
    VyrUI::Popup::VyrPopupManager* manager = PopupManager();
    if (!manager) return;
    // The popup gets the active value rather than its index, and its answers carry values too;
    // null is passed while nothing is active.
    manager->ShowDropdownPopup(VyrUI::Popup::VyrPopupBase::Skin::Default, title(), std::nullopt, _values,
                               dropdownValue(), answers);
}

// The lookup runs when the user confirms, against the options of that moment. If they were
// replaced while the popup was open and the value is gone, that is logged and the active option
// stays.
std::function<void(const VyrObject&)> VyrDropDownPopup::ConfirmCallback() {
    return Engine::Guarded(*this, [this](const VyrObject& value) { SetDropdownActiveValue(value); });
}

std::function<void(const VyrObject&)> VyrDropDownPopup::CancelCallback() {
    return Engine::Guarded(*this, [this](const VyrObject& value) { OnCancel(value); });
}

VyrUI::Popup::VyrPopupManager* VyrDropDownPopup::PopupManager() const {
    VyrUI::Popup::VyrPopupManager* manager = VyrUI::Popup::VyrPopupManager::Instance();
    if (!manager) Engine::Log::Error("No popup manager to open the dropdown : " + element().name);
    return manager;
}

void VyrDropDownPopup::OnCancel(const VyrObject& value) { Engine::Log::Info("OnCancel : " + value.ToString()); }

void VyrDropDownPopup::LogMissingValue(const VyrObject& value, size_t count) {
    Engine::Log::Error("Can't find object element : " + value.ToString() + " in " + std::to_string(count) +
                       " elements.");
}

}  // namespace VyrUI::UIElements
