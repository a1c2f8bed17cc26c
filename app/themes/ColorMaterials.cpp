/*
 * Turns a list of colours into a material for an image and a tint for the caller to apply. The
 * count picks the path: a full set of bands, a single colour, or an error with no tint.
 */
#include "app/themes/ColorMaterials.h"

#include <string>

#include "engine/services/Log.h"
#include "engine/ui/Image.h"

namespace NoctavisTools {

std::optional<Engine::Color> ApplyColorMaterial(Engine::Image* image, const std::vector<Engine::Color>& colors,
                                                const std::optional<Engine::Material>& simpleColorMaterial,
                                                const std::optional<Engine::Material>& sixStepColorMaterial,
                                                std::string_view what) {
    // A full set without its material falls through both branches to the error below.
    if (colors.size() == Engine::Material::COLOR_COUNT && sixStepColorMaterial) {
        if (image) {
            // The bands are written to a copy, so the material passed in can serve other images.
            Engine::Material material = *sixStepColorMaterial;
            for (int i = 0; i < Engine::Material::COLOR_COUNT; ++i)
                material.SetColor("Color_" + std::to_string(i), colors[static_cast<size_t>(i)]);
            image->SetMaterial(material);
        }
        return Engine::Color::White();
    }
    if (colors.size() == 1) {
        // An empty optional is handed on as it is.
        if (image) image->SetMaterial(simpleColorMaterial);
        return colors.front();
    }
    Engine::Log::Error("No material for " + std::to_string(colors.size()) + " " + std::string(what));
    return std::nullopt;
}

}  // namespace NoctavisTools
