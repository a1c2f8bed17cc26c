/*
 * Translates between sheet formats and their names through one table, so both directions agree.
 * FromName is case-sensitive, and SheetExchange stores these names in kept originals, so a renamed
 * format would no longer be recognised there.
 */
#include "app/data/SheetFormat.h"

#include <array>
#include <utility>

namespace NoctavisTools {

namespace {
constexpr std::array<std::pair<SheetFormat, std::string_view>, 3> NAMES{
    {{SheetFormat::Noctavis, "noctavis"}, {SheetFormat::Progeny, "progeny"}, {SheetFormat::Foundry, "foundry"}}};
}

std::string_view SheetFormats::Name(SheetFormat format) {
    for (const auto& [known, name] : NAMES)
        if (known == format) return name;
    return {};
}

std::optional<SheetFormat> SheetFormats::FromName(std::string_view name) {
    for (const auto& [format, known] : NAMES)
        if (known == name) return format;
    return std::nullopt;
}

}  // namespace NoctavisTools
