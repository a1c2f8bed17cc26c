/*
 * Ties one locale to a button: Initialize fills in name, colours and click callback, and later
 * selection changes go through SetSelected.
 */
#include "vyrui/UIElements/VyrButtonLanguage.h"

#include <utility>

namespace VyrUI::UIElements {

void VyrButtonLanguage::Initialize(const Engine::LanguageLocale& value, bool selected, Callback onclick) {
    _value = value;
    _callback = std::move(onclick);
    if (!value.name.empty()) SetText(value.name);
    // Forced because _selected starts as false: an unselected button would otherwise count as
    // unchanged and never get its normal colours.
    SetSelected(selected, true);
    if (_button)
        _button->onClick.AddListener(Engine::Guarded(*this, [this] {
            if (_callback) _callback(*this);
        }));
}

void VyrButtonLanguage::SetText(std::string_view text) {
    if (_text) _text->SetPlainText(text);
}

void VyrButtonLanguage::SetSelected(bool value, bool forceUpdate) {
    if (forceUpdate || value != _selected)
        if (_button) _button->SetColors(value ? _selectedColor : _normalColor);
    _selected = value;
}

}  // namespace VyrUI::UIElements
