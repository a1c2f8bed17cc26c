#include "engine/ui/Label.h"

#include "engine/core/Element.h"
#include "engine/draw/Painter.h"

namespace Engine {

Label::Label() {
    SetRaycastTarget(false);
    _style.color = Color::White();
    _layout.SetStyle(_style);
}

void Label::SetText(std::string_view text) {
    if (_richText && _text == text) return;
    _text = text;
    _richText = true;
    _layout.SetRichText(_text);
    TextChanged();
}

void Label::SetPlainText(std::string_view text) {
    if (!_richText && _text == text) return;
    _text = text;
    _richText = false;
    _layout.SetPlainText(_text);
    TextChanged();
}

void Label::SetStyle(const TextStyle& style) {
    if (style == _style) return;
    _style = style;
    _layout.SetStyle(_style);
    TextChanged();
}

void Label::SetFontFamily(std::string_view family) {
    TextStyle style = _style;
    style.fontFamily = family;
    SetStyle(style);
}

void Label::SetFontSize(float size) {
    TextStyle style = _style;
    style.fontSize = size;
    SetStyle(style);
}

void Label::SetFontWeight(FontWeight weight) {
    TextStyle style = _style;
    style.weight = weight;
    SetStyle(style);
}

void Label::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    TextStyle style = _style;
    style.horizontalAlignment = horizontal;
    style.verticalAlignment = vertical;
    SetStyle(style);
}

void Label::SetWrap(TextWrap wrap) {
    TextStyle style = _style;
    style.wrap = wrap;
    SetStyle(style);
}

void Label::SetTextOffset(Vector2 offset) {
    if (offset == _textOffset) return;
    _textOffset = offset;
    SetVerticesDirty();
}

const TextLayout& Label::layout() const { return _layout; }

void Label::TextChanged() { SetLayoutDirty(); }

void Label::OnPaint(Painter& painter, const PaintRect& rect) {
    if (_text.empty()) return;
    Color color = paintColor();
    if (color.a <= 0.f) return;
    bool shifted = _textOffset.x != 0.f || _textOffset.y != 0.f;
    if (shifted) painter.PushClip(rect);
    PaintRect box{rect.x + _textOffset.x, rect.y + _textOffset.y, rect.width, rect.height};
    painter.DrawText(_layout, box, color);
    if (shifted) painter.PopClip();
}

void Label::CalculateLayoutInputHorizontal() { _preferredWidth = _layout.PreferredWidth(); }

void Label::CalculateLayoutInputVertical() {
    float width = element().rect().width;
    _preferredHeight = _layout.PreferredHeight(width);
}

}  // namespace Engine
