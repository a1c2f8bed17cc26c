#pragma once
// The hex-code field of a custom colour: it edits the single colour of the custom record
// it is given, in place, as the user types a valid "#RRGGBB" code.

#include <memory>
#include <string>
#include <string_view>

#include "app/data/ColorData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "vyrui/UIElements/ValidateVyrInputField.h"

namespace NoctavisTools {

class ColorDataForm : public Engine::Component {
public:
    using ValidListener = VyrUI::UIElements::ValidateVyrInputField::ValidListener;

    // Editor field: a localised field with an internal check.
    Engine::Handle<VyrUI::UIElements::LocalizedValidateVyrInputField> _validateVyrInputField;

    // Edits `cd` from now on and shows its colour as "#RRGGBB" (one colour only, else logged).
    void Initialize(std::shared_ptr<ColorData> cd);
    bool valid() const;
    // Applies the text once more: the edited record when the code is valid, none otherwise.
    std::shared_ptr<ColorData> value();
    // "#" and six hexadecimal digits, either case.
    static bool TestValidity(std::string_view text);

    // On the field's validity event: a callback taking (valid, text).
    virtual ValidListener AddListener(VyrUI::UIElements::OnValidEvent::Callback call);
    virtual void RemoveListener(ValidListener call);
    virtual void RemoveAllListener();

private:
    // The field's check: a valid code becomes the record's first colour.
    bool TryApplyColorToColorData(const std::string& text);

    std::shared_ptr<ColorData> _workingOn;
    bool _ruleSet = false;
};

}  // namespace NoctavisTools
