/*
 * Turns lines of key, TAB and wording into a hash map and looks wordings up in it. Load gets the
 * bytes through Storage and hands them to Parse, which consumes a shrinking view line by line. A
 * failed read yields an empty table, so later lookups find nothing.
 */
#include "engine/services/StringTable.h"

#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "engine/services/TextEscape.h"

namespace Engine {

StringTable StringTable::Parse(std::string_view text, std::string_view sourceName) {
    StringTable table;
    static constexpr std::string_view BOM = "\xEF\xBB\xBF";
    if (text.starts_with(BOM)) text.remove_prefix(BOM.size());
    size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline gives npos; the whole rest is then dropped, which ends the
        // loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        bool blank = line.find_first_not_of(" \t") == std::string_view::npos;
        // The blank test must come first: front() on an empty line is undefined.
        if (blank || line.front() == '#') continue;
        // Only the first TAB splits, so later ones stay in the wording. The key is stored as
        // written, without unescaping.
        size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0) {
            Log::Warning("Skipped string table line without key and TAB : " + std::string(sourceName) + " line " +
                         std::to_string(lineNumber));
            continue;
        }
        table._entries.insert_or_assign(std::string(line.substr(0, tab)), TextEscape::Unescape(line.substr(tab + 1)));
    }
    return table;
}

StringTable StringTable::Load(const std::filesystem::path& file) {
    std::string text;
    const Storage::ReadResult read = Storage::ReadFile(file, text);
    if (read.status == Storage::ReadStatus::Missing) {
        Log::Error("String table not found : " + file.string());
        return {};
    }
    if (read.status == Storage::ReadStatus::Unreadable) {
        Log::Error("Could not read string table : " + file.string() + " (" + read.reason + ")");
        return {};
    }
    return Parse(text, file.string());
}

std::optional<std::string_view> StringTable::Find(std::string_view key) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return std::nullopt;
    // The view points into the table's own string and must not outlive it.
    return it->second;
}

}  // namespace Engine
