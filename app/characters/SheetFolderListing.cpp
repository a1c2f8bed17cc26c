/*
 * Reads one folder from disk into a sorted list of entries, and picks the folder to begin in. List
 * filters while it walks the directory and sorts once at the end. Lower serves both the extension
 * test and the name order, so "A.JSON" passes as a .json file.
 */
#include "app/characters/SheetFolderListing.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/services/UserFolder.h"

namespace NoctavisTools {

namespace {

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, which a plain char of a UTF-8 name may hold,
    // hence the cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool IsJson(const std::filesystem::path& path) { return Lower(path.extension().string()) == ".json"; }

}  // namespace

std::vector<SheetFolderListing::Entry> SheetFolderListing::List(const std::filesystem::path& folder) {
    std::vector<Entry> entries;
    std::error_code ec;
    // Errors go to ec instead of being thrown; a failure midway ends the loop and keeps the
    // entries read so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(".")) continue;
        std::error_code typeError;
        const bool isFolder = it->is_directory(typeError);
        if (isFolder || (it->is_regular_file(typeError) && IsJson(it->path())))
            entries.push_back({name, it->path(), isFolder});
    }
    // Names equal but for case fall back to a plain comparison, so "A.json" comes before "a.json"
    // whatever order the disk gave.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.folder != b.folder) return a.folder;
        const std::string la = Lower(a.name), lb = Lower(b.name);
        return la != lb ? la < lb : a.name < b.name;
    });
    return entries;
}

std::filesystem::path SheetFolderListing::StartFolder() {
    std::error_code ec;
    if (const char* downloads = std::getenv("XDG_DOWNLOAD_DIR");
        downloads && *downloads && std::filesystem::is_directory(downloads, ec))
        return downloads;
    const std::filesystem::path home = Engine::UserFolder::Home();
    if (std::filesystem::is_directory(home / "Downloads", ec)) return home / "Downloads";
    return home;
}

}  // namespace NoctavisTools
