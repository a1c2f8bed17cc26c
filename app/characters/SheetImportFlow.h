#pragma once
// An import started by the player (the file chooser, a file dropped on the window): the
// sheet goes into the store and a popup tells, in the player's language, what was brought
// in, left out and adjusted, or why the file was refused.

#include <filesystem>
#include <string>
#include <string_view>

#include "app/data/ImportReport.h"
#include "app/data/SheetImporter.h"

namespace Engine {
class Component;
}

namespace NoctavisTools {

class SheetImportFlow {
public:
    // The popup is tied to owner. True when the sheet was stored.
    static bool ImportFile(const Engine::Component& owner, const std::filesystem::path& file);

    // The report and refusal texts in the current language, file names and values literal.
    static std::string ReportText(const ImportReport& report);
    static std::string RefusalText(const SheetImporter::Result& result);
    // Text from a file shown as written in a rich-text label: no tag of it is read as one.
    static std::string Literal(std::string_view text);
};

}  // namespace NoctavisTools
