/*
 * Tints an image with one theme slot's colour, optionally with its own alpha; the setters store a
 * value and call Repaint.
 */
#include "app/themes/ApplyColorToImage.h"

namespace NoctavisTools {

void ApplyColorToImage::FindTarget() {
    if (!_image) _image = GetComponent<Engine::Image>();
}

void ApplyColorToImage::SetColor(ThemeData::ThemeDataColor slot) {
    _color = slot;
    Repaint();
}

void ApplyColorToImage::UpdateTheme(const ThemeData& td) {
    if (_image) _image->SetColor(td.GetColor(_color));
}

void ApplyColorAlphaToImage::SetAlpha(float alpha) {
    _alpha = alpha;
    Repaint();
}

void ApplyColorAlphaToImage::UpdateTheme(const ThemeData& td) {
    ApplyColorToImage::UpdateTheme(td);
    if (!_image) return;
    // The base call has just written the slot's colour, alpha included, so the replacement has to
    // follow it.
    Engine::Color tint = _image->color();
    tint.a = _alpha;
    _image->SetColor(tint);
}

}  // namespace NoctavisTools
