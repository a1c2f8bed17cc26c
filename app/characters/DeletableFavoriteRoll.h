#pragma once
// One row of the favourite roll editor: a name field, a delete button and, in the derived
// rows, what the roll is made of. The row builds a new record from what it shows; it never
// holds or changes a stored one. Its name is valid when it is not blank (its own rule) and
// when the list says no other row has it (the external status, false until told).

#include <functional>
#include <memory>
#include <string>

#include "app/data/CharacterData.h"
#include "app/data/FavRollData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/LayoutElement.h"
#include "vyrui/UIElements/SimpleButtonView.h"
#include "vyrui/UIElements/ValidateVyrInputField.h"

namespace NoctavisTools {

class DeletableFavoriteRoll : public Engine::Component {
public:
    // Answers whether the row may go; on true the row destroys itself.
    using DeleteCallback = std::function<bool(DeletableFavoriteRoll& row)>;
    using ValueChangedCallback = std::function<void()>;

    // A new record built from the row.
    virtual std::unique_ptr<FavRollData> favRollData() const = 0;
    // Keeps the callbacks, hooks the delete button and every change of the name.
    virtual void Initialize(DeleteCallback onDelete, ValueChangedCallback onUpdateName, const CharacterData* cd);

    bool externalValidityStatus() const { return _externalValidityStatus; }
    bool internalValidityStatus() const { return InternalValidity(); }
    bool validityStatus() const { return externalValidityStatus() && internalValidityStatus(); }
    // The row's size entry.
    float minHeight() const;
    float preferedHeight() const;
    std::string textValue() const;
    // As typing would: the list hears of the change.
    void SetTextValue(const std::string& value);
    void SetExternalValidityStatus(bool value);

    // Editor fields.
    Engine::Handle<VyrUI::UIElements::SimpleButtonView> _deleteButton;
    Engine::Handle<VyrUI::UIElements::ExternalValidateVyrInputField> _validateInputField;
    Engine::Handle<Engine::LayoutElement> _layoutElement;

protected:
    virtual bool InternalValidity() const;
    // The name is not empty or white space.
    virtual bool InternalTextValid() const;
    // Shows the name's validity: its own rule and the external status.
    void UpdateValidityStatus();

private:
    void OnTextValueChanged(const std::string& text);
    void OnDeleteButton();

    DeleteCallback _onDelete;
    ValueChangedCallback _onValueChangedCallback;
    bool _externalValidityStatus = false;
};

}  // namespace NoctavisTools
