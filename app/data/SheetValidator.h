#pragma once
// Checks an exported file against what the receiving tool's import needs, as the format
// notes' field tables give it: required keys, types, ranges, spellings and version marker.

#include <string>
#include <string_view>
#include <vector>

#include "app/data/SheetFormat.h"

namespace NoctavisTools {

class SheetValidator {
public:
    // One line per problem ("attributes.strength: 0 is outside 1 to 5"); empty when the file passes.
    static std::vector<std::string> Problems(std::string_view text, SheetFormat format);
};

}  // namespace NoctavisTools
