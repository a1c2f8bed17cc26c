/*
 * Keeps one selectable value and reports taps on it. InitializeValue stores the value and starts
 * listening, and a tap passes the line itself to the callback set by its popup. The line does not
 * select itself: the popup answers by calling SetSelected, which swaps the button's colours.
 */
#include "vyrui/Popup/VyrPopupDropDownValue.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "vyrui/UIElements/LocalizedTitleRule.h"

namespace VyrUI::Popup {

void VyrPopupDropdownValueText::InitializeValue(const std::optional<std::string>& text, const VyrObject& value) {
    if (text) SetText(*text);
    _value = value;
    _clickListener.Listen(_button.get(), *this, [this] { OnButton(); });
}

void VyrPopupDropdownValueText::SetText(const std::string& text) {
    if (Engine::Label* label = _text.get()) label->SetPlainText(text);
}

void VyrPopupDropdownValueText::DestroyElement() {
    if (Engine::Button* button = _button.get()) button->onClick.RemoveAllListeners();
}

void VyrPopupDropdownValueText::SetSelected(bool value, bool forceUpdate) {
    // A new line already has _selected false, so SetSelected(false, false) would leave the
    // template's colours; forceUpdate paints _normalColor anyway.
    if (forceUpdate || value != _selected)
        if (Engine::Button* button = _button.get()) button->SetColors(value ? _selectedColor : _normalColor);
    _selected = value;
}

void VyrPopupDropdownValueText::OnDestroy() { DestroyElement(); }

void VyrPopupDropdownValueText::OnButton() {
    // Taps before SetCallback are dropped.
    if (_callback) _callback(*this);
}

}  // namespace VyrUI::Popup

namespace VyrUI::Popup::Localized {

void LocalizedVyrPopupDropdownValueText::InitializeValue(const Engine::LocalizedText& text, const VyrObject& value) {
    if (!text.IsEmpty()) SetLocalizedText(text);
    // Passing no text keeps the base from calling SetText, which would replace the localised text
    // just set.
    VyrPopupDropdownValueText::InitializeValue(std::nullopt, value);
}

void LocalizedVyrPopupDropdownValueText::SetText(const std::string& text) {
    UIElements::SetLiteralText(_localizeText.get(), _text.get(), text);
}

void LocalizedVyrPopupDropdownValueText::SetLocalizedText(const Engine::LocalizedText& text) {
    UIElements::SetLocalizedTitle(_localizeText.get(), text);
}

}  // namespace VyrUI::Popup::Localized
