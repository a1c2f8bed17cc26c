#include "app/themes/ThemeLocalizedValidateVyrInputField.h"

#include <utility>

#include "engine/ui/Label.h"
#include "vyrui/UIElements/FieldTemplates.h"

namespace NoctavisTools {

void ThemeLocalizedValidateVyrInputField::SetValidText(bool valid) {
    LocalizedValidateVyrInputField::SetValidText(valid);
    if (_titleTheme) _titleTheme->SetColor(valid ? _defaultColorTheme : _errorColorTheme);
}

Engine::Element& BuildThemeLocalizedValidateVyrInputField(Engine::Element& parent, std::string name) {
    return VyrUI::UIElements::BuildInputField(
        parent, std::move(name), [](Engine::Element& root) -> VyrUI::UIElements::VyrInputField& {
            auto& field = root.AddComponent<ThemeLocalizedValidateVyrInputField>();
            // The title is the template's first label.
            if (auto* title = root.GetComponentInChildren<Engine::Label>(true))
                field._titleTheme = &title->element().AddComponent<ApplyThemeToText>();
            return field;
        });
}

}  // namespace NoctavisTools
