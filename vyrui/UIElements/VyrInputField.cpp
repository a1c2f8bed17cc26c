/*
 * Passes title, text and listeners on to a label and a toolkit text field without keeping copies,
 * so reads give what those hold now. A missing label or field makes reads return an empty string
 * and writes do nothing.
 */
#include "vyrui/UIElements/VyrInputField.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "vyrui/UIElements/LocalizedTitleRule.h"

namespace VyrUI::UIElements {

std::string VyrInputField::title() const {
    Engine::Label* label = _title.get();
    return label ? label->text() : std::string();
}

std::string VyrInputField::inputFieldValue() const {
    Engine::InputField* field = _inputField.get();
    return field ? field->text() : std::string();
}

void VyrInputField::SetTitle(const std::string& text) {
    if (Engine::Label* label = _title.get()) label->SetText(text);
}

void VyrInputField::SetTextValue(const std::string& value) {
    if (Engine::InputField* field = _inputField.get()) field->SetText(value);
}

void VyrInputField::SetInteractible(bool value) {
    if (Engine::InputField* field = _inputField.get()) field->SetInteractable(value);
}

// The listener goes straight onto the toolkit field's change event, the one internal validation
// also listens to. The id is therefore valid for that field only.
Engine::ListenerId VyrInputField::AddListener(TextCallback call) {
    Engine::InputField* field = _inputField.get();
    return field ? field->onValueChanged.AddListener(std::move(call)) : 0;
}

void VyrInputField::RemoveListener(Engine::ListenerId call) {
    if (Engine::InputField* field = _inputField.get()) field->onValueChanged.RemoveListener(call);
}

void LocalizedVyrInputField::SetTitle(const std::string& title) {
    SetPlainTitle(_localizeTitle.get(), _title.get(), title);
}

// Only the binder is handed over, not the label: the text reaches the title through it, unlike in
// SetTitle, which needs both.
void LocalizedVyrInputField::SetLocalizedTitle(const Engine::LocalizedText& localizedText) {
    UIElements::SetLocalizedTitle(_localizeTitle.get(), localizedText);
}

}  // namespace VyrUI::UIElements
