#pragma once
// Where the app's read-only assets (string tables, pictures, sounds) are found.

#include <filesystem>
#include <string_view>

namespace Engine {

class AssetPath {
public:
    // The assets folder: $NOCTAVIS_ASSETS, else "assets" beside the executable,
    // else the source tree's assets folder.
    static const std::filesystem::path& Root();

    // Root() / relative.
    static std::filesystem::path Of(std::string_view relative);
};

}  // namespace Engine
