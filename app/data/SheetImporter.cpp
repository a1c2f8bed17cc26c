/*
 * Turns the text of a character file into a CharacterData with a report of what came in. ReadFile
 * loads the text within the size limit and hands it to ReadText, which checks size, JSON syntax,
 * an object at the root and the detected format, then the format's own version or type, and
 * converts only after that. The conversion and the name check share one try block, so a standard
 * exception from them becomes a refusal. Refusals leave through Refused, while a success keeps
 * failure at None and carries the record.
 */
#include "app/data/SheetImporter.h"

#include <exception>
#include <system_error>
#include <utility>

#include "app/data/FoundrySheet.h"
#include "app/data/GameDataManager.h"
#include "app/data/JsonSyntaxCheck.h"
#include "app/data/PathTools.h"
#include "app/data/ProgenySheet.h"
#include "app/data/SheetFields.h"
#include "engine/services/Storage.h"
#include "vyrspace/json/VyrJson.h"

namespace NoctavisTools {

namespace {

using VyrSpace::Dictionary;

// The result comes in by value and goes out again, so the file name and a format already set
// survive the refusal. The record is dropped, so a refused result holds none.
SheetImporter::Result Refused(SheetImporter::Result result, SheetImporter::Failure failure, std::string reason) {
    result.failure = failure;
    result.reason = std::move(reason);
    result.record.reset();
    return result;
}

// An absent key or a value of another kind gives false just like a different text, so callers need
// no check of their own.
bool HasText(const Dictionary& file, std::string_view key, std::string_view expected) {
    const VyrSpace::Value* value = file.Find(key);
    return value && value->IsString() && value->AsString() == expected;
}

// Ten parts are reported for any record that converts, the others only when the record holds
// something for them. The report is filled after the conversion, so a throw there leaves it
// without parts.
CharacterData ReadOurs(const Dictionary& file, ImportReport& report) {
    using Part = ImportReport::Part;
    CharacterData record = CharacterData::FromDicitionary(file);
    for (Part part : {Part::Name, Part::Clan, Part::Attributes, Part::Skills, Part::Disciplines, Part::Health,
                      Part::Willpower, Part::Humanity, Part::Hunger, Part::Colours})
        report.BroughtIn(part);
    if (record.title) report.BroughtIn(Part::Title);
    if (record.sect) report.BroughtIn(Part::Sect);
    if (record.kPredatorType) report.BroughtIn(Part::PredatorType);
    if (record.ambition) report.BroughtIn(Part::Ambition);
    if (record.desire) report.BroughtIn(Part::Desire);
    if (!record.backgrounds.empty()) report.BroughtIn(Part::Advantages);
    if (record.kResonance.first) report.BroughtIn(Part::Resonance);
    if (!record.favRollDatas.empty()) report.BroughtIn(Part::FavouriteRolls);
    return record;
}

}  // namespace

// The first match wins. Our own marker is tested by presence alone, so other files of this app
// land here as Noctavis too and are turned away in ReadText by the values of their type fields.
std::optional<SheetFormat> SheetImporter::Detect(const Dictionary& file) {
    if (file.Contains(GameDataManager::DATA_TYPE_FIELD)) return SheetFormat::Noctavis;
    if (FoundrySheet::IsFoundry(file)) return SheetFormat::Foundry;
    if (ProgenySheet::IsProgeny(file)) return SheetFormat::Progeny;
    return std::nullopt;
}

SheetImporter::Result SheetImporter::ReadFile(const std::filesystem::path& path) {
    Result result;
    result.file = path.string();
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    // When the size query fails, size means nothing, so the decision is left to the read below,
    // which tells a missing file from an unreadable one.
    if (!ec && size > MAX_FILE_BYTES)
        return Refused(std::move(result), Failure::TooLarge,
                       "the file holds " + std::to_string(size) + " bytes, more than the 10 MB a sheet may take");
    std::string text;
    // The limit goes along again because the file can change between the size query and the read.
    const Engine::Storage::ReadResult read = Engine::Storage::ReadFile(path, text, MAX_FILE_BYTES);
    if (read.status == Engine::Storage::ReadStatus::Missing)
        return Refused(std::move(result), Failure::Unreadable, "no such file");
    if (read.status == Engine::Storage::ReadStatus::Unreadable)
        return Refused(std::move(result), Failure::Unreadable, read.reason);
    return ReadText(text, result.file);
}

SheetImporter::Result SheetImporter::ReadText(std::string_view text, std::string file) {
    Result result;
    result.file = std::move(file);
    // Repeated here because text can also arrive without passing through ReadFile.
    if (text.size() > MAX_FILE_BYTES)
        return Refused(std::move(result), Failure::TooLarge, "more than the 10 MB a sheet may take");
    // Deserialize gets only text that has passed this check, and the check's message becomes part
    // of the reason.
    if (const auto error = JsonSyntaxCheck::FirstError(text))
        return Refused(std::move(result), Failure::NotJson, "not JSON (" + *error + ")");
    VyrSpace::Value value = VyrSpace::VyrJson::Deserialize(text);
    if (!value.IsDictionary())
        return Refused(std::move(result), Failure::UnknownShape, "not a character sheet (no JSON object)");
    const Dictionary& dictionary = std::as_const(value).AsDictionary();  // read only: the tree stays one to free whole
    const std::optional<SheetFormat> format = Detect(dictionary);
    if (!format)
        return Refused(std::move(result), Failure::UnknownShape,
                       "not a character sheet of this app, the web creator or the "
                       "virtual tabletop");
    // Set before the checks below, so a refusal for version, type or name still tells the format.
    // Earlier refusals keep the default value, which says nothing about the file.
    result.format = *format;
    try {
        CharacterData record;
        switch (*format) {
            case SheetFormat::Noctavis: {
                // Detect asked only whether the type field exists; here both fields must hold the
                // exact texts of a character.
                if (!HasText(dictionary, GameDataManager::DATA_TYPE_FIELD, CharacterData::DATA_TYPE) ||
                    !HasText(dictionary, GameDataManager::CHARACTER_TYPE_FIELD, CharacterData::CHARACTER_TYPE))
                    return Refused(std::move(result), Failure::UnknownShape, "a file of this app, but not a character");
                const std::optional<int32_t> version = SheetFields::Number(dictionary, "saveVersion");
                // An older or equal version goes on to the conversion, and so does a file that
                // yields no version number; only a higher one is refused.
                if (version && *version > CharacterData::CURRENT_SAVE_VERSION)
                    return Refused(std::move(result), Failure::UnknownVersion,
                                   "save version " + std::to_string(*version) + " is newer than this app reads");
                record = ReadOurs(dictionary, result.report);
                break;
            }
            case SheetFormat::Progeny:
                // This call gives the bare version, which the reason wraps. The tabletop's checks
                // below give the whole reason themselves.
                if (const auto version = ProgenySheet::UnknownVersion(dictionary))
                    return Refused(std::move(result), Failure::UnknownVersion,
                                   "web creator version '" + *version + "' is not one this app knows");
                record = ProgenySheet::Import(dictionary, result.report);
                break;
            case SheetFormat::Foundry:
                // Version comes before type, so a file that fails both is refused for its version.
                if (const auto version = FoundrySheet::UnknownVersion(dictionary))
                    return Refused(std::move(result), Failure::UnknownVersion, *version);
                if (const auto type = FoundrySheet::UnknownType(dictionary))
                    return Refused(std::move(result), Failure::UnknownShape, *type);
                record = FoundrySheet::Import(dictionary, result.report);
                break;
        }
        // An absent name counts as an empty one. The search gives npos for an empty file name and
        // for one of spaces only, so both are refused.
        if (PathTools::GetFileNameFromString(record.name.value_or("")).find_first_not_of(' ') == std::string::npos)
            return Refused(std::move(result), Failure::NoName,
                           "the name '" + record.name.value_or("") + "' leaves no letters or digits for a file name");
        result.record = std::make_shared<CharacterData>(std::move(record));
    } catch (const std::exception& e) {
        return Refused(std::move(result), Failure::WrongShape, std::string("damaged sheet: ") + e.what());
    }
    // The data is moved out only now, because dictionary refers into value and the import reads
    // through it. A sheet of our own format leaves original empty.
    if (*format != SheetFormat::Noctavis) result.original = std::move(value.AsDictionary());
    return result;
}

// Meant for a refused result: after a success the reason is empty and only the file and the colon
// remain.
std::string SheetImporter::Describe(const Result& result) { return result.file + ": " + result.reason; }

}  // namespace NoctavisTools
