#pragma once
// A strict check of JSON text before an import reads it: the records' reader is
// lenient (a broken part reads as null), which would let a damaged file come in
// half.

#include <optional>
#include <string>
#include <string_view>

namespace NoctavisTools {

class JsonSyntaxCheck {
public:
    static constexpr int MAX_DEPTH = 512;  // as deep as the reader goes

    // None when text is exactly one JSON value (white space around it allowed);
    // otherwise what is wrong and at which byte.
    static std::optional<std::string> FirstError(std::string_view text);
};

}  // namespace NoctavisTools
