/*
 * Imports or exports character sheets from the command line and reports the outcome as an exit
 * code. Run parses the arguments, sets the data folder, locks it, loads the stored sheets and then
 * hands over to Import or Export. The order matters: the lock and the store both depend on the
 * folder chosen before them. Results go to `out`, refusals and usage errors to `err`.
 */
#include "app/shell/SheetCommandLine.h"

#include <algorithm>
#include <optional>

#include "app/data/GameDataManager.h"
#include "app/data/PathTools.h"
#include "app/data/SheetExchange.h"
#include "engine/services/FolderLock.h"
#include "engine/services/Storage.h"

namespace NoctavisTools {

namespace {

constexpr const char* USAGE =
    "Usage: noctavis [--data-dir DIR] --import FILE...\n"
    "       noctavis [--data-dir DIR] --export NAME --format noctavis|progeny|foundry --out FILE\n"
    "  --import FILE...  add each sheet file (this app's, the web creator's or the tabletop's)\n"
    "  --export NAME     write the stored sheet NAME (its name or its file name) to FILE\n"
    "Exit codes: 0 done, 1 a file refused or not written or no such sheet, 2 usage error,\n"
    "3 the data folder is used by a running copy.\n";

// `import` is kept apart from `imports`, so "--import" without a file can be told from no import
// at all and gets its own message.
struct Command {
    std::string dataDir;
    std::vector<std::string> imports;
    std::string exportName;
    std::string format;
    std::string out;
    bool import = false;
};

std::optional<Command> Parse(const std::vector<std::string>& args, std::ostream& err) {
    Command command;
    bool exporting = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--import") {
            // Takes words up to the next one that starts with "--": "--import a.json b.json
            // --data-dir d" gives two files, and the outer loop goes on at "--data-dir". A
            // repeated "--import" adds to the same list.
            command.import = true;
            while (i + 1 < args.size() && !args[i + 1].starts_with("--")) command.imports.push_back(args[++i]);
            continue;
        }
        if (arg != "--export" && arg != "--format" && arg != "--out" && arg != "--data-dir") {
            err << "noctavis: unknown option '" << arg << "'\n" << USAGE;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            err << "noctavis: " << arg << " needs a value\n" << USAGE;
            return std::nullopt;
        }
        // The next word is taken as the value whatever it looks like, and `i` moves past it so it
        // is not read as an option. When an option is given twice, the last value counts.
        const std::string& value = args[++i];
        if (arg == "--export") {
            exporting = true;
            command.exportName = value;
        }
        if (arg == "--format") command.format = value;
        if (arg == "--out") command.out = value;
        if (arg == "--data-dir") command.dataDir = value;
    }
    // The two flags are equal when neither or both were given, so this one test refuses both
    // cases.
    if (command.import == exporting) {
        err << "noctavis: give either --import or --export\n" << USAGE;
        return std::nullopt;
    }
    if (command.import && command.imports.empty()) {
        err << "noctavis: --import needs at least one file\n" << USAGE;
        return std::nullopt;
    }
    if (exporting && (command.format.empty() || command.out.empty())) {
        err << "noctavis: --export needs --format and --out\n" << USAGE;
        return std::nullopt;
    }
    // Export dereferences the result of the same lookup without a check, so an unknown format name
    // has to be stopped here.
    if (exporting && !SheetFormats::FromName(command.format)) {
        err << "noctavis: --format is noctavis, progeny or foundry, not '" << command.format << "'\n";
        return std::nullopt;
    }
    if (!exporting && (!command.format.empty() || !command.out.empty())) {
        err << "noctavis: --format and --out go with --export\n" << USAGE;
        return std::nullopt;
    }
    return command;
}

// Prints indented lines to go below the "Imported" line of the same file, dropped paths first; an
// empty report prints nothing. What `from` and `to` hold depends on the kind of change, so each
// kind has its own sentence, and a new kind needs a case here.
void PrintReport(const SheetImporter::Result& result, std::ostream& out) {
    for (const std::string& path : result.report.dropped())
        out << "  dropped (no place in the sheet): " << path << "\n";
    for (const ImportReport::Adjustment& adjusted : result.report.adjusted()) {
        out << "  adjusted: " << adjusted.field << " ";
        switch (adjusted.change) {
            case ImportReport::Change::Clamped:
                out << adjusted.from << " became " << adjusted.to;
                break;
            case ImportReport::Change::UnknownClan:
                out << "'" << adjusted.from << "' is no clan of ours, left without a clan";
                break;
            case ImportReport::Change::UnknownDiscipline:
                out << "'" << adjusted.from << "' (" << adjusted.to << ") is no discipline of ours, left out";
                break;
            case ImportReport::Change::PartialRoll:
                out << "roll '" << adjusted.from << "' kept without the pieces the sheet cannot name";
                break;
        }
        out << "\n";
    }
}

