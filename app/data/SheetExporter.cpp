/*
 * Turns a record into a file of the chosen format in two steps, first a dictionary and then its
 * text. Keeping the steps apart lets SheetExchange merge a kept original into the dictionary
 * before it becomes text; Write runs both for a plain export.
 */
#include "app/data/SheetExporter.h"

#include "app/data/FoundrySheet.h"
#include "app/data/ProgenySheet.h"
#include "vyrspace/json/VyrJson.h"

namespace NoctavisTools {

VyrSpace::Dictionary SheetExporter::ToDictionary(const CharacterData& record, SheetFormat format) {
    switch (format) {
        case SheetFormat::Progeny:
            return ProgenySheet::Export(record);
        case SheetFormat::Foundry:
            return FoundrySheet::Export(record);
        case SheetFormat::Noctavis:
            break;
    }
    return record.ToDictionary();
}

std::string SheetExporter::ToText(const VyrSpace::Dictionary& file, SheetFormat format) {
    if (format == SheetFormat::Noctavis) return VyrSpace::VyrJson::Serialize(file, false);
    return VyrSpace::VyrJson::Serialize(file, true);
}

std::string SheetExporter::Write(const CharacterData& record, SheetFormat format) {
    return ToText(ToDictionary(record, format), format);
}

}  // namespace NoctavisTools
