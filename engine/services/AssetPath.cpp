/*
 * Finds the assets folder from the environment, then from the program's place, then from the path
 * built in.
 */
#include "engine/services/AssetPath.h"

#include <cstdlib>
#include <system_error>

namespace Engine {

namespace {
std::filesystem::path FindRoot() {
    // An empty variable counts as unset; a set one is taken without checking that the folder
    // exists.
    if (const char* env = std::getenv("NOCTAVIS_ASSETS"); env && *env) return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        if (auto found = AssetPath::FromProgram(exe)) return *found;
    return NOCTAVIS_SOURCE_ASSETS;
}
}  // namespace

const std::filesystem::path& AssetPath::Root() {
    // Searched once, at first use; later changes to the environment have no effect.
    static const std::filesystem::path root = FindRoot();
    return root;
}

std::filesystem::path AssetPath::Of(std::string_view relative) { return Root() / relative; }

std::optional<std::filesystem::path> AssetPath::FromProgram(const std::filesystem::path& executable) {
    const std::filesystem::path folder = executable.parent_path();
    std::error_code ec;
    // For /usr/bin/app this tries /usr/bin/assets, then /usr/share/noctavis.
    for (auto candidate : {folder / "assets", folder.parent_path() / "share" / "noctavis"})
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    return std::nullopt;
}

}  // namespace Engine
