/*
 * Moves sheets between files and the store while keeping what a foreign file holds beyond our
 * record. Import reads the file, adds the record to the store, then keeps the file's data in the
 * imported directory under the stored sheet's file name; that order matters because the name comes
 * from the store. ExportText finds the kept data by the same name and merges in what changed since
 * the import. Export validates that text before it writes anything.
 */
#include "app/data/SheetExchange.h"

#include "app/data/FoundrySheet.h"
#include "app/data/ProgenySheet.h"
#include "app/data/SheetExporter.h"
#include "app/data/SheetMerge.h"
#include "app/data/SheetValidator.h"
#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "vyrspace/json/VyrJson.h"

namespace NoctavisTools {

namespace {

using Engine::Log;
using VyrSpace::Dictionary;

// Keys of the object kept for each imported foreign sheet. ReadOriginal needs the format and the
// original, so changing either key would make files already kept unreadable.
constexpr const char* FORMAT_FIELD = "format";
constexpr const char* SOURCE_FIELD = "sourceFile";
constexpr const char* ORIGINAL_FIELD = "original";

// The format is kept with the data because ExportText merges only into an original of the format
// it is asked for.
struct KeptOriginal {
    SheetFormat format;
    Dictionary data;
};

// Gives none without a log when the file cannot be read, which covers sheets that never had a kept
// original. A file that is read but lacks a known format name or an object as its original is
// logged.
std::optional<KeptOriginal> ReadOriginal(const std::string& sheetFile) {
    std::string text;
    const std::string path = GameDataManager::GetImportedDirectory() + sheetFile;
    // The kept text can be longer than the imported file, since it adds the wrapper fields and
    // escapes non-ASCII characters, hence the doubled limit.
    if (Engine::Storage::ReadFile(path, text, SheetImporter::MAX_FILE_BYTES * 2).status !=
        Engine::Storage::ReadStatus::Read)
        return std::nullopt;
    const VyrSpace::Value value = VyrSpace::VyrJson::Deserialize(text);
    // Each pointer stays null when the step before it found nothing, so the single test below
    // covers a value that is not an object, a missing field and an unknown format name.
    const Dictionary* kept = value.GetDictionary();
    const VyrSpace::Value* format = kept ? kept->Find(FORMAT_FIELD) : nullptr;
    const VyrSpace::Value* original = kept ? kept->Find(ORIGINAL_FIELD) : nullptr;
    const auto known = format && format->IsString() ? SheetFormats::FromName(format->AsString()) : std::nullopt;
    if (!known || !original || !original->IsDictionary()) {
        Log::Warning("Kept original unreadable, exported without it : " + path);
        return std::nullopt;
    }
    return KeptOriginal{*known, original->AsDictionary()};
}

}  // namespace

SheetExchange::Imported SheetExchange::Import(GameDataManager& store, const std::filesystem::path& file) {
    Imported imported{SheetImporter::ReadFile(file), {}};
    SheetImporter::Result& result = imported.result;
    if (!result.ok()) {
        Log::Error("Import refused : " + SheetImporter::Describe(result));
        return imported;
    }
    // Marks the result as not stored and returns a copy of imported as it stands at that moment,
    // so the rollback below has to clear sheetFile before calling it.
    const auto fail = [&](std::string reason) {
        result.failure = SheetImporter::Failure::NotStored;
        result.reason = std::move(reason);
        Log::Error("Import refused : " + SheetImporter::Describe(result));
        return imported;
    };
    if (!store.AddKindredData(result.record, true)) return fail("the sheet could not be written to the data folder");
    imported.sheetFile = store.GetCharacterFileName(*result.record).value_or("");
    const std::string originalPath = GameDataManager::GetImportedDirectory() + imported.sheetFile;
    bool written = true;
    if (result.format == SheetFormat::Noctavis) {
        // Our own format has no foreign data to keep. A file left under this name would be merged
        // into a later export of this sheet to that file's format.
        bool removed = false;  // one left by an earlier sheet of that name is not this one's
        written = Engine::Storage::RemoveFile(originalPath, removed);
    } else {
        Dictionary kept;
        kept.Set(FORMAT_FIELD, SheetFormats::Name(result.format));
        kept.Set(SOURCE_FIELD, file.filename().string());  // for people reading the folder, never a path
        kept.Set(ORIGINAL_FIELD, result.original);
        written = Engine::Storage::WriteFileAtomic(originalPath, VyrSpace::VyrJson::Serialize(kept, false));
    }
    if (!written) {
        // Undoes the add above, so that a refused import does not leave a sheet in the store
        // without its original.
        store.DeleteKindredData(*result.record, true);
        imported.sheetFile.clear();
        return fail("the original file's data could not be kept in the data folder");
    }
    Log::Info("Imported " + std::string(SheetFormats::Name(result.format)) + " sheet : " + result.file + " as " +
              imported.sheetFile);
    return imported;
}

std::string SheetExchange::ExportText(const GameDataManager& store, const CharacterData& record, SheetFormat format) {
    Dictionary fresh = SheetExporter::ToDictionary(record, format);
    const std::optional<std::string> sheetFile = store.GetCharacterFileName(record);
    std::optional<KeptOriginal> kept = sheetFile ? ReadOriginal(*sheetFile) : std::nullopt;
    // With no kept original of the requested format there is nothing to merge into. A sheet
    // imported from Foundry and exported as Progeny therefore carries only what the record holds.
    if (!kept || kept->format != format || format == SheetFormat::Noctavis) return SheetExporter::ToText(fresh, format);

    // The baseline is what the sheet exported as when it was imported, so only our changes since then move.
    ImportReport unused;
    try {
        const CharacterData asImported = format == SheetFormat::Progeny ? ProgenySheet::Import(kept->data, unused)
                                                                        : FoundrySheet::Import(kept->data, unused);
        // A value that the import itself altered is the same in baseline and fresh while the
        // record is untouched. If a rating of 7 was read as 5, both say 5, and it does not count
        // as a change of ours.
        const Dictionary baseline = SheetExporter::ToDictionary(asImported, format);
        SheetMerge::Merge(kept->data, baseline, fresh,
                          format == SheetFormat::Progeny ? ProgenySheet::MergeRules() : FoundrySheet::MergeRules());
    } catch (const std::exception& e) {
        // The exception may come from the merge with kept->data already partly changed, so the
        // fallback uses the fresh export alone.
        Log::Warning(std::string("Kept original unreadable, exported without it : ") + e.what());
        return SheetExporter::ToText(fresh, format);
    }
    // The creator rewrites its version on load; the merge gave the file every key of the current one.
    if (format == SheetFormat::Progeny) kept->data["version"] = ProgenySheet::CURRENT_VERSION;
    // A thin actor file gets the export stamp that tells the tabletop which system wrote it.
    if (format == SheetFormat::Foundry && !kept->data.Contains("_stats"))
        kept->data.Set("_stats", *fresh.Find("_stats"));
    return SheetExporter::ToText(kept->data, format);
}

SheetExchange::Exported SheetExchange::Export(const GameDataManager& store, const CharacterData& record,
                                              SheetFormat format, const std::filesystem::path& out) {
    const std::string text = ExportText(store, record, format);
    // The finished text is checked rather than the record, so data taken over from the kept
    // original is covered too. Only the first problem goes into the reason.
    const std::vector<std::string> problems = SheetValidator::Problems(text, format);
    if (!problems.empty()) return {false, "the file would not be accepted (" + problems.front() + ")"};
    if (!Engine::Storage::WriteFileAtomic(out, text)) return {false, "the file could not be written"};
    Log::Info("Exported " + std::string(SheetFormats::Name(format)) + " sheet : " + out.string());
    return {true, {}};
}

}  // namespace NoctavisTools
