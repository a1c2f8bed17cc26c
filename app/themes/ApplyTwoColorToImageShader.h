#pragma once
// Theme elements that paint a two-colour picture: "Color_0" and "Color_1" of a copy of
// the image's material (the template's own material is never changed).

#include "app/themes/ThemeElement.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace NoctavisTools {

// Sets both colours of an image's material on a fresh copy of it.
void SetTwoColorMaterial(Engine::Image& image, const Engine::Color& first, const Engine::Color& second);

class ApplyTwoColorToImageShader : public ThemeElement {
public:
    void SetMain(ThemeData::ThemeDataColor slot);
    void SetSecondary(ThemeData::ThemeDataColor slot);
    void SetColors(ThemeData::ThemeDataColor main, ThemeData::ThemeDataColor secondary);
    void UpdateTheme(const ThemeData& td) override;

    // Editor fields.
    ThemeData::ThemeDataColor _main = ThemeData::ThemeDataColor::primaryColor;
    ThemeData::ThemeDataColor _secondary = ThemeData::ThemeDataColor::primaryColor;
    Engine::Handle<Engine::Image> _image;  // none: the image on the same element

protected:
    void FindTarget() override;
};

// The same, with the image tint's alpha replaced.
class ApplyTwoColorAlphaToImageShader : public ApplyTwoColorToImageShader {
public:
    void UpdateTheme(const ThemeData& td) override;

    float _alpha = 0.f;  // editor field
};

// "Color_0" is the slot colour, "Color_1" the same hue and value with the saturation
// moved by _saturationDiffrence (paler with the default).
class ApplyColorAndDerivateToImageShader : public ThemeElement {
public:
    void SetColor(ThemeData::ThemeDataColor slot);
    void SetSaturationDifference(float difference);
    void UpdateTheme(const ThemeData& td) override;

    // The derived colour of c: saturation + difference clamped to 0..1, alpha 1.
    static Engine::Color Derivate(const Engine::Color& c, float saturationDifference);

    // Editor fields.
    ThemeData::ThemeDataColor _color = ThemeData::ThemeDataColor::primaryColor;
    float _saturationDiffrence = -0.3f;
    Engine::Handle<Engine::Image> _image;  // none: the image on the same element

protected:
    void FindTarget() override;
};

}  // namespace NoctavisTools
