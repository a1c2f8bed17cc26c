#pragma once
// Theme elements that tint an image with one theme colour.

#include "app/themes/ThemeElement.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace NoctavisTools {

class ApplyColorToImage : public ThemeElement {
public:
    void SetColor(ThemeData::ThemeDataColor slot);
    void UpdateTheme(const ThemeData& td) override;

    // Editor fields.
    ThemeData::ThemeDataColor _color = ThemeData::ThemeDataColor::primaryColor;
    Engine::Handle<Engine::Image> _image;  // none: the image on the same element

protected:
    void FindTarget() override;
};

// The same tint with its alpha replaced.
class ApplyColorAlphaToImage : public ApplyColorToImage {
public:
    void SetAlpha(float alpha);
    void UpdateTheme(const ThemeData& td) override;

    float _alpha = 0.f;  // editor field
};

}  // namespace NoctavisTools
