/*
 * Runs the part shared by favourite roll rows: the name, its validity and the deletion. A change
 * of the name first refreshes the shown validity from the row's own rule and the stored external
 * status, then tells the list, which can answer with SetExternalValidityStatus. The delete button
 * asks the list and destroys the row's element only on a yes.
 */
#include "app/characters/DeletableFavoriteRoll.h"

#include "vyrspace/json/TextTools.h"

namespace NoctavisTools {

void DeletableFavoriteRoll::Initialize(DeleteCallback onDelete, ValueChangedCallback onUpdateName,
                                       const CharacterData*) {
    _onDelete = std::move(onDelete);
    _onValueChangedCallback = std::move(onUpdateName);
    // The button shows its picture only.
    if (auto* button = _deleteButton.get()) button->Initialize("", Engine::Guarded(*this, [this] { OnDeleteButton(); }));
    if (auto* field = _validateInputField.get())
        field->AddListener(VyrUI::UIElements::VyrInputField::TextCallback(
            Engine::Guarded(*this, [this](const std::string& text) { OnTextValueChanged(text); })));
}

float DeletableFavoriteRoll::minHeight() const { return _layoutElement ? _layoutElement->minHeight() : 0.f; }

float DeletableFavoriteRoll::preferedHeight() const {
    return _layoutElement ? _layoutElement->preferredHeight() : 0.f;
}

std::string DeletableFavoriteRoll::textValue() const {
    return _validateInputField ? _validateInputField->inputFieldValue() : std::string();
}

void DeletableFavoriteRoll::SetTextValue(const std::string& value) {
    if (auto* field = _validateInputField.get()) field->SetTextValue(value);
}

// The combined state set last is the one that remains: passing true for a row with a blank name
// still leaves the field marked invalid.
void DeletableFavoriteRoll::SetExternalValidityStatus(bool value) {
    _externalValidityStatus = value;
    if (auto* field = _validateInputField.get()) field->SetValidityState(value);
    UpdateValidityStatus();
}

bool DeletableFavoriteRoll::InternalValidity() const { return InternalTextValid(); }

bool DeletableFavoriteRoll::InternalTextValid() const {
    return !VyrSpace::TextTools::TrimSpace(textValue()).empty();
}

// Uses the text rule and not InternalValidity, so a derived row that fails for another reason,
// such as no stat chosen, does not mark its name as wrong.
void DeletableFavoriteRoll::UpdateValidityStatus() {
    if (auto* field = _validateInputField.get()) field->SetValidityState(InternalTextValid() && _externalValidityStatus);
}

void DeletableFavoriteRoll::OnTextValueChanged(const std::string&) {
    // The row is brought up to date before the callback, so whatever status the list sets in
    // answer is applied last and stays.
    UpdateValidityStatus();
    if (_onValueChangedCallback) _onValueChangedCallback();
}

void DeletableFavoriteRoll::OnDeleteButton() {
    // Without a delete callback the button does nothing.
    if (_onDelete && _onDelete(*this)) Engine::Destroy(element());
}

}  // namespace NoctavisTools
