/*
 * Builds themed parts by pairing an image or label with a theme component on the same element,
 * whose slot, alpha or font is set right after it is added. The larger pieces are made from the
 * smaller ones: the text button uses ThemedImage and ThemedLabel.
 */
#include "app/themes/ThemedParts.h"

#include "app/themes/ApplyColorToImage.h"
#include "app/themes/ApplyThemeToText.h"
#include "engine/core/Element.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace NoctavisTools {

using Slot = ThemeData::ThemeDataColor;

Engine::Image& ThemedImage(Engine::Element& e, Slot slot) {
    auto& image = e.AddComponent<Engine::Image>();
    e.AddComponent<ApplyColorToImage>()._color = slot;
    return image;
}

Engine::Image& Veil(Engine::Element& e, Slot slot, float alpha, float cornerRadius) {
    auto& image = e.AddComponent<Engine::Image>();
    image.SetCornerRadius(cornerRadius);
    auto& theme = e.AddComponent<ApplyColorAlphaToImage>();
    theme._color = slot;
    theme._alpha = alpha;
    return image;
}

// The states share white and differ in alpha: 0 at rest, 0.5 when highlighted. Selected and
// disabled copy normalColor, so it has to be assigned before them.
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

Engine::Label& ThemedLabel(Engine::Element& e, float size, Slot slot, Engine::HorizontalAlignment align,
                           ThemeData::ThemeDataPolice police) {
    auto& label = e.AddComponent<Engine::Label>();
    label.SetFontSize(size);
    label.SetAlignment(align, Engine::VerticalAlignment::Middle);
    label.SetWrap(Engine::TextWrap::Ellipsis);
    auto& theme = e.AddComponent<ApplyThemeToText>();
    theme._color = slot;
    theme._police = police;
    return label;
}

// Overwrites `caption` whatever it held. The label belongs to the "Text" child, so the pointer is
// good for as long as that child exists.
Engine::Button& ThemedTextButton(Engine::Element& e, Engine::Label*& caption) {
    ThemedImage(e, Slot::primaryColor).SetCornerRadius(8.f);
    auto& button = e.AddComponent<Engine::Button>();
    Engine::Element& text = e.AddChild("Text");
    text.Stretch();
    caption = &ThemedLabel(text, 18.f, Slot::primaryOnColorText, Engine::HorizontalAlignment::Center);
    caption->SetFontWeight(Engine::FontWeight::SemiBold);
    return button;
}

// Looks parts up by their path below the widget and skips those not found, so one call serves both
// plain fields and sliders. Renaming a child in the widget's template would silently leave it
// unthemed.
void ThemeWidget(Engine::Element& widget) {
    if (Engine::Element* title = widget.Find("Title")) title->AddComponent<ApplyThemeToText>()._color = Slot::secondaryOnColorText;
    for (const char* accent : {"Slider/Track/Fill", "Slider/Handle Area/Handle"})
        if (Engine::Element* e = widget.Find(accent)) e->AddComponent<ApplyColorToImage>()._color = Slot::primaryColor;
}

}  // namespace NoctavisTools
