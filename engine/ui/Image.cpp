/*
 * Paints either a picture or a plain rectangle with shadow, fill and outline. The setters store
 * their values and ask for a new layout or just a repaint, and OnPaint reads them when the element
 * is next drawn.
 */
#include "engine/ui/Image.h"

#include "engine/draw/Painter.h"
#include "engine/services/Log.h"

namespace Engine {

void Image::SetPicture(Picture picture) {
    if (picture == _picture) return;
    _picture = std::move(picture);
    // The preferred size comes from the picture, so a new one needs a layout and not just a
    // repaint.
    SetLayoutDirty();
}

void Image::SetPicture(std::string_view assetRelativePath) { SetPicture(Picture::Load(assetRelativePath)); }

void Image::SetMaterial(std::optional<Material> material) {
    _material = std::move(material);
    SetVerticesDirty();
}

void Image::SetMaterialColor(std::string_view propertyName, const Color& color) {
    if (Material::IndexOf(propertyName) < 0) {
        Log::Warning("Image " + element().name + ": no material property " + std::string(propertyName));
        return;
    }
    // Reached only with a known property name, so a misspelt one never creates a material.
    if (!_material) _material.emplace();
    _material->SetColor(propertyName, color);
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (_preserveAspect == value) return;
    _preserveAspect = value;
    SetVerticesDirty();
}

void Image::SetCornerRadius(float radius) {
    if (_cornerRadius == radius) return;
    _cornerRadius = radius;
    SetVerticesDirty();
}

void Image::SetOutline(const Color& color, float width) {
    _outlineColor = color;
    _outlineWidth = width;
    SetVerticesDirty();
}

void Image::SetShadow(const Color& color, float blur, Vector2 offset) {
    _shadowColor = color;
    _shadowBlur = blur;
    _shadowOffset = offset;
    SetVerticesDirty();
}

void Image::OnPaint(Painter& painter, const PaintRect& rect) {
    Color color = paintColor();
    // A picture is drawn alone: corner radius, outline and shadow have no effect on it.
    if (_picture) {
        PictureStyle style;
        style.tint = color;
        style.material = material();
        style.fit = _preserveAspect ? PictureFit::PreserveAspect : PictureFit::Stretch;
        painter.DrawPicture(_picture, rect, style);
        return;
    }
    // Drawn first so that the fill covers it. The shadow takes just the alpha of the paint colour,
    // fading with the rectangle without being tinted.
    if (_shadowBlur > 0.f && _shadowColor.a > 0.f)
        painter.DrawShadow(rect, MultiplyColors(_shadowColor, {1.f, 1.f, 1.f, color.a}), _shadowBlur, _cornerRadius,
                           _shadowOffset);
    if (color.a > 0.f) painter.FillRect(rect, color, _cornerRadius);
    // Follows the cross-fade colour and not the fill colour, so a rectangle with a transparent
    // fill can still show its outline.
    if (_outlineWidth > 0.f && _outlineColor.a > 0.f)
        painter.StrokeRect(rect, MultiplyColors(_outlineColor, crossFadeColor()), _outlineWidth, _cornerRadius);
}

float Image::preferredWidth() const { return _picture ? _picture.naturalSize().x : 0.f; }
float Image::preferredHeight() const { return _picture ? _picture.naturalSize().y : 0.f; }

}  // namespace Engine
