#pragma once
// Small themed pieces the screens' templates share: an image in a theme colour, a faint
// veil of one that reads on dark and light themes alike, a themed label, and the widget
// library's fields and sliders in the view's colours.

#include "app/themes/ThemeData.h"
#include "engine/draw/TextStyle.h"

namespace Engine {
class Element;
class Image;
class Label;
}  // namespace Engine

namespace NoctavisTools {

// An image on `e` painted in the slot's colour.
Engine::Image& ThemedImage(Engine::Element& e, ThemeData::ThemeDataColor slot);
// A rounded rectangle on `e` in the slot's colour at `alpha`.
Engine::Image& Veil(Engine::Element& e, ThemeData::ThemeDataColor slot, float alpha, float cornerRadius);
// A label on `e`, lettered in the slot's colour and the theme's font, cut with "…".
Engine::Label& ThemedLabel(Engine::Element& e, float size, ThemeData::ThemeDataColor slot,
                           Engine::HorizontalAlignment align,
                           ThemeData::ThemeDataPolice police = ThemeData::ThemeDataPolice::MainFont);
// A field's or slider's title in the view's text colour, a slider's fill and knob in the accent.
void ThemeWidget(Engine::Element& widget);

}  // namespace NoctavisTools
