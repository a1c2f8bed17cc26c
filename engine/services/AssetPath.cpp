#include "engine/services/AssetPath.h"

#include <cstdlib>
#include <system_error>

namespace Engine {

namespace {
std::filesystem::path FindRoot() {
    if (const char* env = std::getenv("NOCTAVIS_ASSETS"); env && *env) return env;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto beside = exe.parent_path() / "assets";
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
    return NOCTAVIS_SOURCE_ASSETS;
}
}  // namespace

const std::filesystem::path& AssetPath::Root() {
    static const std::filesystem::path root = FindRoot();
    return root;
}

std::filesystem::path AssetPath::Of(std::string_view relative) { return Root() / relative; }

}  // namespace Engine
