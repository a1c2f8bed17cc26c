#pragma once
// The backslash escapes shared by the engine's line-based text files: \n, \t and \\.

#include <string>
#include <string_view>

namespace Engine {

class TextEscape {
public:
    // Writes newlines, tabs and backslashes as \n, \t and \\ so a value fits on one line.
    static std::string Escape(std::string_view text);

    // Reverses Escape. An unknown escape or a trailing backslash is kept as written.
    static std::string Unescape(std::string_view text);
};

}  // namespace Engine
