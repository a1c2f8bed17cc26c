#pragma once
// The base of the character list's tiles: an icon painted in a character colour.

#include <optional>

#include "app/data/ColorData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/draw/Material.h"
#include "engine/ui/Image.h"

namespace NoctavisTools {

class CharacterPanelParentView : public Engine::Component {
public:
    // One colour tints the icon, six paint its six bands; any other count (and six
    // without the six-colour material) is logged and leaves the icon as it was.
    void SetIconColor(const ColorData& colorData);

    // Editor fields. Without a one-colour material the icon keeps the image's own.
    Engine::Handle<Engine::Image> _icon;
    std::optional<Engine::Material> _simpleColorMaterial;
    std::optional<Engine::Material> _sixStepColorMaterial = Engine::Material{};
};

}  // namespace NoctavisTools
