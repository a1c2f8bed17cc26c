#pragma once
// A localised validating field whose title takes a theme colour: one slot while the text
// is valid, another while it is not.

#include <string>

#include "app/themes/ApplyThemeToText.h"
#include "engine/core/Handle.h"
#include "vyrui/UIElements/ValidateVyrInputField.h"

namespace NoctavisTools {

class ThemeLocalizedValidateVyrInputField : public VyrUI::UIElements::LocalizedValidateVyrInputField {
public:
    using LocalizedValidateVyrInputField::SetValidText;  // the predicate forms

    // Editor fields.
    Engine::Handle<ApplyThemeToText> _titleTheme;
    ThemeData::ThemeDataColor _defaultColorTheme = ThemeData::ThemeDataColor::primaryOnColorText;
    ThemeData::ThemeDataColor _errorColorTheme = ThemeData::ThemeDataColor::errors;

protected:
    void SetValidText(bool valid) override;
};

// The field's template, its title lettered by the theme.
Engine::Element& BuildThemeLocalizedValidateVyrInputField(Engine::Element& parent,
                                                          std::string name = "ThemeLocalizedValidateVyrInputField");

}  // namespace NoctavisTools
