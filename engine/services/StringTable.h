#pragma once
// One language's entries of one string table, in the file format documented in
// LocalizedText.h.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

class StringTable {
public:
    // Reads the table's text. Lines without a TAB are skipped with a warning naming
    // the source and line; a repeated key keeps its last wording.
    static StringTable Parse(std::string_view text, std::string_view sourceName = "string table");

    // Reads a table file; a missing or unreadable file gives an empty table and one error line.
    static StringTable Load(const std::filesystem::path& file);

    // The wording of key, or nothing when the table lacks it.
    std::optional<std::string_view> Find(std::string_view key) const;
    size_t size() const { return _entries.size(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> _entries;
};

}  // namespace Engine
