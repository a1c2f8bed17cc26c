#pragma once
// A text label: rich text with the app's tags (<color=#rrggbb> spans, <b>, "\n" line
// breaks, see RichText.h) or plain text shown exactly as typed, in the graphic's colour,
// with a font family, size, alignment and wrapping of its own. Its preferred width is
// the text on one line per paragraph, its preferred height the text wrapped at the
// label's current width. Labels are no raycast targets unless asked.

#include <string>
#include <string_view>

#include "engine/draw/TextLayout.h"
#include "engine/draw/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

class Label : public Graphic, public ILayoutElement {
public:
    Label();

    const std::string& text() const { return _text; }
    bool isRichText() const { return _richText; }
    // Rich text (app texts).
    void SetText(std::string_view text);
    // Shown literally (user-typed text: "<b>" stays as typed).
    void SetPlainText(std::string_view text);

    // The colour in the style is ignored: the graphic's colour is the text's.
    const TextStyle& style() const { return _style; }
    void SetStyle(const TextStyle& style);
    void SetFontFamily(std::string_view family);
    void SetFontSize(float size);
    void SetFontWeight(FontWeight weight);
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    void SetWrap(TextWrap wrap);

    // Moves the text inside the label's rectangle (an input field scrolls long text with it).
    // While it is not zero the text is clipped to the rectangle.
    Vector2 textOffset() const { return _textOffset; }
    void SetTextOffset(Vector2 offset);
    // Never drawn past the rectangle (a text field's one line of text, however long).
    void SetClipToRect(bool clip);

    // The laid-out text (for caret and hit positions; drawn in the rectangle plus textOffset).
    const TextLayout& layout() const;

    void OnPaint(Painter& painter, const PaintRect& rect) override;

    // ILayoutElement
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float minWidth() const override { return 0.f; }
    float preferredWidth() const override;
    float minHeight() const override { return 0.f; }
    float preferredHeight() const override;

private:
    void TextChanged();
    template <class Edit> void EditStyle(Edit edit);

    std::string _text;
    bool _richText = true;
    TextStyle _style;
    TextLayout _layout;
    Vector2 _textOffset;
    bool _clipToRect = false;
    // The layout pass asks for a measure; the text is measured when a layout reads it, so
    // that the many labels placed by anchors alone never shape their text for nothing.
    mutable float _preferredWidth = 0.f;
    mutable float _preferredHeight = 0.f;
    mutable bool _widthAsked = false;
    mutable bool _heightAsked = false;
    float _heightForWidth = 0.f;
};

}  // namespace Engine
