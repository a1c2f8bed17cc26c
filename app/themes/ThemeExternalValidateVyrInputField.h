#pragma once
// An externally validated field whose title takes a theme colour: one slot while its
// owner says it is valid, another while not.

#include <string>

#include "app/themes/ThemedValidField.h"

namespace NoctavisTools {

class ThemeExternalValidateVyrInputField : public ThemedValidField<VyrUI::UIElements::ExternalValidateVyrInputField> {};

// The field's template, its title in the views' text colour while valid.
Engine::Element& BuildThemeExternalValidateVyrInputField(Engine::Element& parent,
                                                         std::string name = "ThemeExternalValidateVyrInputField");

}  // namespace NoctavisTools
