/*
 * Turns tagged or plain text into pango markup in one forward pass and reports where link spans
 * lie in the visible text. Input is sanitized before anything else, so the later steps can count
 * and escape it as valid UTF-8. The rich path then cuts the text at each '<' and feeds the pieces
 * to a converter, which appends to the output, holds a stack of open tags and keeps a running copy
 * of what is shown. Tags left open have to be finished before the links are taken, since a link
 * gets its text and length only when it closes.
 */
#include "engine/draw/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace Engine {

namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence at text[i], or 0.
size_t ValidSequence(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    size_t length;
    uint32_t code;
    // C0 and C1 are left out because they could only begin overlong forms, so the overlong test
    // below needs to look at three and four bytes only.
    if (c >= 0xC2 && c <= 0xDF) length = 2, code = c & 0x1Fu;
    else if (c >= 0xE0 && c <= 0xEF) length = 3, code = c & 0x0Fu;
    else if (c >= 0xF0 && c <= 0xF4) length = 4, code = c & 0x07u;
    else return 0;
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
        code = code << 6 | (byte(i + k) & 0x3Fu);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF) return 0;
    return length;
}

// Works byte by byte because every byte of a multi-byte UTF-8 character is 0x80 or above and
// cannot match these cases. Entities in the source are not decoded: "&amp;" comes out as
// "&amp;amp;" and is shown literally.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// A tag value without the quotes around it, if any.
std::string_view Unquoted(std::string_view value) {
    // The length test stops a single quote character from counting as both the opening and the
    // closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

// "#rgb", "#rrggbb" or "#rrggbbaa" → the span attributes, or empty when not a colour.
std::string ColorAttributes(std::string_view value) {
    value = Unquoted(value);
    if (value.empty() || value.front() != '#') return {};
    std::string_view hex = value.substr(1);
    // Checking the digits here is what lets the alpha parse below ignore its result. A bare "#"
    // passes this test, being empty, and is refused by the length test.
    if (!IsHex(hex)) return {};
    std::string rgb;
    if (hex.size() == 3) {
        // Each short digit is doubled, so "#f80" becomes "ff8800".
        for (char c : hex) rgb += {c, c};
    } else if (hex.size() == 6 || hex.size() == 8) {
        rgb = std::string(hex.substr(0, 6));
    } else {
        return {};
    }
    std::string attributes = "foreground=\"#" + Lower(rgb) + "\"";
    if (hex.size() == 8) {
        int alpha = 0;
        std::from_chars(hex.data() + 6, hex.data() + 8, alpha, 16);
        char percent[16];
        // Converts 0–255 to a whole percentage: alpha 80 is 128, and (12800 + 127) / 255 gives
        // 50%.
        std::snprintf(percent, sizeof percent, "%d%%", (alpha * 100 + 127) / 255);
        attributes += std::string(" fgalpha=\"") + percent + "\"";
    }
    return attributes;
}

// "N" (logical units) or "N%" → the span attributes, or empty.
std::string SizeAttributes(std::string_view value) {
    value = Unquoted(value);
    const bool percent = !value.empty() && value.back() == '%';
    if (percent) value.remove_suffix(1);
    double number = 0.0;
    // The whole value must be consumed, so "12px" is refused, as is "%" alone, which is empty by
    // now. The negated comparison also rejects NaN, which from_chars accepts, and the upper limit
    // rejects infinity.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || !(number > 0.0) ||
        number > 10000.0)
        return {};
    char attributes[64];
    if (percent)
        std::snprintf(attributes, sizeof attributes, "size=\"%g%%\"", number);
    else
        std::snprintf(attributes, sizeof attributes, "font=\"%gpx\"", number);
    return attributes;
}

// Keeps the exact opening markup so that the tag can be written again when an outer tag closes
// first. A link leaves both markup strings empty and so adds nothing to the output.
struct OpenTag {
    std::string name;    // "color", "b", ...
    std::string markup;  // the pango opening tag
    std::string close;   // the pango closing tag
    int link = -1;       // a link span: its index among the links
};

// Counts the bytes that are not continuation bytes, which equals the number of characters only in
// valid UTF-8.
size_t CodePoints(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](unsigned char c) { return (c & 0xC0u) != 0x80u; }));
}

// Writes the markup of the tags it is given and of the text between them, keeps the
// open tags nested, and notes what is shown so that link spans know their text.
class Converter {
public:
    explicit Converter(std::string& out) : _out(out) {}

    // Text shown as it is.
    void Text(std::string_view text) {
        AppendEscaped(_out, text);
        Shown(text);
    }

