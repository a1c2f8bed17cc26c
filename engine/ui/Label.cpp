/*
 * Turns text and style changes into one laid-out block of text and paints it. Setters that can
 * change the size end in TextChanged, which marks the layout dirty, while offset and clipping only
 * mark the vertices dirty. Measuring is split in two: the layout pass raises a flag, and the
 * preferred size getters measure on the first read after it and keep the result until the next
 * pass asks again.
 */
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
    // The mode is compared along with the text, because the same characters look different in
    // each: "<b>Hi</b>" shown as typed has to be laid out again when it is set as rich text.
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

template <class Edit>
void Label::EditStyle(Edit edit) {
    // The edit works on a copy so that SetStyle still has the old style to compare with. Edited in
    // place, the two would be equal and the layout would never hear of the change.
    TextStyle style = _style;
    edit(style);
    SetStyle(style);
}

void Label::SetFontFamily(std::string_view family) { EditStyle([&](TextStyle& s) { s.fontFamily = family; }); }
void Label::SetFontSize(float size) { EditStyle([&](TextStyle& s) { s.fontSize = size; }); }
void Label::SetFontWeight(FontWeight weight) { EditStyle([&](TextStyle& s) { s.weight = weight; }); }
void Label::SetWrap(TextWrap wrap) { EditStyle([&](TextStyle& s) { s.wrap = wrap; }); }

void Label::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    EditStyle([&](TextStyle& s) {
        s.horizontalAlignment = horizontal;
        s.verticalAlignment = vertical;
    });
}

void Label::SetTextOffset(Vector2 offset) {
    if (offset == _textOffset) return;
    _textOffset = offset;
    SetVerticesDirty();
}

void Label::SetClipToRect(bool clip) {
    if (clip == _clipToRect) return;
    _clipToRect = clip;
    SetVerticesDirty();
}

const TextLayout& Label::layout() const { return _layout; }

void Label::TextChanged() { SetLayoutDirty(); }

void Label::OnPaint(Painter& painter, const PaintRect& rect) {
    if (_text.empty()) return;
    Color color = paintColor();
    if (color.a <= 0.f) return;
    // An offset can push text over the edge, so it forces clipping: an offset of x = -30 starts
    // the box 30 units left of the rectangle. The clip stays on the rectangle while the box moves,
    // and the stored flag keeps push and pop paired.
    const bool clip = _clipToRect || _textOffset.x != 0.f || _textOffset.y != 0.f;
    if (clip) painter.PushClip(rect);
    PaintRect box{rect.x + _textOffset.x, rect.y + _textOffset.y, rect.width, rect.height};
    painter.DrawText(_layout, box, color);
    if (clip) painter.PopClip();
}

void Label::CalculateLayoutInputHorizontal() { _widthAsked = true; }

void Label::CalculateLayoutInputVertical() {
    // The width is taken in the vertical step because the horizontal one has set it by then, and
    // the wrapped height depends on it.
    _heightForWidth = element().rect().width;
    _heightAsked = true;
}

float Label::preferredWidth() const {
    // Until a pass asks again, this returns the last measured width, even if the text has changed
    // since.
    if (_widthAsked) {
        _preferredWidth = _layout.PreferredWidth();
        _widthAsked = false;
    }
    return _preferredWidth;
}

float Label::preferredHeight() const {
    if (_heightAsked) {
        _preferredHeight = _layout.PreferredHeight(_heightForWidth);
        _heightAsked = false;
    }
    return _preferredHeight;
}

}  // namespace Engine
