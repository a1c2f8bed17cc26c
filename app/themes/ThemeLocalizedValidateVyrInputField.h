#pragma once
// A localised validating field whose title takes a theme colour: one slot while the text
// is valid, another while it is not.

#include <string>

#include "app/themes/ThemedValidField.h"

namespace NoctavisTools {

class ThemeLocalizedValidateVyrInputField : public ThemedValidField<VyrUI::UIElements::LocalizedValidateVyrInputField> {
public:
    using LocalizedValidateVyrInputField::SetValidText;  // the predicate forms
};

// The field's template, its title lettered by the theme.
Engine::Element& BuildThemeLocalizedValidateVyrInputField(Engine::Element& parent,
                                                          std::string name = "ThemeLocalizedValidateVyrInputField");

}  // namespace NoctavisTools
