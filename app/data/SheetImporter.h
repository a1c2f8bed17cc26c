#pragma once
// Reads a character file of any of the three formats, told apart by content,
// into a new sheet and a report. Nothing is stored here: a refused file leaves
// no trace.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/data/CharacterData.h"
#include "app/data/ImportReport.h"
#include "app/data/SheetFormat.h"
#include "vyrspace/json/Value.h"

namespace NoctavisTools {

class SheetImporter {
public:
    static constexpr uint64_t MAX_FILE_BYTES = 10 * 1024 * 1024;

    enum class Failure {
        None,
        Unreadable,  // cannot be opened or read
        TooLarge,    // over MAX_FILE_BYTES
        NotJson,
        UnknownShape,    // JSON, but none of the three formats
        UnknownVersion,  // a format's version marker this app does not know
        WrongShape,      // a value of the wrong kind inside a known format
        NoName,          // the file-name rule leaves nothing of the name
        NotStored,       // the data folder could not be written
    };

    struct Result {
        Failure failure = Failure::None;
        std::string file;    // as given
        std::string reason;  // in words, for the log and the command line
        SheetFormat format = SheetFormat::Noctavis;
        std::shared_ptr<CharacterData> record;
        VyrSpace::Dictionary original;  // the file's data, kept for a later export to its format
        ImportReport report;

        bool ok() const { return failure == Failure::None; }
    };

    static std::optional<SheetFormat> Detect(const VyrSpace::Dictionary& file);
    static Result ReadFile(const std::filesystem::path& path);
    // file names the text in the result's messages.
    static Result ReadText(std::string_view text, std::string file);
    // "file: reason", the line the log, the command line and the popup's detail
    // show.
    static std::string Describe(const Result& result);
};

}  // namespace NoctavisTools
