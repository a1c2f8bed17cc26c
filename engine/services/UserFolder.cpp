/*
 * Works out per-user folders from environment variables, with the home folder as the last base,
 * and creates a folder on request. Resolve only builds a path, which need not exist until Ensure
 * is called on it.
 */
#include "engine/services/UserFolder.h"

#include "engine/services/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace Engine {

namespace {
// A variable set to an empty string counts as unset, so the next source is tried.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}
}  // namespace

std::filesystem::path UserFolder::Resolve(const char* overrideVariable, const char* xdgVariable,
                                          std::string_view homeFallback) {
    // The override is used as it stands: nothing is appended, and a relative path is accepted.
    if (const char* forced = NonEmptyEnv(overrideVariable)) return forced;
    // A relative XDG folder is invalid by the XDG rules and is ignored.
    if (const char* xdg = NonEmptyEnv(xdgVariable); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "NoctavisTools";
    return Home() / homeFallback / "NoctavisTools";
}

std::filesystem::path UserFolder::Home() {
    if (const char* home = NonEmptyEnv("HOME")) return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when there is no fixed limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // pw_dir points into buffer, so it is copied into the returned path before buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    std::error_code ec;
    return std::filesystem::current_path(ec);
}

bool UserFolder::Ensure(const std::filesystem::path& folder) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return true;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        Log::Error("Could not create folder : " + folder.string() + " (" + (ec ? ec.message() : "not a folder") + ")");
        return false;
    }
    return true;
}

}  // namespace Engine
