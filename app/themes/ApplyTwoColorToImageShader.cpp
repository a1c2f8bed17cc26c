/*
 * Paints two-colour pictures by writing a pair of colours into an image's material. The pair is
 * either two theme slots or one slot and a shade derived from it by saturation, and both ways end
 * in SetTwoColorMaterial. The alpha variant changes the image's tint, not the material.
 */
#include "app/themes/ApplyTwoColorToImageShader.h"

#include <algorithm>

#include "engine/draw/ColorHSV.h"

namespace NoctavisTools {

void SetTwoColorMaterial(Engine::Image& image, const Engine::Color& first, const Engine::Color& second) {
    // An image without a material starts from a default-constructed one, so the pair is still set.
    Engine::Material material = image.material() ? *image.material() : Engine::Material();
    material.SetColor("Color_0", first);
    material.SetColor("Color_1", second);
    image.SetMaterial(material);
}

void ApplyTwoColorToImageShader::FindTarget() {
    if (!_image) _image = GetComponent<Engine::Image>();
}

// The other slot is passed back unchanged, so both setters share one path and one Repaint.
void ApplyTwoColorToImageShader::SetMain(ThemeData::ThemeDataColor slot) { SetColors(slot, _secondary); }
void ApplyTwoColorToImageShader::SetSecondary(ThemeData::ThemeDataColor slot) { SetColors(_main, slot); }

void ApplyTwoColorToImageShader::SetColors(ThemeData::ThemeDataColor main, ThemeData::ThemeDataColor secondary) {
    _main = main;
    _secondary = secondary;
    Repaint();
}

void ApplyTwoColorToImageShader::UpdateTheme(const ThemeData& td) {
    if (_image) SetTwoColorMaterial(*_image, td.GetColor(_main), td.GetColor(_secondary));
}

void ApplyTwoColorAlphaToImageShader::UpdateTheme(const ThemeData& td) {
    ApplyTwoColorToImageShader::UpdateTheme(td);
    if (!_image) return;
    // Starting from the current tint keeps its red, green and blue; just the alpha is replaced.
    Engine::Color tint = _image->color();
    tint.a = _alpha;
    _image->SetColor(tint);
}

void ApplyColorAndDerivateToImageShader::FindTarget() {
    if (!_image) _image = GetComponent<Engine::Image>();
}

void ApplyColorAndDerivateToImageShader::SetColor(ThemeData::ThemeDataColor slot) {
    _color = slot;
    Repaint();
}

void ApplyColorAndDerivateToImageShader::SetSaturationDifference(float difference) {
    _saturationDiffrence = difference;
    Repaint();
}

Engine::Color ApplyColorAndDerivateToImageShader::Derivate(const Engine::Color& c, float saturationDifference) {
    Engine::HSV hsv = Engine::RGBToHSV(c);
    // With -0.3, a saturation of 0.8 becomes 0.5, while 0.2 would become -0.1 and is held at 0, a
    // grey.
    hsv.s = std::clamp(hsv.s + saturationDifference, 0.f, 1.f);
    return Engine::HSVToRGB(hsv);
}

void ApplyColorAndDerivateToImageShader::UpdateTheme(const ThemeData& td) {
    if (!_image) return;
    const Engine::Color c = td.GetColor(_color);
    SetTwoColorMaterial(*_image, c, Derivate(c, _saturationDiffrence));
}

}  // namespace NoctavisTools
