#include "engine/services/Storage.h"

#include "engine/services/Log.h"
#include "engine/services/UserFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

namespace Engine {

namespace {
// Temporary files are named prefix, process id, "-", a counter, suffix.
constexpr std::string_view TEMPORARY_PREFIX = ".noctavis-";
constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";

std::filesystem::path& DataPath() {
    static std::filesystem::path path;
    return path;
}

bool& ReadOnly() {
    static bool readOnly = false;
    return readOnly;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return _fd; }

private:
    int _fd;
};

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

// Short and free of the target's name, so that every file name that can be read can be
// written again; hidden, so that a folder listing skips a file being written.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    std::string name(TEMPORARY_PREFIX);
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(counter.fetch_add(1));
    name += TEMPORARY_SUFFIX;
    return path.parent_path() / name;
}

bool IsDecimal(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsTemporaryName(std::string_view name) {
    if (!name.starts_with(TEMPORARY_PREFIX) || !name.ends_with(TEMPORARY_SUFFIX)) return false;
    name.remove_prefix(TEMPORARY_PREFIX.size());
    if (name.size() < TEMPORARY_SUFFIX.size()) return false;
    name.remove_suffix(TEMPORARY_SUFFIX.size());
    const size_t dash = name.find('-');
    return dash != std::string_view::npos && IsDecimal(name.substr(0, dash)) && IsDecimal(name.substr(dash + 1));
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
    // The new content keeps the permissions of the file it replaces (a sheet kept private
    // stays private); fchmod is not narrowed by the umask.
    struct stat replaced {};
    if (::stat(path.c_str(), &replaced) == 0 && ::fchmod(temp.fd(), replaced.st_mode & 07777) != 0)
        return fail(std::string("cannot keep its mode: ") + std::strerror(errno));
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

void Storage::RemoveTemporaryFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        if (!IsTemporaryName(path.filename().string())) continue;
        // A folder or a link under such a name was not made by a write.
        std::error_code typeError;
        if (it->symlink_status(typeError).type() != std::filesystem::file_type::regular) continue;
        bool removed = false;
        if (RemoveFile(path, removed) && removed)
            Log::Info("Removed temporary file of an interrupted write : " + path.string());
    }
}

Storage::ReadResult Storage::ReadFile(const std::filesystem::path& path, std::string& content, uint64_t maxBytes) {
    content.clear();
    auto failed = [&](const char* what) {
        const int error = errno;
        content.clear();
        return ReadResult{ReadStatus::Unreadable, std::string(what) + ": " + std::strerror(error)};
    };
    auto tooLarge = [&](uint64_t bytes) {
        content.clear();
        return ReadResult{ReadStatus::Unreadable, "it holds " + std::to_string(bytes) + " bytes, over the limit of " +
                                                      std::to_string(maxBytes)};
    };
    // Non-blocking, so that a pipe under the name is never waited on.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.fd() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {ReadStatus::Missing, {}};
        return failed("cannot open it");
    }
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0) return failed("cannot read it");
    if (!S_ISREG(info.st_mode)) return {ReadStatus::Missing, {}};
    const auto stated = static_cast<uint64_t>(info.st_size);
    if (stated > maxBytes) return tooLarge(stated);

    // One byte more than stat said, to see the end at once; a file that grew is read on,
    // up to one byte past the limit.
    const uint64_t most = maxBytes == NO_SIZE_LIMIT ? maxBytes : maxBytes + 1;
    content.resize(static_cast<size_t>(stated + 1));
    size_t size = 0;
    for (;;) {
        if (size == content.size()) {
            if (size > maxBytes) return tooLarge(size);
            content.resize(static_cast<size_t>(std::min<uint64_t>(uint64_t{size} * 2, most)));
        }
        const ssize_t got = ::read(file.fd(), content.data() + size, content.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failed("cannot read it");
        if (got == 0) break;
        size += static_cast<size_t>(got);
    }
    if (size > maxBytes) return tooLarge(size);
    content.resize(size);
    return {};
}

}  // namespace Engine
