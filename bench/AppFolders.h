#pragma once
// A data and a preferences folder of a benchmark's own under the temporary folder, set
// for the app's store and preferences and removed afterwards.

#include <filesystem>
#include <string>

#include "engine/services/PlayerPrefs.h"
#include "engine/services/Storage.h"

struct AppFolders {
    explicit AppFolders(const std::string& name) : root(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(root);
        Engine::Storage::SetPersistentDataPath(root / "data");
        Engine::PlayerPrefs::SetFolder(root / "config");
    }
    ~AppFolders() {
        Engine::Storage::SetPersistentDataPath({});
        Engine::PlayerPrefs::SetFolder({});
        std::filesystem::remove_all(root);
    }
    AppFolders(const AppFolders&) = delete;
    AppFolders& operator=(const AppFolders&) = delete;

    std::filesystem::path root;
};
