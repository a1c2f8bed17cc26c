/*
 * Converts text to and from a one-line form in a single pass over its characters.
 */
#include "engine/services/TextEscape.h"

namespace Engine {

std::string TextEscape::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            // Backslashes are doubled so that a literal backslash followed by n does not come back
            // as a newline.
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
    return out;
}

std::string TextEscape::Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // The end test also keeps the read of the next character in range.
        if (c != '\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        char next = text[i + 1];
        switch (next) {
            case 'n': out += '\n'; ++i; break;
            case 't': out += '\t'; ++i; break;
            // Both backslashes are consumed together, so an n after them stays a plain n.
            case '\\': out += '\\'; ++i; break;
            default: out += c;  // kept; the next character is copied on its own turn
        }
    }
    return out;
}

}  // namespace Engine
