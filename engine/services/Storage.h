#pragma once
// The app's data folder and whole-file reads and atomic writes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Storage {
public:
    // The data folder: the folder set by SetPersistentDataPath, else $NOCTAVIS_DATA_DIR,
    // else $XDG_DATA_HOME/NoctavisTools, else ~/.local/share/NoctavisTools. Created
    // on first use when missing.
    static const std::filesystem::path& persistentDataPath();

    // Replaces the data folder (the --data-dir option, tests); an empty path goes
    // back to the environment's folder.
    static void SetPersistentDataPath(const std::filesystem::path& folder);

    // Replaces path whole: a temporary file in the same folder is written, flushed
    // to disk and renamed over path, so readers see the old or the new content,
    // never a part. Missing parent folders are created. On any failure the
    // temporary file is removed, one error is logged, path is left as it was and
    // the result is false.
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

    // Deletes path when it exists and says in removed whether it did. False, with one
    // error logged, only when the file exists and stays.
    static bool RemoveFile(const std::filesystem::path& path, bool& removed);

    // While set, WriteFileAtomic and RemoveFile fail as on a read-only folder. For tests:
    // folder permissions do not stop root.
    static void SetReadOnly(bool readOnly);

    // The whole content of a regular file, or nothing when it is missing or
    // unreadable (the caller decides what to log).
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
};

}  // namespace Engine
