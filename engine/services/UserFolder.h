#pragma once
// Resolves the user's per-app folders the way desktop systems expect.

#include <filesystem>
#include <string_view>

namespace Engine {

class UserFolder {
public:
    // $<overrideVariable> when set; else $<xdgVariable>/NoctavisTools when it is an
    // absolute path; else ~/<homeFallback>/NoctavisTools.
    static std::filesystem::path Resolve(const char* overrideVariable, const char* xdgVariable,
                                         std::string_view homeFallback);

    // The user's home folder: $HOME, else the password database, else the working folder.
    static std::filesystem::path Home();

    // Creates folder when missing; logs one error and returns false when that fails.
    static bool Ensure(const std::filesystem::path& folder);
};

}  // namespace Engine
