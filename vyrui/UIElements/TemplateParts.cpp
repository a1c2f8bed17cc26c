/*
 * Assembles small interface pieces on elements the caller passes in, and returns references to the
 * new parts so that template builders can wire or restyle them. AddRoundedButton combines several:
 * image and button go on the root, and AddText supplies the label of a caption child.
 */
#include "vyrui/UIElements/TemplateParts.h"

#include "engine/core/Element.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "vyrui/UIElements/WidgetTemplates.h"

namespace VyrUI::UIElements {

Engine::Label& AddText(Engine::Element& e, float size, const Engine::Color& color, Engine::HorizontalAlignment align,
                       bool wrap) {
    auto& label = e.AddComponent<Engine::Label>();
    label.SetFontSize(size);
    label.SetAlignment(align, Engine::VerticalAlignment::Middle);
    label.SetWrap(wrap ? Engine::TextWrap::Wrap : Engine::TextWrap::Ellipsis);
    label.SetColor(color);
    return label;
}

Engine::LocalizeStringEvent& AddBinder(Engine::Label& label) {
    auto& binder = label.element().AddComponent<Engine::LocalizeStringEvent>();
    binder.SetTarget(&label);
    return binder;
}

Engine::ColorBlock ButtonColors(const Engine::Color& base, const Engine::Color& highlighted,
                                const Engine::Color& pressed) {
    // The state colour multiplies the image's white fill, so the states are the colours themselves.
    Engine::ColorBlock colors;
    colors.normalColor = base;
    colors.highlightedColor = highlighted;
    colors.pressedColor = pressed;
    // Selected looks like normal, so a button that keeps the selection after a click does not stay
    // tinted.
    colors.selectedColor = base;
    colors.disabledColor = WidgetLook::BUTTON_DISABLED;
    colors.fadeDuration = 0.08f;
    return colors;
}

ButtonParts AddRoundedButton(Engine::Element& root, const Engine::ColorBlock& colors, float captionSize,
                             std::string_view caption) {
    auto& image = root.AddComponent<Engine::Image>();
    image.SetCornerRadius(8.f);
    auto& button = root.AddComponent<Engine::Button>();
    button.SetColors(colors);
    // The state colours are applied to this graphic, so the button has to be told which image to
    // tint.
    button.SetTargetGraphic(&image);
    Engine::Element& text = root.AddChild("Text");
    text.Stretch();
    // Relative to the stretched size, the caption is 16 narrower than the root: a root 200 wide
    // leaves 184 for the text.
    text.SetSizeDelta({-16.f, 0.f});
    Engine::Label& label = AddText(text, captionSize, WidgetLook::TEXT, Engine::HorizontalAlignment::Center);
    label.SetFontWeight(Engine::FontWeight::SemiBold);
    // Pointer hits pass through the caption to the button's image behind it.
    label.SetRaycastTarget(false);
    label.SetText(caption);
    return {button, label};
}

void PlaceTopRow(Engine::Element& e, float top, float height) {
    // The anchors span the parent's width, so a size delta of 0 means full width, while the height
    // is absolute. With top 28 and height 44 the row covers 28 to 72 below the parent's top edge.
    e.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    e.SetPivot({0.5f, 0.f});
    e.SetAnchoredPosition({0.f, top});
    e.SetSizeDelta({0.f, height});
}

}  // namespace VyrUI::UIElements
