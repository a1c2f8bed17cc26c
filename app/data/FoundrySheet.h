#pragma once
// The virtual tabletop's actor file (vampire, ghoul, mortal): a sheet read from
// it, in its current and older shapes and the thin files other tools write, and
// written to it.

#include <optional>
#include <string>
#include <string_view>

#include "app/data/CharacterData.h"
#include "app/data/ImportReport.h"
#include "app/data/SheetMerge.h"
#include "vyrspace/json/Value.h"

namespace NoctavisTools {

class FoundrySheet {
public:
    static constexpr std::string_view SYSTEM_ID = "wod5e";
    static constexpr std::string_view SYSTEM_VERSION = "5.3.25";
    static constexpr std::string_view CORE_VERSION = "14.365";
    // Where our fields without a place on the actor travel; the tabletop keeps
    // flags it does not use.
    static constexpr std::string_view FLAG_SCOPE = "noctavis-tools";

    // A "system" object and a "type".
    static bool IsFoundry(const VyrSpace::Dictionary& file);
    // Another game system or a later major version: why, or none.
    static std::optional<std::string> UnknownVersion(const VyrSpace::Dictionary& file);
    // An actor type that is no character of ours (a werewolf, a group): why, or
    // none.
    static std::optional<std::string> UnknownType(const VyrSpace::Dictionary& file);

    // Throws SheetShapeError for a value of the wrong kind.
    static CharacterData Import(const VyrSpace::Dictionary& file, ImportReport& report);
    static VyrSpace::Dictionary Export(const CharacterData& record);
    // How an export merges into an original file of this format.
    static SheetMerge::Rules MergeRules();
};

}  // namespace NoctavisTools
