#include "engine/services/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // The lock file is left in place when released: removing it would let a third
    // process lock a new file while a second one still holds the old one.
    const std::filesystem::path file = folder / FILE_NAME;
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // A lock file that is there but not writable still locks: flock needs no write right.
    if (_fd < 0 && (errno == EACCES || errno == EROFS)) _fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (_fd < 0) {
        _reason = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    int locked = 0;
    while ((locked = ::flock(_fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked == 0) {
        _state = State::Held;
        return;
    }
    _state = errno == EWOULDBLOCK ? State::InUse : State::Failed;
    _reason = "cannot lock " + file.string() + ": " + std::strerror(errno);
    ::close(_fd);
    _fd = -1;
}

FolderLock::~FolderLock() {
    if (_fd >= 0) ::close(_fd);  // closing the only descriptor drops the lock
}

}  // namespace Engine
