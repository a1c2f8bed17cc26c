#pragma once
// Small themed pieces the screens' templates share: an image in a theme colour, a faint
// veil of one that reads on dark and light themes alike, labels and buttons lettered by
// the theme, and the theme's colours on the widget library's titles and sliders.

#include "app/themes/ThemeData.h"
#include "engine/draw/TextStyle.h"
#include "engine/ui/Selectable.h"

namespace Engine {
class Button;
class Element;
class Image;
class Label;
}  // namespace Engine

namespace NoctavisTools {

// An image on `e` painted in the slot's colour.
Engine::Image& ThemedImage(Engine::Element& e, ThemeData::ThemeDataColor slot);
// A rounded rectangle on `e` in the slot's colour at `alpha`.
Engine::Image& Veil(Engine::Element& e, ThemeData::ThemeDataColor slot, float alpha, float cornerRadius);
// The colour states of a button whose target graphic is a veil, as alphas over the veil's
// own colour: hidden until touched, so that a row or tile reads as plain text on its card.
Engine::ColorBlock VeilColors();
// A label on `e` in a theme colour and font, vertically centred, cut with "…".
Engine::Label& ThemedLabel(Engine::Element& e, float size, ThemeData::ThemeDataColor slot,
                           Engine::HorizontalAlignment align = Engine::HorizontalAlignment::Left,
                           ThemeData::ThemeDataPolice police = ThemeData::ThemeDataPolice::MainFont);
// A rounded button on `e` in the theme's primary colour, with a centred caption child
// ("Text") returned through `caption`.
Engine::Button& ThemedTextButton(Engine::Element& e, Engine::Label*& caption);
// The widget library's field and slider titles in the views' text colour, a slider's fill
// and knob in the theme's accent.
void ThemeWidget(Engine::Element& widget);

}  // namespace NoctavisTools
