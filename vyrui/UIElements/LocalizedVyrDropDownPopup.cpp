/*
 * Runs one dropdown field over two alternative option lists, chosen by _useLocalizedValue. With
 * the flag off, the value methods hand over to the base class; with it on, they look up
 * _localizedValues by the same _activeValue index. A click builds the two answers and opens the
 * popup through the manager that matches the list in use. The title's binder doubles as state:
 * whether it is enabled tells the popup which kind of title to show.
 */
#include "vyrui/UIElements/LocalizedVyrDropDownPopup.h"

#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"
#include "vyrui/UIElements/LocalizedTitleRule.h"

namespace VyrUI::UIElements {

VyrObject LocalizedVyrDropDownPopup::dropdownValue() const {
    if (!_useLocalizedValue) return VyrDropDownPopup::dropdownValue();
    // The index can lie outside the list, because setting new options leaves _activeValue alone.
    // With index 4 and a new list of three options, the result is an empty object until another
    // option is chosen.
    return InRange(_localizedValues, _activeValue) ? _localizedValues[static_cast<size_t>(_activeValue)].second
                                                   : VyrObject();
}

std::vector<VyrObject> LocalizedVyrDropDownPopup::dropdownValues() const {
    return _useLocalizedValue ? ValuesOf(_localizedValues) : VyrDropDownPopup::dropdownValues();
}

// Only one list is filled at a time, and the flag must change together with them, since every
// lookup trusts it. The caption is not refreshed here, so the active option has to be set after
// the options.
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
    // A value that is not among the options is logged and the former selection stays.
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

// Emptying the localised caption also gives Escape back to Cancel at the next click, because
// OnButtonClick derives that key from it.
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
    // The whole pair is boxed, not just its value, and goes to the base overload that the using
    // declaration in the class keeps visible.
    OnValueChanged(VyrObject::Box(_localizedValues[static_cast<size_t>(index)]));
}

void LocalizedVyrDropDownPopup::SetButtonText(int index) {
    if (_useLocalizedValue) {
        // An index outside the list leaves the former caption in place.
        if (InRange(_localizedValues, index))
            SetLocalizedButtonText(_localizedValues[static_cast<size_t>(index)].first);
        return;
    }
    // The base class has no access to this binder, so it has to be switched off here before the
    // base writes the plain caption.
    if (Engine::LocalizeStringEvent* binder = _localizeButtonText.get()) binder->SetEnabled(false);
    VyrDropDownPopup::SetButtonText(index);
}

void LocalizedVyrDropDownPopup::OnButtonClick() {
    using VyrUI::Popup::VyrButtonData;
    using Type = VyrButtonData::ButtonType;
    // The localised caption wins when set.
    auto answer = [](Type type, const Engine::LocalizedText& localized, const std::string& plain,
                     VyrButtonData::Callback callback, bool enter, bool escape) -> VyrUI::Popup::VyrButtonDataPtr {
        if (localized.IsEmpty()) return std::make_shared<VyrButtonData>(type, plain, std::move(callback), enter, escape);
        return std::make_shared<VyrUI::Popup::Localized::LocalizedVyrButtonData>(type, localized, std::move(callback),
                                                                                 enter, escape);
    };
    // A localised Cancel answers neither key; the plain one answers Escape.
    bool cancelOnEscape = _localizedPopupCancel.IsEmpty();
    // The last two arguments of each answer are the Enter and Escape keys: Confirm takes Enter
    // only, Cancel takes at most Escape. Captions are read at each click, so a change shows the
    // next time the popup opens.
    VyrUI::Popup::VyrButtonDataList answers{
        answer(Type::Confirm, _localizedPopupConfirm, _popupConfirmAction, ConfirmCallback(), true, false),
        answer(Type::Cancel, _localizedPopupCancel, _popupCancelAction, CancelCallback(), false, cancelOnEscape)};

    constexpr auto skin = VyrUI::Popup::VyrPopupBase::Skin::Default;
    if (!_useLocalizedValue) {
        if (VyrUI::Popup::VyrPopupManager* manager = PopupManager())
            manager->ShowDropdownPopup(skin, title(), std::nullopt, _values, dropdownValue(), answers);
        return;
    }
    // The field's own manager is only tested for presence; the localised manager's instance opens
    // the popup. If either is absent, the click does nothing.
    if (!PopupManager()) return;
    auto* manager = VyrUI::Popup::Localized::LocalizedVyrPopupManager::Instance();
    if (!manager) return;
    // A plain title set after a localised one is what the field shows: the popup shows it too.
    Engine::LocalizeStringEvent* binder = _localizeTitle.get();
    bool localizedTitle = binder && binder->enabled();
    Engine::LocalizedText popupTitle = localizedTitle ? binder->stringReference() : Engine::LocalizedText();
    auto* popup = manager->ShowDropdownPopup(skin, popupTitle, Engine::LocalizedText(), _localizedValues,
                                             dropdownValue(), answers);
    // This form of ShowDropdownPopup is given its title as a LocalizedText, so a plain title goes
    // in empty and is written once the popup exists. The call may return null, hence the test.
    if (popup && !localizedTitle) popup->SetTitle(title());
}

}  // namespace VyrUI::UIElements
