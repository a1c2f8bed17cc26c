#pragma once
// A rating row whose name the user types and which the user may delete: a name input,
// a dice slider and a delete button. The owner decides whether a name is valid
// (SetNameColor) and whether the row may go (the delete callback).

#include <functional>
#include <string>

#include "app/characters/DiceSliderRow.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class InputField;
}

namespace VyrUI::UIElements {
class SimpleButtonView;
}

namespace NoctavisTools {

// sliderValue(), SetSliderValue and SetSliderInteractible come from DiceSliderRow.
class DeletableCaracInline : public DiceSliderRow {
public:
    // May the row go? The owner removes it from its own lists inside the call.
    using OnDelete = std::function<bool(DeletableCaracInline& row)>;
    using OnNameChange = std::function<void(DeletableCaracInline& row, const std::string& text)>;

    // Editor fields (and the dice slider's, of DiceSliderRow).
    Engine::Handle<VyrUI::UIElements::SimpleButtonView> _simpleButtonView;
    Engine::Handle<Engine::InputField> _inputField;
    Engine::Color _normalColor = Engine::Color::Black();
    Engine::Color _errorColor{1.f, 0.f, 0.f, 1.f};

    // Keeps the callbacks, shows the name as valid, wires the delete button and the name.
    void Initialize(OnDelete onDelete, OnNameChange onNameChange);

    std::string textValue() const;
    // As typing would: the name-change callback runs when the text changes.
    void SetTextValue(const std::string& text);
    // Recolours the name only when the validity changes.
    void SetNameColor(bool valid);

protected:
    void OnDestroy() override;

private:
    void OnNameChanged(const std::string& text);
    void OnDeleteButton();

    bool _isTextValid = false;
    OnDelete _onDelete;
    OnNameChange _onNameChange;
    Engine::ListenerId _nameListener = 0;
};

}  // namespace NoctavisTools
