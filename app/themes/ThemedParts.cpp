#include "app/themes/ThemedParts.h"

#include "app/themes/ApplyColorToImage.h"
#include "app/themes/ApplyThemeToText.h"
#include "engine/core/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace NoctavisTools {

Engine::Image& ThemedImage(Engine::Element& e, ThemeData::ThemeDataColor slot) {
    auto& image = e.AddComponent<Engine::Image>();
    e.AddComponent<ApplyColorToImage>()._color = slot;
    return image;
}

Engine::Image& Veil(Engine::Element& e, ThemeData::ThemeDataColor slot, float alpha, float cornerRadius) {
    auto& image = e.AddComponent<Engine::Image>();
    image.SetCornerRadius(cornerRadius);
    auto& theme = e.AddComponent<ApplyColorAlphaToImage>();
    theme._color = slot;
    theme._alpha = alpha;
    return image;
}

Engine::ColorBlock VeilColors() {
    Engine::ColorBlock colors;
    colors.normalColor = {1.f, 1.f, 1.f, 0.f};
    colors.highlightedColor = {1.f, 1.f, 1.f, 0.5f};
    colors.pressedColor = Engine::Color::White();
    colors.selectedColor = colors.normalColor;
    colors.disabledColor = colors.normalColor;
    colors.fadeDuration = 0.08f;
    return colors;
}

Engine::Label& ThemedLabel(Engine::Element& e, ThemeData::ThemeDataColor slot, ThemeData::ThemeDataPolice police,
                           float size, Engine::HorizontalAlignment horizontal) {
    auto& label = e.AddComponent<Engine::Label>();
    label.SetFontSize(size);
    label.SetAlignment(horizontal, Engine::VerticalAlignment::Middle);
    auto& theme = e.AddComponent<ApplyThemeToText>();
    theme._color = slot;
    theme._police = police;
    return label;
}

}  // namespace NoctavisTools
