#pragma once
// The character-file formats the app reads and writes: its own record, the web
// character creator's export and the virtual tabletop's actor export.

#include <optional>
#include <string_view>

namespace NoctavisTools {

enum class SheetFormat { Noctavis, Progeny, Foundry };

class SheetFormats {
public:
    // "noctavis", "progeny", "foundry": the names of the command line and of kept
    // originals.
    static std::string_view Name(SheetFormat format);
    static std::optional<SheetFormat> FromName(std::string_view name);
};

}  // namespace NoctavisTools
