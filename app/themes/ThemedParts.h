#pragma once
// Small themed pieces the screens' templates share: an image in a theme colour, a
// faint veil of one that reads on dark and light themes alike, and a label in a theme
// colour and font.

#include "app/themes/ThemeData.h"
#include "engine/draw/TextStyle.h"
#include "engine/ui/Selectable.h"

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
// The colour states of a button whose target graphic is a veil, as alphas over the veil's
// own colour: hidden until touched, so that a row or tile reads as plain text on its card.
Engine::ColorBlock VeilColors();
// A label on `e`, vertically centred, in the slot's colour and the font role's font.
Engine::Label& ThemedLabel(Engine::Element& e, ThemeData::ThemeDataColor slot, ThemeData::ThemeDataPolice police,
                           float size, Engine::HorizontalAlignment horizontal = Engine::HorizontalAlignment::Left);

}  // namespace NoctavisTools
