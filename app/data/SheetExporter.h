#pragma once
// Writes a sheet as a file of one of the three formats.

#include <string>
#include <string_view>

#include "app/data/CharacterData.h"
#include "app/data/SheetFormat.h"
#include "vyrspace/json/Value.h"

namespace NoctavisTools {

class SheetExporter {
public:
    static VyrSpace::Dictionary ToDictionary(const CharacterData& record, SheetFormat format);
    // Our own format compact, as the store writes it; the others indented, as their tools write
    // them. The writer escapes every non-ASCII character (\u, surrogate pairs above U+FFFF),
    // which the web creator needs: it decodes a file byte by byte before parsing, which
    // garbles UTF-8, while its parser turns the escapes back into the characters.
    static std::string ToText(const VyrSpace::Dictionary& file, SheetFormat format);
    static std::string Write(const CharacterData& record, SheetFormat format);
};

}  // namespace NoctavisTools
