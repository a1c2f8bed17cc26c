#pragma once
// File-name rules of the data store: which characters of a record's name make its file
// name, and how a clashing name is numbered.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NoctavisTools {

class PathTools {
public:
    // Longest file name the file systems we run on accept, in bytes. An atomic write's
    // temporary name does not depend on the target's, so all of it is the record's.
    static constexpr size_t MAX_FILE_NAME_BYTES = 255;
    static constexpr std::string_view JSON_EXTENSION = ".json";

    // Keeps letters and digits (any script), "-" and "_", and white space as the ordinary
    // space; drops the rest, so the result can never leave its folder. Invalid UTF-8 is
    // dropped too.
    static std::string GetFileNameFromString(std::string_view name);
    // The base of a record's file name, shared by numbering and lookups so that both
    // agree: a trailing ".json" removed, the rest filtered and cut to MAX_BASE_BYTES.
    static std::string GetFileNameBase(std::string_view name);
    // GetFileNameBase with ".json" appended.
    static std::string GetFileNameAndExtentionFromString(std::string_view name);
    static bool ExistFileNameInList(const std::vector<std::filesystem::path>& files,
                                    std::string_view fileNameAndExtension);
    // The run of numeric characters ending the name, read as a 32-bit decimal number;
    // empty when there is no run or it does not read (another numeral, too large).
    static std::optional<int32_t> ExtractIntEndname(std::string_view name);

    // The numbering rule: the name's base (or the fallback when it is blank), numbered
    // past every name isTaken refuses (Ann, Ann2, Ann3; Ann9 to Ann10; Ann007 to Ann008).
    // Returns the file name with ".json"; it always fits in MAX_FILE_NAME_BYTES.
    static std::string NumberedFileName(std::string_view recordName, std::string_view fallback,
                                        const std::function<bool(const std::string&)>& isTaken);

    // The longest prefix of text that fits in maxBytes without cutting a character.
    static std::string_view TruncateUtf8(std::string_view text, size_t maxBytes);
    static constexpr size_t MAX_BASE_BYTES = MAX_FILE_NAME_BYTES - JSON_EXTENSION.size();
};

}  // namespace NoctavisTools
