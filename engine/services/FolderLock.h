#pragma once
// An exclusive lock on a folder while the object lives: flock on a lock file inside it.
// The system drops the lock when the process ends, however it ends, so a crash never
// leaves the folder locked. A second lock on the same folder, from another process or
// from this one, is refused.

#include <filesystem>
#include <string>

namespace Engine {

class FolderLock {
public:
    static constexpr const char* FILE_NAME = ".noctavis.lock";

    enum class State {
        Held,
        InUse,   // another holder has it
        Failed,  // no lock could be taken at all (the lock file cannot be made, no locking)
    };

    // Takes the lock at once or not at all; it never waits for another holder.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return _state; }
    // For Failed: why, in words for a log line.
    const std::string& reason() const { return _reason; }

private:
    int _fd = -1;
    State _state = State::Failed;
    std::string _reason;
};

}  // namespace Engine
