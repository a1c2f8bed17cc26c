/*
 * Letters a label from the theme, either colour and font together or the font alone. Both classes
 * go through ApplyThemeFont, and the colour passes the legibility rule first.
 */
#include "app/themes/ApplyThemeToText.h"

namespace NoctavisTools {

void ApplyThemeFont(Engine::Label& label, const ThemeData& td, ThemeData::ThemeDataPolice police) {
    const FontAsset font = td.GetFont(police);
    // Leaving here keeps the label's own family and features together, rather than blanking them.
    if (font.IsNone()) return;
    label.SetFontFamily(font.family);
    label.SetFontFeatures(font.features);
}

void ApplyThemeToText::FindTarget() {
    if (!_text) _text = GetComponent<Engine::Label>();
}

void ApplyThemeToText::SetColor(ThemeData::ThemeDataColor slot) {
    _color = slot;
    Repaint();
}

void ApplyThemeToText::SetFont(ThemeData::ThemeDataPolice police) {
    _police = police;
    Repaint();
}

void ApplyThemeToText::SetBehind(Backdrops behind) {
    _behind = std::move(behind);
    Repaint();
}

void ApplyThemeToText::UpdateTheme(const ThemeData& td) {
    if (!_text) return;
    // The backdrops are read from the same theme as the text colour, so a theme change judges the
    // pair anew.
    _text->SetColor(LegibleTextColor(td.GetColor(_color), BackdropColors(_behind, td)));
    ApplyThemeFont(*_text, td, _police);
}

void ApplyPoliceToText::FindTarget() {
    if (!_text) _text = GetComponent<Engine::Label>();
}

void ApplyPoliceToText::UpdateTheme(const ThemeData& td) {
    if (_text) ApplyThemeFont(*_text, td, _police);
}

}  // namespace NoctavisTools
