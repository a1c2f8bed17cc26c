#pragma once
// The app's rich text, turned into pango markup.
//
// Tags understood: <color=#rgb>, <color=#rrggbb>, <color=#rrggbbaa> (quotes around the
// value allowed) … </color>; <b> … </b>; <i> … </i>; <u> … </u>; <size=N> (logical
// units) or <size=N%> … </size>; <br> (a line break). Tags are case-insensitive. Any
// other '<' is shown as it is, a closing tag that matches nothing is shown as text, and
// tags still open at the end are closed, so the result is always well-formed.
// Everything else is escaped; invalid UTF-8 becomes U+FFFD and control characters other
// than tab and line breaks are dropped.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A <link> span: its identifier, its text as shown, and where that text lies among the
// characters shown (code points, tags excluded, as TextLayout counts them).
struct RichTextLink {
    std::string id;
    std::string text;
    int firstCharacter = 0;
    int characterCount = 0;

    bool Holds(int character) const { return character >= firstCharacter && character < firstCharacter + characterCount; }
};

class RichText {
public:
    // Rich text (app texts, labels with colour spans) → pango markup.
    static std::string FromRichText(std::string_view text);
    // The link spans of rich text, in the order they open.
    static std::vector<RichTextLink> Links(std::string_view text);
    // Text shown exactly as written (user-typed names, input fields) → pango markup.
    static std::string FromPlainText(std::string_view text);
    // The text with invalid UTF-8 replaced and control characters dropped.
    static std::string Sanitize(std::string_view text);
};

}  // namespace Engine
