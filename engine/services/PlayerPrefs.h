#pragma once
// The app's key-value preferences: strings and integers kept in a small file in
// the user's config folder, loaded on first use and saved at once on every change.
// A file that cannot be read or parsed is moved aside; when even that fails, it is
// never written over (saves are refused with an error).

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class PlayerPrefs {
public:
    static inline constexpr const char* FILE_NAME = "preferences.txt";

    // The value under key, or fallback when there is none or it holds the other type.
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    // The folder of the preferences file: the one set by SetFolder, else
    // $NOCTAVIS_CONFIG_DIR, else $XDG_CONFIG_HOME/NoctavisTools, else
    // ~/.config/NoctavisTools.
    static std::filesystem::path folder();

    // Uses another folder (tests); an empty path goes back to the environment's.
    // What was loaded is dropped, so the next access reads the file anew.
    static void SetFolder(const std::filesystem::path& folder);
};

}  // namespace Engine
