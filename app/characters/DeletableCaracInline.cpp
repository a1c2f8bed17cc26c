/*
 * Connects a rating row's name input and delete button to the callbacks of its owner. Initialize
 * stores the callbacks before wiring the controls. Typed text goes to the owner, which answers
 * through SetNameColor, while a press of the button asks the owner whether the row may be
 * destroyed.
 */
#include "app/characters/DeletableCaracInline.h"

#include <utility>

#include "engine/core/Element.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "vyrui/UIElements/SimpleButtonView.h"

namespace NoctavisTools {

void DeletableCaracInline::Initialize(OnDelete onDelete, OnNameChange onNameChange) {
    _onDelete = std::move(onDelete);
    _onNameChange = std::move(onNameChange);
    // The validity flag starts as false, so on the first call this passes the early return in
    // SetNameColor and really applies the normal colour.
    SetNameColor(true);
    if (VyrUI::UIElements::SimpleButtonView* button = _simpleButtonView.get())
        button->Initialize(std::string(), Engine::Guarded(*this, [this] { OnDeleteButton(); }));
    if (Engine::InputField* input = _inputField.get()) {
        // Calling Initialize again replaces the name listener instead of adding another one, which
        // would report each change twice.
        input->onValueChanged.RemoveListener(_nameListener);
        _nameListener = input->onValueChanged.AddListener(
            Engine::Guarded(*this, [this](const std::string& text) { OnNameChanged(text); }));
    }
}

std::string DeletableCaracInline::textValue() const {
    Engine::InputField* input = _inputField.get();
    return input ? input->text() : std::string();
}

void DeletableCaracInline::SetTextValue(const std::string& text) {
    if (Engine::InputField* input = _inputField.get()) input->SetText(text);
}

void DeletableCaracInline::SetNameColor(bool valid) {
    if (valid == _isTextValid) return;
    _isTextValid = valid;
    if (Engine::InputField* input = _inputField.get())
        if (Engine::Label* text = input->textComponent()) text->SetColor(valid ? _normalColor : _errorColor);
}

void DeletableCaracInline::OnNameChanged(const std::string& text) {
    if (_onNameChange) _onNameChange(*this, text);
}

void DeletableCaracInline::OnDeleteButton() {
    if (!_onDelete) return;
    // The handle is taken before the callback runs, because afterwards even reading a member would
    // be invalid if the row were gone.
    const Engine::Handle<DeletableCaracInline> self(this);
    // The owner may have destroyed the row itself while answering.
    if (_onDelete(*this) && self) Engine::Destroy(element());
}

void DeletableCaracInline::OnDestroy() {
    if (Engine::InputField* input = _inputField.get()) input->onValueChanged.RemoveListener(_nameListener);
    _nameListener = 0;
}

}  // namespace NoctavisTools
