/*
 * Instantiates the shared themed-field builder for the externally validated field, passing
 * secondaryOnColorText as the title's colour slot.
 */
#include "app/themes/ThemeExternalValidateVyrInputField.h"

namespace NoctavisTools {

Engine::Element& BuildThemeExternalValidateVyrInputField(Engine::Element& parent, std::string name) {
    return BuildThemedValidField<ThemeExternalValidateVyrInputField>(parent, std::move(name),
                                                                     ThemeData::ThemeDataColor::secondaryOnColorText);
}

}  // namespace NoctavisTools
