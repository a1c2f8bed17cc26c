#pragma once
// A picture tinted by the graphic's colour and recoloured by a material ("Color_0" …
// "Color_5"), or, without a picture, a filled (optionally rounded and outlined)
// rectangle in that colour. Its preferred size is the picture's own size.

#include <optional>
#include <string_view>

#include "engine/draw/Material.h"
#include "engine/draw/Picture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

class Image : public Graphic, public ILayoutElement {
public:
    const Picture& picture() const { return _picture; }
    void SetPicture(Picture picture);
    // Shortcut: Picture::Load (a missing file logs and gives none).
    void SetPicture(std::string_view assetRelativePath);

    // None keeps the picture's own colours.
    const Material* material() const { return _material ? &*_material : nullptr; }
    void SetMaterial(std::optional<Material> material);
    // Sets one colour of the material, making one when there is none. An unknown name logs and changes nothing.
    void SetMaterialColor(std::string_view propertyName, const Color& color);

    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value);

    // For the plain rectangle (no picture).
    float cornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius);
    // An outline inside the plain rectangle; a width of 0 draws none.
    void SetOutline(const Color& color, float width);
    const Color& outlineColor() const { return _outlineColor; }
    float outlineWidth() const { return _outlineWidth; }
    // A soft shadow under the plain rectangle; a blur of 0 draws none.
    void SetShadow(const Color& color, float blur, Vector2 offset = {0.f, 2.f});

    void OnPaint(Painter& painter, const PaintRect& rect) override;

    // ILayoutElement: the picture's natural size (0 without a picture).
    float minWidth() const override { return 0.f; }
    float preferredWidth() const override;
    float minHeight() const override { return 0.f; }
    float preferredHeight() const override;

private:
    Picture _picture;
    std::optional<Material> _material;
    bool _preserveAspect = false;
    float _cornerRadius = 0.f;
    Color _outlineColor = Color::Clear();
    float _outlineWidth = 0.f;
    Color _shadowColor = Color::Clear();
    float _shadowBlur = 0.f;
    Vector2 _shadowOffset;
};

}  // namespace Engine