int Import(GameDataManager& store, const Command& command, std::ostream& out, std::ostream& err) {
    int code = SheetCommandLine::OK;
    for (const std::string& file : command.imports) {
        const SheetExchange::Imported imported = SheetExchange::Import(store, file);
        if (!imported.result.ok()) {
            err << "noctavis: import refused: " << SheetImporter::Describe(imported.result) << "\n";
            // A refused file does not stop the others: with a good, a bad and a good file, two are
            // imported and the result is still FAILED.
            code = SheetCommandLine::FAILED;
            continue;
        }
        out << "Imported " << SheetFormats::Name(imported.result.format) << " sheet '"
            << imported.result.record->name.value_or("") << "' from " << file << " as " << imported.sheetFile << "\n";
        PrintReport(imported.result, out);
    }
    return code;
}

int Export(GameDataManager& store, const Command& command, std::ostream& out, std::ostream& err) {
    // The file name first (with or without .json), then the sheet's name, which may be shared.
    std::shared_ptr<CharacterData> record = store.GetCharacterData(command.exportName);
    if (!record) record = store.GetCharacterData(command.exportName + std::string(PathTools::JSON_EXTENSION));
    if (!record) {
        std::vector<std::shared_ptr<CharacterData>> named;
        // A sheet without a name holds an empty optional, which equals no string, so it can only
        // be reached by its file name.
        for (const auto& character : store.GenerateCharacterDataList())
            if (character->name == command.exportName) named.push_back(character);
        // With a shared name no sheet is picked. The file names are listed because the lookup
        // above tries them first, so giving one of them settles the choice.
        if (named.size() > 1) {
            err << "noctavis: several sheets are named '" << command.exportName << "'; give one of their file names:";
            for (const auto& character : named) err << " " << store.GetCharacterFileName(*character).value_or("");
            err << "\n";
            return SheetCommandLine::FAILED;
        }
        if (!named.empty()) record = named.front();
    }
    if (!record) {
        err << "noctavis: no sheet named '" << command.exportName << "' in " << GameDataManager::GetCharacterDirectory()
            << "\n";
        return SheetCommandLine::FAILED;
    }
    // The dereference relies on Parse having refused format names that FromName does not know.
    const SheetFormat format = *SheetFormats::FromName(command.format);
    const SheetExchange::Exported exported = SheetExchange::Export(store, *record, format, command.out);
    if (!exported.ok) {
        err << "noctavis: export refused: " << command.out << ": " << exported.reason << "\n";
        return SheetCommandLine::FAILED;
    }
    out << "Exported '" << record->name.value_or("") << "' as a " << command.format << " sheet to " << command.out
        << "\n";
    return SheetCommandLine::OK;
}

}  // namespace

// Only looks for one of the two flags at any position; whether the line makes sense is left to
// Parse. "--data-dir" alone is therefore no sheet command.
bool SheetCommandLine::IsSheetCommand(const std::vector<std::string>& args) {
    return std::any_of(args.begin(), args.end(),
                       [](const std::string& arg) { return arg == "--import" || arg == "--export"; });
}

int SheetCommandLine::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<Command> command = Parse(args, err);
    if (!command) return USAGE_ERROR;
    // Has to come before the lock, which is taken on the path that Storage returns; set later, the
    // wrong folder would be locked.
    if (!command->dataDir.empty()) Engine::Storage::SetPersistentDataPath(command->dataDir);
    // A named local, so the lock is held until Run returns. The store is declared after it and is
    // therefore destroyed first, while the folder is still locked.
    const Engine::FolderLock lock(Engine::Storage::persistentDataPath());
    // Only InUse ends the run; with any other lock state the command goes on.
    if (lock.state() == Engine::FolderLock::State::InUse) {
        err << "noctavis: the data folder " << Engine::Storage::persistentDataPath().string()
            << " is used by a running copy; close it first\n";
        return FOLDER_IN_USE;
    }
    GameDataManager store;
    // Loaded before either command, since Export finds its sheet by asking the store.
    store.InitializeCharactersDataFromFile();
    return command->import ? Import(store, *command, out, err) : Export(store, *command, out, err);
}

}  // namespace NoctavisTools
