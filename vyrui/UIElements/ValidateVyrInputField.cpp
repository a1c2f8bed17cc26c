/*
 * Turns a verdict on a field's text into a stored flag, a colour on text and title, and an event.
 * Typing reaches an internal field through OnInputValueChanged, which runs the predicate in
 * PerformValidationTest; an external field gets its verdict from SetValidityState. Both paths meet
 * in the flag form of SetValidText. A check made before a predicate is set only logs and returns
 * the old flag.
 */
#include "vyrui/UIElements/ValidateVyrInputField.h"

#include "engine/services/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "vyrui/UIElements/LocalizedTitleRule.h"

namespace VyrUI::UIElements {

void ValidateVyrInputField::SetColors(const Engine::Color& valid, const Engine::Color& error) {
    _validColor = valid;
    _errorColor = error;
}

void ValidateVyrInputField::SetValidColor(const Engine::Color& valid) { _validColor = valid; }

void ValidateVyrInputField::SetErrorColor(const Engine::Color& error) { _errorColor = error; }

ValidateVyrInputField::ValidListener ValidateVyrInputField::AddListener(OnValidEvent::Callback call) {
    if (!_onValidEvent) return {};
    return {_onValidEvent->AddListener(std::move(call))};
}

void ValidateVyrInputField::RemoveListener(ValidListener call) {
    if (_onValidEvent) _onValidEvent->RemoveListener(call.id);
}

void ValidateVyrInputField::RemoveAllListener() {
    if (_onValidEvent) _onValidEvent->RemoveAllListeners();
}

// The flag is stored before the event goes out, so a listener that reads validText() already sees
// the new verdict.
void ValidateVyrInputField::SetValidText(bool valid) {
    _validText = valid;
    const Engine::Color& color = valid ? _validColor : _errorColor;
    if (Engine::InputField* field = _inputField.get())
        if (Engine::Label* text = field->textComponent()) text->SetColor(color);
    if (Engine::Label* title = _title.get()) title->SetColor(color);
    // Sends the text the field holds now, which need not be the text just checked when a caller
    // passes its own to PerformValidationTest.
    OnValidOrTextStateChanged(_validText, inputFieldValue());
}

void ValidateVyrInputField::OnValidOrTextStateChanged(bool valid, const std::string& value) {
    if (_onValidEvent) _onValidEvent->Invoke(valid, value);
}

void InternalValidateVyrInputField::SetValidText(ValidateFunc validateFunc) {
    _validateFunc = std::move(validateFunc);
    if (Engine::InputField* field = _inputField.get())
        field->onValueChanged.AddListener(
            Engine::Guarded(*this, [this](const std::string& value) { OnInputValueChanged(value); }));
    // Must follow the storing of the predicate, which this check uses; it colours the field before
    // the user types anything.
    PerformValidationTest();
}

bool InternalValidateVyrInputField::PerformValidationTest() { return PerformValidationTest(inputFieldValue()); }

bool InternalValidateVyrInputField::PerformValidationTest(const std::string& text) {
    // Without a predicate there is nothing to check: the validity stays as it is.
    if (!_validateFunc) {
        Engine::Log::Error("No validation function set on input field : " + element().name);
        return _validText;
    }
    // The bool result selects the flag form, which is virtual, so a subclass's override takes part
    // too.
    SetValidText(_validateFunc(text));
    return _validText;
}

void InternalValidateVyrInputField::OnInputValueChanged(const std::string& value) { PerformValidationTest(value); }

void ExternalValidateVyrInputField::SetValidityState(bool validity) { SetValidText(validity); }

void LocalizedValidateVyrInputField::SetTitle(const std::string& title) {
    SetPlainTitle(_localizeTitle.get(), _title.get(), title);
}

void LocalizedValidateVyrInputField::SetLocalizedTitle(const Engine::LocalizedText& localizedText) {
    UIElements::SetLocalizedTitle(_localizeTitle.get(), localizedText);
}

}  // namespace VyrUI::UIElements
