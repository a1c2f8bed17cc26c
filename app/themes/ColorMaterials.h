#pragma once
// Paints an image in the colours of a colour choice, the way dice and character icons
// take them: one colour is a tint (over the one-colour material, or none), six colours
// are the six bands of the six-colour material ("Color_0" to "Color_5").

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/draw/Material.h"

namespace Engine {
class Image;
}

namespace NoctavisTools {

// Gives the material to `image` (when there is one) and returns the tint it needs: the
// colour for one, white for six. Any other count, and six without a six-colour material,
// log "No material for <n> <what>" and return nothing, the image left as it was.
std::optional<Engine::Color> ApplyColorMaterial(Engine::Image* image, const std::vector<Engine::Color>& colors,
                                                const std::optional<Engine::Material>& simpleColorMaterial,
                                                const std::optional<Engine::Material>& sixStepColorMaterial,
                                                std::string_view what);

}  // namespace NoctavisTools
