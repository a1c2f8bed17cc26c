#pragma once
// Where the app's read-only assets (string tables, pictures, sounds) are found.

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

class AssetPath {
public:
    // The assets folder: $NOCTAVIS_ASSETS, else the one found from the running program
    // (below), else the source tree's assets folder.
    static const std::filesystem::path& Root();

    // Root() / relative.
    static std::filesystem::path Of(std::string_view relative);

    // The assets of the program at `executable`: "assets" beside it (a build folder),
    // else "../share/noctavis" from its folder (an installed copy, whatever the prefix);
    // none when neither is a folder.
    static std::optional<std::filesystem::path> FromProgram(const std::filesystem::path& executable);
};

}  // namespace Engine
