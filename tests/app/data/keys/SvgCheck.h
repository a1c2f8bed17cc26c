/*
 * Reads the text once from left to right, keeping a stack of open elements, and returns at the
 * first problem it meets. Each tag is read whole, attributes included, before the stack changes,
 * so while the root's own attributes are read the stack and the root name are still empty. What
 * can be judged only at the end, such as elements left open or a root without a viewBox, is
 * checked after the loop. It is not a full XML parser: entities and repeated attributes, for
 * example, are not looked at.
 */
#pragma once
// A small well-formedness check for the app's SVG files: balanced elements, quoted
// attributes, one root <svg> in the SVG namespace with a viewBox.

#include <cctype>
#include <string>
#include <vector>

namespace NoctavisTools::Testing {

// An empty string when the text is a well-formed SVG document, else what is wrong.
inline std::string SvgProblem(const std::string& text) {
    std::vector<std::string> open;
    // Stays set after the root closes, which is how a second root is noticed.
    std::string root;
    bool rootClosed = false, rootHasNamespace = false, rootHasViewBox = false;
    size_t i = 0;
    // The cast is needed because isalnum is undefined for negative values, which bytes of UTF-8
    // text can be where char is signed.
    auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':' || c == '_'; };
    while (i < text.size()) {
        if (text[i] != '<') {
            // Text inside an element is accepted as it is; outside the root only white space may
            // stand.
            if (open.empty() && !std::isspace(static_cast<unsigned char>(text[i]))) return "text outside the root";
            ++i;
            continue;
        }
        // Skipped as a whole, so tags inside a comment do not count. Other "<!" forms, such as a
        // DOCTYPE, fall through and are refused for having no name.
        if (text.compare(i, 4, "<!--") == 0 || text.compare(i, 2, "<?") == 0) {
            const char* end = text[i + 1] == '!' ? "-->" : "?>";
            const size_t close = text.find(end, i);
            if (close == std::string::npos) return "unclosed comment or declaration";
            i = close + std::string(end).size();
            continue;
        }
        // Reading one past a '<' that ends the text is defined: a const std::string gives a null
        // character there.
        const bool closing = text[i + 1] == '/';
        size_t p = i + (closing ? 2 : 1);
        std::string name;
        while (p < text.size() && isName(text[p])) name += text[p++];
        if (name.empty()) return "element without a name";
        bool selfClosing = false;
        while (true) {
            while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
            if (p >= text.size()) return "unclosed tag <" + name;
            if (text[p] == '>') { ++p; break; }
            if (text.compare(p, 2, "/>") == 0 && !closing) { selfClosing = true; p += 2; break; }
            if (closing) return "attributes in a closing tag </" + name;
            std::string attribute;
            while (p < text.size() && isName(text[p])) attribute += text[p++];
            // No space is allowed around '='. The bound on p + 1 is tested before text[p + 1] is
            // read.
            if (attribute.empty() || p + 1 >= text.size() || text[p] != '=' || (text[p + 1] != '"' && text[p + 1] != '\''))
                return "bad attribute in <" + name;
            const char quote = text[p + 1];
            // The value ends at the same kind of quote that opened it, so "it's" is read whole.
            const size_t end = text.find(quote, p + 2);
            if (end == std::string::npos) return "unclosed attribute value in <" + name;
            const std::string value = text.substr(p + 2, end - p - 2);
            if (value.find('<') != std::string::npos) return "'<' in an attribute of <" + name;
            // True for the root's tag alone: its name is stored after this loop, and for later
            // tags root is already set.
            if (open.empty() && root.empty()) {
                if (attribute == "xmlns" && value == "http://www.w3.org/2000/svg") rootHasNamespace = true;
                if (attribute == "viewBox") rootHasViewBox = true;
            }
            p = end + 1;
        }
        if (closing) {
            if (open.empty() || open.back() != name) return "mismatched </" + name + ">";
            open.pop_back();
            if (open.empty()) rootClosed = true;
        } else {
            if (open.empty()) {
                if (!root.empty()) return "more than one root element";
                root = name;
            }
            if (!selfClosing) open.push_back(name);
        }
        i = p;
    }
    if (root != "svg") return "root is not <svg>";
    if (!rootClosed || !open.empty()) return "unclosed elements";
    if (!rootHasNamespace) return "root without the SVG namespace";
    if (!rootHasViewBox) return "root without a viewBox";
    return {};
}

}  // namespace NoctavisTools::Testing
