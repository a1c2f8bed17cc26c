#pragma once
// What the sheet file chooser lists: a folder's sub-folders, then its .json files, each
// group in name order, hidden entries left out; and the folder it starts in.

#include <filesystem>
#include <string>
#include <vector>

namespace NoctavisTools {

class SheetFolderListing {
public:
    struct Entry {
        std::string name;
        std::filesystem::path path;
        bool folder;
    };

    // An unreadable folder lists nothing.
    static std::vector<Entry> List(const std::filesystem::path& folder);
    // $XDG_DOWNLOAD_DIR, else ~/Downloads, else the home folder, whichever exists first.
    static std::filesystem::path StartFolder();
};

}  // namespace NoctavisTools
