#pragma once
// A data store over a fresh data folder, with helpers to lay files out and read them back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/data/GameDataManager.h"
#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "tests/engine/services/TempFolder.h"

namespace NoctavisTools {

class StoreFixture : public ::testing::Test {
public:
    // Public for the tables of cases, which sit outside the fixture.
    static std::shared_ptr<CharacterData> NewCharacter(const std::string& name) {
        auto character = std::make_shared<CharacterData>();
        character->name = name;
        character->characterColor = ColorData::GetAppDefault();
        character->characterDiceColor = DiceData::GetAppDefault();
        return character;
    }

protected:
    StoreFixture() { Engine::Storage::SetPersistentDataPath(_folder.path()); }
    ~StoreFixture() override { Engine::Storage::SetReadOnly(false); }

    // Writes and removals fail as in a read-only data folder (chmod does not stop root).
    static void SetReadOnly(bool readOnly) { Engine::Storage::SetReadOnly(readOnly); }

    std::filesystem::path Path(const std::string& relative) const { return _folder.path() / relative; }

    void Put(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories(Path(relative).parent_path());
        std::ofstream(Path(relative), std::ios::binary) << text;
    }

    std::string Get(const std::string& relative) const {
        std::ifstream in(Path(relative), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    size_t ErrorCount(std::string_view text = "") const {
        const auto level = Engine::LogLevel::Error;
        return _log.Count(text, &level);
    }

    bool Exists(const std::string& relative) const { return std::filesystem::exists(Path(relative)); }

    // Every entry under the data folder, as paths relative to it, sorted.
    std::vector<std::string> Tree() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder.path()))
            names.push_back(std::filesystem::relative(entry.path(), _folder.path()).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::unique_ptr<GameDataManager> Load() const {
        auto store = std::make_unique<GameDataManager>();
        store->InitializeDataFromFile();
        return store;
    }

    static std::string CharacterFile(const std::string& name) {
        return R"({"saveVersion":1,"dataType":"Character","characterType":"Kindred","name":")" + name +
               R"(","kAttributes":{},"kSkills":{},"kDisciplines":{},"backgrounds":{}})";
    }

    static std::string ThemeFile(const std::string& name) {
        return R"({"dataType":"Theme","applicationThemeType":"AppTheme","name":")" + name + R"(","mainFont":"V5Text"})";
    }

    static std::string SettingsFile(const std::string& activeTheme) {
        return R"({"saveVersion":1,"dataType":"Application","applicationType":"NoctavisTools","activeTheme":")" +
               activeTheme + R"("})";
    }

private:
    TempFolder _folder;  // made before the store and removed after it

protected:
    Engine::LogCapture _log;
};

}  // namespace NoctavisTools
