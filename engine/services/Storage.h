#pragma once
// The app's data folder and whole-file reads and atomic writes.

#include <cstdint>
#include <filesystem>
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
    // never a part. A replaced file keeps its mode; a new one is made 0644 less the
    // umask. Missing parent folders are created. On any failure the
    // temporary file is removed, one error is logged, path is left as it was and
    // the result is false.
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

    // Deletes path when it exists and says in removed whether it did. False, with one
    // error logged, only when the file exists and stays.
    static bool RemoveFile(const std::filesystem::path& path, bool& removed);

    // While set, WriteFileAtomic and RemoveFile fail as on a read-only folder. For tests:
    // folder permissions do not stop root.
    static void SetReadOnly(bool readOnly);

    // Removes the temporary files that interrupted writes left in folder, with one
    // info line each: regular files named exactly as WriteFileAtomic names them, and
    // nothing else. Only safe while no other process writes into folder.
    static void RemoveTemporaryFiles(const std::filesystem::path& folder);

    enum class ReadStatus { Read, Missing, Unreadable };
    struct ReadResult {
        ReadStatus status = ReadStatus::Read;
        std::string reason;  // for Unreadable: why, in words for a log line
    };
    static constexpr uint64_t NO_SIZE_LIMIT = UINT64_MAX;

    // Reads the whole of a regular file into content, which it replaces; content keeps
    // its capacity, so a caller reading many files can keep one buffer. Missing: no
    // regular file under the name (a folder or a pipe counts as none, and a pipe is
    // never waited on). Unreadable: the file is there but cannot be opened or read, or
    // holds more than maxBytes, and is then not read at all. content is empty unless
    // Read. The caller decides what to log.
    static ReadResult ReadFile(const std::filesystem::path& path, std::string& content,
                               uint64_t maxBytes = NO_SIZE_LIMIT);
};

}  // namespace Engine