    // One tag body ("color=#ff0000", "/b"); false, writing nothing, when it is not a tag we know.
    bool Tag(std::string_view body) {
        const bool closing = !body.empty() && body.front() == '/';
        if (closing) body.remove_prefix(1);
        const size_t equals = body.find('=');
        const std::string name = Lower(body.substr(0, equals));
        const std::string_view value = equals == std::string_view::npos ? std::string_view{} : body.substr(equals + 1);
        // A closing tag with a value, such as "/color=red", is refused and so ends up shown as
        // text.
        if (closing) return equals == std::string_view::npos && Close(name);
        if (name == "br" && equals == std::string_view::npos) {
            _out += '\n';
            Shown("\n");
            return true;
        }
        if (name == "link") {
            std::string id(Unquoted(value));
            if (id.empty()) return false;
            // The start is recorded twice, in characters here and in bytes on the next line. After
            // "é" these are 1 and 2. Both vectors grow together, so one index serves for both.
            _links.push_back({std::move(id), {}, _shownCount, 0});
            _linkStarts.push_back(_shown.size());
            Open({name, {}, {}, static_cast<int>(_links.size()) - 1});
            return true;
        }
        std::string attributes;
        if (name == "b" || name == "i" || name == "u") {
            if (equals != std::string_view::npos) return false;
            Open({name, "<" + name + ">", "</" + name + ">"});
            return true;
        }
        if (name == "color") attributes = ColorAttributes(value);
        else if (name == "size") attributes = SizeAttributes(value);
        if (attributes.empty()) return false;
        Open({name, "<span " + attributes + ">", "</span>"});
        return true;
    }

    void Finish() {
        // Goes from the innermost tag outwards, which keeps the markup nested and gives unclosed
        // links the rest of the text.
        while (!_open.empty()) {
            EndLink(_open.back());
            _out += _open.back().close;
            _open.pop_back();
        }
    }

    std::vector<RichTextLink> TakeLinks() { return std::move(_links); }

private:
    void Open(OpenTag tag) {
        _out += tag.markup;
        _open.push_back(std::move(tag));
    }

    void Shown(std::string_view text) {
        _shown += text;
        _shownCount += static_cast<int>(CodePoints(text));
    }

    void EndLink(const OpenTag& tag) {
        if (tag.link < 0) return;
        RichTextLink& link = _links[static_cast<size_t>(tag.link)];
        link.text = _shown.substr(_linkStarts[static_cast<size_t>(tag.link)]);
        // In "Hi <link=a>you</link>" the link opens at 3 and closes at 6, so it holds 3
        // characters.
        link.characterCount = _shownCount - link.firstCharacter;
    }

    // Closes the innermost open tag of that name; tags opened inside it are closed
    // and reopened so the markup stays nested.
    bool Close(const std::string& name) {
        auto found = std::find_if(_open.rbegin(), _open.rend(), [&](const OpenTag& t) { return t.name == name; });
        if (found == _open.rend()) return false;
        const size_t at = static_cast<size_t>(std::distance(found, _open.rend())) - 1;
        // With "<b><i>x</b>y", closing b writes "</i></b>" and then "<i>" again, so y stays
        // italic. The reopened tags remain on the stack; only the closed one is erased, after its
        // link has been ended.
        for (size_t k = _open.size(); k-- > at;) _out += _open[k].close;
        for (size_t k = at + 1; k < _open.size(); ++k) _out += _open[k].markup;
        EndLink(_open[at]);
        _open.erase(_open.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }

    std::string& _out;
    std::vector<OpenTag> _open;
    std::string _shown;  // the text as shown so far
    int _shownCount = 0;  // its characters
    std::vector<RichTextLink> _links;
    std::vector<size_t> _linkStarts;  // where each link's text starts in _shown
};

// Rich text → pango markup, with the link spans found on the way.
std::string Convert(std::string_view text, std::vector<RichTextLink>* links) {
    // This copy must outlive the loop, because the source and every tag body are views into it.
    const std::string clean = RichText::Sanitize(text);
    const std::string_view source = clean;
    std::string out;
    out.reserve(source.size() + 16);
    Converter converter(out);
    size_t i = 0;
    while (i < source.size()) {
        const size_t open = source.find('<', i);
        converter.Text(source.substr(i, open - i));
        if (open == std::string_view::npos) break;
        const size_t close = source.find('>', open + 1);
        const size_t nextOpen = source.find('<', open + 1);
        // A second '<' before the '>' means the first one opened no tag. In "a <3 <b>x</b>" it is
        // shown as text and scanning resumes right after it, so the later b tag still works.
        if (close == std::string_view::npos || nextOpen < close ||
            !converter.Tag(source.substr(open + 1, close - open - 1))) {
            converter.Text("<");
            i = open + 1;
            continue;
        }
        i = close + 1;
    }
    converter.Finish();
    if (links) *links = converter.TakeLinks();
    return out;
}

}  // namespace

std::string RichText::Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = ValidSequence(text, i);
        if (length == 0) {
            out += REPLACEMENT;
            // Steps over one byte only, so good characters after a bad byte survive. A three-byte
            // sequence cut off after two bytes therefore gives two replacement characters.
            ++i;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool control = length == 1 && (c < 0x20 || c == 0x7F) && c != '\t' && c != '\n' && c != '\r';
        if (!control) out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

std::string RichText::FromPlainText(std::string_view text) {
    std::string out;
    AppendEscaped(out, Sanitize(text));
    return out;
}

std::string RichText::FromRichText(std::string_view text) { return Convert(text, nullptr); }

std::vector<RichTextLink> RichText::Links(std::string_view text) {
    std::vector<RichTextLink> links;
    Convert(text, &links);
    return links;
}

}  // namespace Engine
