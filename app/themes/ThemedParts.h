#pragma once
// Small themed pieces the screens' templates share: an image in a theme colour, and a
// faint veil of one that reads on dark and light themes alike.

#include "app/themes/ThemeData.h"

namespace Engine {
class Element;
class Image;
}  // namespace Engine

namespace NoctavisTools {

// An image on `e` painted in the slot's colour.
Engine::Image& ThemedImage(Engine::Element& e, ThemeData::ThemeDataColor slot);
// A rounded rectangle on `e` in the slot's colour at `alpha`.
Engine::Image& Veil(Engine::Element& e, ThemeData::ThemeDataColor slot, float alpha, float cornerRadius);

}  // namespace NoctavisTools
