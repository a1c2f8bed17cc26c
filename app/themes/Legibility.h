#pragma once
// The legibility rule for text drawn on a coloured card, row or button: the text keeps its
// slot's colour while that gives at least MINIMUM_TEXT_CONTRAST (WCAG 2) against every colour behind
// it, and is drawn in black or white, whichever contrasts more, otherwise. Backdrops say
// what a text is drawn on, as colours of the theme.

#include <functional>
#include <span>
#include <vector>

#include "app/themes/ContrastRatio.h"
#include "app/themes/ThemeData.h"
#include "engine/core/Color.h"

namespace NoctavisTools {

// `text`, or black or white when `text` falls short against one of `behind`: of the two,
// the one whose weakest contrast is the stronger.
Engine::Color LegibleTextColor(const Engine::Color& text, std::span<const Engine::Color> behind);

// A colour a text may be drawn on, read from the theme.
using Backdrop = std::function<Engine::Color(const ThemeData&)>;
using Backdrops = std::vector<Backdrop>;

// The slot's colour.
Backdrop SlotBackdrop(ThemeData::ThemeDataColor slot);
// The slot's colour under a state tint (a button's colour block multiplies its fill).
Backdrop TintedBackdrop(ThemeData::ThemeDataColor slot, const Engine::Color& tint);
// The paler shade a two-colour picture draws beside the slot's colour.
Backdrop DerivedBackdrop(ThemeData::ThemeDataColor slot, float saturationDifference);
// A veil of the slot at `alpha` over what `below` gives.
Backdrop VeilBackdrop(ThemeData::ThemeDataColor slot, float alpha, Backdrop below);

// The colours the backdrops give in that theme.
std::vector<Engine::Color> BackdropColors(const Backdrops& backdrops, const ThemeData& td);

}  // namespace NoctavisTools
