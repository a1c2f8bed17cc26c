#pragma once
// Import into the store and export from it. An imported foreign sheet keeps its original
// file's data beside the record, so that an export to the same format gives back
// everything our record cannot hold, with our changes merged in.

#include <filesystem>
#include <optional>
#include <string>

#include "app/data/GameDataManager.h"
#include "app/data/SheetFormat.h"
#include "app/data/SheetImporter.h"

namespace NoctavisTools {

class SheetExchange {
public:
    struct Imported {
        SheetImporter::Result result;
        std::string sheetFile;  // the stored sheet's file name, when imported
    };
    struct Exported {
        bool ok = false;
        std::string reason;  // when refused, in words
    };

    // Added through the store with its numbering. A refused or failed import changes
    // nothing in the data folder.
    static Imported Import(GameDataManager& store, const std::filesystem::path& file);

    // The file text of a stored sheet, merged into its kept original when it has one of this format.
    static std::string ExportText(const GameDataManager& store, const CharacterData& record, SheetFormat format);
    // Written atomically to out; refused when the text would not pass the validator.
    static Exported Export(const GameDataManager& store, const CharacterData& record, SheetFormat format,
                           const std::filesystem::path& out);
};

}  // namespace NoctavisTools
