#include "vyrui/UIElements/LocalizedVyrDropDownPopup.h"

#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "vyrui/UIElements/LocalizedTitleRule.h"

namespace VyrUI::UIElements {

VyrObject LocalizedVyrDropDownPopup::dropdownValue() const {
    if (!_useLocalizedValue) return VyrDropDownPopup::dropdownValue();
    return InRange(_localizedValues, _activeValue) ? _localizedValues[static_cast<size_t>(_activeValue)].second
                                                   : VyrObject();
}

std::vector<VyrObject> LocalizedVyrDropDownPopup::dropdownValues() const {
    return _useLocalizedValue ? ValuesOf(_localizedValues) : VyrDropDownPopup::dropdownValues();
}

void LocalizedVyrDropDownPopup::SetDropdownValues(const std::vector<VyrDropdownPair>& values) {
    _values = values;
    _localizedValues.clear();
    _useLocalizedValue = false;
}

void LocalizedVyrDropDownPopup::SetDropdownValues(const std::vector<LocalizedVyrDropdownPair>& values) {
    _localizedValues = values;
    _values.clear();
    _useLocalizedValue = true;
}

void LocalizedVyrDropDownPopup::SetDropdownActiveValue(const VyrObject& value) {
    if (!_useLocalizedValue) return VyrDropDownPopup::SetDropdownActiveValue(value);
    int index = IndexOfValue(_localizedValues, value);
    if (index < 0) {
        LogMissingValue(value, _localizedValues.size());
        return;
    }
    SetActiveValue(index);
}

bool LocalizedVyrDropDownPopup::ExistDropdownValue(const VyrObject& value) const {
    if (!_useLocalizedValue) return VyrDropDownPopup::ExistDropdownValue(value);
    return IndexOfValue(_localizedValues, value) >= 0;
}

void LocalizedVyrDropDownPopup::SetTitle(const std::string& text) {
    SetPlainTitle(_localizeTitle.get(), _title.get(), text);
}

void LocalizedVyrDropDownPopup::SetLocalizedTitle(const Engine::LocalizedText& localizedText) {
    UIElements::SetLocalizedTitle(_localizeTitle.get(), localizedText);
}

void LocalizedVyrDropDownPopup::SetLocalizedButtonText(const Engine::LocalizedText& localizedText) {
    UIElements::SetLocalizedTitle(_localizeButtonText.get(), localizedText);
}

void LocalizedVyrDropDownPopup::SetPopupConfirmAction(const std::string& text) {
    _popupConfirmAction = text;
    _localizedPopupConfirm = {};
}

void LocalizedVyrDropDownPopup::SetLocalizedPopupConfirmAction(const Engine::LocalizedText& localizedText) {
    _localizedPopupConfirm = localizedText;
    _popupConfirmAction.clear();
}

void LocalizedVyrDropDownPopup::SetPopupCancelAction(const std::string& text) {
    _popupCancelAction = text;
    _localizedPopupCancel = {};
}

void LocalizedVyrDropDownPopup::SetLocalizedPopupCancelAction(const Engine::LocalizedText& localizedText) {
    _localizedPopupCancel = localizedText;
    _popupCancelAction.clear();
}

void LocalizedVyrDropDownPopup::OnValueChanged(int index) {
    // Out of range: the base logs it.
    if (!_useLocalizedValue || !InRange(_localizedValues, index)) return VyrDropDownPopup::OnValueChanged(index);
    OnValueChanged(VyrObject::Box(_localizedValues[static_cast<size_t>(index)]));
}

void LocalizedVyrDropDownPopup::SetButtonText(int index) {
    if (_useLocalizedValue) {
        if (InRange(_localizedValues, index))
            SetLocalizedButtonText(_localizedValues[static_cast<size_t>(index)].first);
        return;
    }
    if (Engine::LocalizeStringEvent* binder = _localizeButtonText.get()) binder->SetEnabled(false);
    VyrDropDownPopup::SetButtonText(index);
}

void LocalizedVyrDropDownPopup::OnButtonClick() {}

}  // namespace VyrUI::UIElements
