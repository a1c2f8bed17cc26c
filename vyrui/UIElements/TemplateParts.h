#pragma once
// Pieces the widget and popup templates share: text labels, binders, the rounded button
// with its colour states, and edge placement.

#include <string_view>

#include "engine/core/Color.h"
#include "engine/draw/TextStyle.h"
#include "engine/ui/Selectable.h"

namespace Engine {
class Button;
class Element;
class Label;
class LocalizeStringEvent;
}  // namespace Engine

namespace VyrUI::UIElements {

// A label on `e` in the given size and colour, cut with "…" unless `wrap`.
Engine::Label& AddText(Engine::Element& e, float size, const Engine::Color& color,
                       Engine::HorizontalAlignment align = Engine::HorizontalAlignment::Left, bool wrap = false);
// A binder writing into `label`.
Engine::LocalizeStringEvent& AddBinder(Engine::Label& label);
// The colour states of a button whose normal colour is `base`.
Engine::ColorBlock ButtonColors(const Engine::Color& base, const Engine::Color& highlighted,
                                const Engine::Color& pressed);

struct ButtonParts {
    Engine::Button& button;
    Engine::Label& caption;
};
// A rounded, filled button on `root` with a centred caption child ("Text").
ButtonParts AddRoundedButton(Engine::Element& root, const Engine::ColorBlock& colors, float captionSize,
                             std::string_view caption = {});

// Anchored to the parent's top edge, full width, `top` down, `height` tall.
void PlaceTopRow(Engine::Element& e, float top, float height);

}  // namespace VyrUI::UIElements
