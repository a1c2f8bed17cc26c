/*
 * Keeps string and integer settings in memory and rewrites the whole file after each change. Reads
 * and changes go through Loaded, which parses the file on first use and caches the entries; Set
 * and DeleteKey then call Save when something really changed. A damaged or unreadable file is
 * renamed out of the way and the settings start empty; if the rename fails, writeBlocked keeps
 * Save from replacing it. The one static store has no lock, so it must not be used from two
 * threads at once.
 */
#include "engine/services/PlayerPrefs.h"

#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "engine/services/TextEscape.h"
#include "engine/services/UserFolder.h"

#include <charconv>
#include <chrono>
#include <map>
#include <optional>
#include <system_error>
#include <variant>

namespace Engine {

namespace {
// File: a header line, then one entry per line: type ('s' or 'i'), TAB, key, TAB,
// value; key and string values escaped.
constexpr std::string_view HEADER = "NoctavisTools preferences 1";

using Value = std::variant<std::string, int>;
using Values = std::map<std::string, Value, std::less<>>;

// values without content means "not loaded yet", which differs from a loaded but empty set;
// SetFolder returns the store to that state.
struct Store {
    std::filesystem::path folder;  // empty: resolved from the environment
    std::optional<Values> values;  // loaded on first use
    // Set when a file that could not be read could not be moved aside either: it is
    // never written over.
    bool writeBlocked = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so end is checked too: "12x" is
    // refused, not read as 12. A number too large for int is refused through ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The entries of the file's text, or nothing when it is damaged.
std::optional<Values> Parse(std::string_view text, size_t& badLine) {
    Values values;
    size_t lineNumber = 0;
    bool sawHeader = false;
    while (!text.empty()) {
        ++lineNumber;
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline gives npos; the whole rest is then the line, and removing
        // it ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!sawHeader) {
            if (line != HEADER) break;
            sawHeader = true;
            continue;
        }
        size_t keyTab = line.find('\t');
        size_t valueTab = keyTab == std::string_view::npos ? keyTab : line.find('\t', keyTab + 1);
        // The type is one character, so the first TAB must be at index 1. In i, TAB, size, TAB, 12
        // the TABs are at 1 and 6: the key is the 4 characters from index 2, the value starts at
        // 7.
        if (keyTab != 1 || valueTab == std::string_view::npos) {
            badLine = lineNumber;
            return std::nullopt;
        }
        std::string key = TextEscape::Unescape(line.substr(2, valueTab - 2));
        std::string_view raw = line.substr(valueTab + 1);
        if (line[0] == 's') {
            // A key that occurs twice keeps its later value, even if the types differ.
            values.insert_or_assign(std::move(key), TextEscape::Unescape(raw));
        } else if (auto number = line[0] == 'i' ? ParseInt(raw) : std::nullopt) {
            values.insert_or_assign(std::move(key), *number);
        } else {
            badLine = lineNumber;
            return std::nullopt;
        }
    }
    if (!sawHeader) {
        badLine = 1;
        return std::nullopt;
    }
    return values;
}

std::string Serialize(const Values& values) {
    std::string text(HEADER);
    text += '\n';
    // The map is sorted by key, so equal settings give the same text whatever order they were set
    // in.
    for (const auto& [key, value] : values) {
        if (const auto* s = std::get_if<std::string>(&value))
            text += "s\t" + TextEscape::Escape(key) + '\t' + TextEscape::Escape(*s) + '\n';
        else
            text += "i\t" + TextEscape::Escape(key) + '\t' + std::to_string(std::get<int>(value)) + '\n';
    }
    return text;
}

// Keeps a damaged file for inspection under a name that no later save overwrites;
// false when it stays where it is.
bool MoveAside(const std::filesystem::path& file) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch()).count();
    std::error_code ec;
    // Files moved aside within the same second share a stamp, so later attempts add -1, -2, up to
    // -99. Names already taken are skipped because rename could replace the file there.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix = ".damaged-" + std::to_string(stamp);
        if (attempt) suffix += '-' + std::to_string(attempt);
        auto aside = file;
        aside += suffix;
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(file, aside, ec);
        if (!ec) {
            Log::Error("Damaged preferences file kept as : " + aside.string());
            return true;
        }
        break;
    }
    Log::Error("Could not move the damaged preferences file aside : " + file.string() +
               (ec ? " (" + ec.message() + ")" : "") + "; it will not be written over");
    return false;
}

Values& Loaded() {
    auto& store = TheStore();
    if (store.values) return *store.values;
    // Filled before reading, so each return below leaves a set that counts as loaded: a missing or
    // damaged file gives empty settings and is not read again until SetFolder.
    store.values.emplace();
    auto file = PlayerPrefs::folder() / PlayerPrefs::FILE_NAME;
    std::string text;
    const Storage::ReadResult read = Storage::ReadFile(file, text);
    if (read.status == Storage::ReadStatus::Missing) return *store.values;
    size_t badLine = 0;
    // An unreadable file is not parsed and ends up without a result, like a damaged one; only the
    // logged message differs.
    auto parsed = read.status == Storage::ReadStatus::Read ? Parse(text, badLine) : std::nullopt;
    if (parsed) {
        *store.values = std::move(*parsed);
        return *store.values;
    }
    // Moved aside so that the next save cannot overwrite what the user had.
    if (read.status == Storage::ReadStatus::Unreadable)
        Log::Error("Could not read the preferences file : " + file.string() + " (" + read.reason + ")");
    else
        Log::Error("Damaged preferences file : " + file.string() + " line " + std::to_string(badLine));
    store.writeBlocked = !MoveAside(file);
    return *store.values;
}

void Save() {
    const auto file = PlayerPrefs::folder() / PlayerPrefs::FILE_NAME;
    // Set and DeleteKey change the cached entries in place, so this yields the changed set and
    // does not read the file again.
    const Values& values = Loaded();
    // The change still holds in memory for this run; just the file is left alone.
    if (TheStore().writeBlocked) {
        Log::Error("Could not write file : " + file.string() + " (it holds preferences that could not be read)");
        return;
    }
    Storage::WriteFileAtomic(file, Serialize(values));
}

void Set(std::string_view key, Value value) {
    auto& values = Loaded();
    auto it = values.find(key);
    // The comparison covers the type as well: the integer 1 over the string "1" is a change and is
    // saved, while an equal value costs no write.
    if (it != values.end() && it->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    Save();
}
}  // namespace

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    auto& values = Loaded();
    auto it = values.find(key);
    // An entry of the other type counts as absent, so asking for an integer as a string gives the
    // fallback.
    if (it != values.end())
        if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    auto& values = Loaded();
    auto it = values.find(key);
    if (it != values.end())
        if (const auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }

// The map's std::less<> comparator allows a lookup by string_view without building a string.
bool PlayerPrefs::HasKey(std::string_view key) { return Loaded().contains(key); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& values = Loaded();
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    Save();
}

std::filesystem::path PlayerPrefs::folder() {
    // Asks the store directly, because Loaded itself calls this to find the file.
    const auto& store = TheStore();
    if (!store.folder.empty()) return store.folder;
    return UserFolder::Resolve("NOCTAVIS_CONFIG_DIR", "XDG_CONFIG_HOME", ".config");
}

void PlayerPrefs::SetFolder(const std::filesystem::path& folder) {
    auto& store = TheStore();
    store.folder = folder;
    // The next access loads from the new folder. The write block belonged to the old folder's
    // file, so it is lifted as well.
    store.values.reset();
    store.writeBlocked = false;
}

}  // namespace Engine
