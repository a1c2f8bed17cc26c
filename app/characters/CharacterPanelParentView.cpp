/*
 * Lets ApplyColorMaterial paint the icon from the character's colours, and sets the image's own
 * colour only when that call hands back a tint.
 */
#include "app/characters/CharacterPanelParentView.h"

#include "app/themes/ColorMaterials.h"
#include "app/themes/ThemeExtentions.h"

namespace NoctavisTools {

void CharacterPanelParentView::SetIconColor(const ColorData& colorData) {
    Engine::Image* icon = _icon.get();
    const auto tint = ApplyColorMaterial(icon, ThemeExtentions::GetColors(colorData), _simpleColorMaterial,
                                         _sixStepColorMaterial, "colors");
    if (tint && icon) icon->SetColor(*tint);
}

}  // namespace NoctavisTools
