#pragma once
// A handle to one entry of a localised string table; Localization resolves it to
// the current language's wording.
//
// String tables live in assets/strings/<table>/<code>.txt (code "en", "fr"), one
// entry per line: KEY, a TAB, then the wording with \n, \t and \\ escapes.
// Blank lines and lines starting with '#' are ignored; a line without a key and
// TAB is skipped with a warning. UTF-8, with or without a BOM; CRLF line ends are read too.

#include <string>

namespace Engine {

struct LocalizedText {
    std::string table;
    std::string key;

    bool IsEmpty() const { return key.empty(); }
    friend bool operator==(const LocalizedText&, const LocalizedText&) = default;
};

}  // namespace Engine
