#include "engine/services/Storage.h"

#include "engine/services/Log.h"
#include "engine/services/UserFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace Engine {

namespace {
std::filesystem::path& DataPath() {
    static std::filesystem::path path;
    return path;
}

bool& ReadOnly() {
    static bool readOnly = false;
    return readOnly;
}

// Closes the descriptor and removes the temporary file unless the write was committed.
class TemporaryFile {
public:
    explicit TemporaryFile(std::filesystem::path path)
        : _path(std::move(path)), _fd(::open(_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)),
          _created(_fd >= 0) {}
    ~TemporaryFile() {
        if (_fd >= 0) ::close(_fd);
        if (_created && !_committed) ::unlink(_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return _fd; }
    const std::filesystem::path& path() const { return _path; }
    // Close reports late write errors (some file systems only fail here when full).
    bool Close() { return ::close(std::exchange(_fd, -1)) == 0; }
    void Commit() { _committed = true; }

private:
    std::filesystem::path _path;
    int _fd;
    bool _created;
    bool _committed = false;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk too; failing here
// loses nothing, so it is not an error.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    std::string name = ".";  // hidden, so a folder listing skips a file being written
    name += path.filename().string();
    name += ".tmp-" + std::to_string(::getpid());
    name += '-';
    name += std::to_string(counter.fetch_add(1));
    return path.parent_path() / name;
}
}  // namespace

const std::filesystem::path& Storage::persistentDataPath() {
    auto& path = DataPath();
    if (path.empty()) {
        path = UserFolder::Resolve("NOCTAVIS_DATA_DIR", "XDG_DATA_HOME", ".local/share");
        UserFolder::Ensure(path);
    }
    return path;
}

void Storage::SetPersistentDataPath(const std::filesystem::path& folder) {
    DataPath() = folder;
    if (!folder.empty()) UserFolder::Ensure(folder);
}

bool Storage::WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    auto fail = [&](const std::string& reason) {
        Log::Error("Could not write file : " + path.string() + " (" + reason + ")");
        return false;
    };
    if (path.filename().empty()) return fail("no file name");
    if (ReadOnly()) return fail(std::strerror(EROFS));
    std::error_code ec;
    auto folder = path.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        if (ec) return fail("cannot create folder: " + ec.message());
    }
    if (std::filesystem::is_directory(path, ec)) return fail("a folder has that name");

    TemporaryFile temp(TemporaryPathFor(path));
    if (temp.fd() < 0) return fail(std::strerror(errno));
    if (!WriteAll(temp.fd(), bytes)) return fail(std::strerror(errno));
    if (::fsync(temp.fd()) != 0) return fail(std::strerror(errno));
    if (!temp.Close()) return fail(std::strerror(errno));
    if (::rename(temp.path().c_str(), path.c_str()) != 0) return fail(std::strerror(errno));
    temp.Commit();
    SyncFolder(folder);
    return true;
}

bool Storage::RemoveFile(const std::filesystem::path& path, bool& removed) {
    removed = false;
    std::error_code ec;
    if (ReadOnly()) {
        std::error_code statusError;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, statusError))) return true;
        ec = std::make_error_code(std::errc::read_only_file_system);
    } else {
        removed = std::filesystem::remove(path, ec);
    }
    if (!ec) return true;
    Log::Error("Could not delete file : " + path.string() + " (" + ec.message() + ")");
    return false;
}

void Storage::SetReadOnly(bool readOnly) { ReadOnly() = readOnly; }

std::optional<std::string> Storage::ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(content).str();
}

}  // namespace Engine
