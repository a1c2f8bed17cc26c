#pragma once
// A laid-out piece of text: measures itself and is painted by Painter::DrawText. It
// keeps its pango layout while the text, the style and the width stay the same, so a
// label that repaints every frame is laid out once.
//
// Character indices count the characters (code points) of the text as shown, tags of
// rich text excluded. Positions are logical units relative to the box the text is drawn in.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Vectors.h"
#include "engine/draw/PaintRect.h"
#include "engine/draw/TextStyle.h"

namespace Engine {

class TextLayout {
public:
    TextLayout();
    explicit TextLayout(const TextStyle& style);
    ~TextLayout();
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Rich text with the app's tags (see RichText.h).
    void SetRichText(std::string_view text);
    // Text shown literally ("<b>&Co" stays as typed).
    void SetPlainText(std::string_view text);
    void SetStyle(const TextStyle& style);

    const TextStyle& style() const;
    const std::string& text() const;  // as given to the last setter
    bool isRichText() const;
    int charCount() const;           // characters shown

    // Size of the text laid out at that width (unlimited when width <= 0): the widest
    // line and the height of all lines.
    Vector2 Measure(float width = 0.f) const;
    // Width on one line per paragraph (what a layout asks as preferred width).
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    int LineCount(float width = 0.f) const;

    // The caret before character `index` (clamped to 0..charCount) when drawn in `box`:
    // x, y of its top and the line's height as height (width 0).
    PaintRect CaretRect(int index, const PaintRect& box) const;
    // The character boundary nearest to `point` when drawn in `box`.
    int IndexAt(Vector2 point, const PaintRect& box) const;
    // The character drawn under `point` in `box`; -1 when the point is on no text.
    int CharacterAt(Vector2 point, const PaintRect& box) const;

    // Characters that no installed font could show (drawn as boxes).
    int unknownGlyphCount() const;

    // The installed family a requested one resolves to ("Blankenburg" → the face's own name).
    static std::string ResolveFamily(std::string_view family);
    // Starts loading the fonts on a thread of their own (once; later calls do nothing), so
    // that the first text waits only for what is left, and reads the default language from
    // the process locale now, while nothing can be switching it. The backends call it: the
    // headless one at once, the window backend once its window is open, or before it starts
    // opening one on a thread of its own.
    static void StartLoadingFonts();

    struct Native;
    Native& native() const { return *_native; }  // for the drawing layer's own sources

private:
    void ShowPlain(const std::string& text);
    std::unique_ptr<Native> _native;
};

}  // namespace Engine
