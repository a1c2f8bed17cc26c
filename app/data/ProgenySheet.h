#pragma once
// The web character creator's character file: a sheet read from it and written
// to it.

#include <optional>
#include <string_view>

#include "app/data/CharacterData.h"
#include "app/data/ImportReport.h"
#include "app/data/SheetMerge.h"
#include "vyrspace/json/Value.h"

namespace NoctavisTools {

class ProgenySheet {
public:
    static constexpr int32_t CURRENT_VERSION = 8;
    static constexpr std::string_view STRING_VERSION = "progeny_1.0.0";

    // attributes.strength and a predatorType object, and no tags of the other
    // formats.
    static bool IsProgeny(const VyrSpace::Dictionary& file);
    // Absent, "progeny_1.0.0" and 1 to 8 are known; the text of any other marker
    // is returned.
    static std::optional<std::string> UnknownVersion(const VyrSpace::Dictionary& file);

    // Throws SheetShapeError for a value of the wrong kind.
    static CharacterData Import(const VyrSpace::Dictionary& file, ImportReport& report);
    // Every key the creator's current schema requires, ratings in its ranges.
    static VyrSpace::Dictionary Export(const CharacterData& record);
    // How an export merges into an original file of this format.
    static SheetMerge::Rules MergeRules();
};

}  // namespace NoctavisTools
