/*
 * Instantiates the shared themed-field builder for the localised validating field, the type
 * ThemeDataForm uses, with primaryOnColorText as the colour slot.
 */
#include "app/themes/ThemeLocalizedValidateVyrInputField.h"

namespace NoctavisTools {

Engine::Element& BuildThemeLocalizedValidateVyrInputField(Engine::Element& parent, std::string name) {
    return BuildThemedValidField<ThemeLocalizedValidateVyrInputField>(parent, std::move(name),
                                                                      ThemeData::ThemeDataColor::primaryOnColorText);
}

}  // namespace NoctavisTools
