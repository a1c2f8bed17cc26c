#include "app/data/GameDataManager.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <exception>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <utility>

#include "app/data/DamagedFile.h"
#include "app/data/PathTools.h"
#include "app/data/RecordFields.h"
#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "vyrspace/json/VyrJson.h"

namespace NoctavisTools {

namespace {

namespace fs = std::filesystem;
using Engine::Log;

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// Creates the folder when missing; a failure is logged and leaves it missing.
bool EnsureDirectory(const std::string& directory) {
    std::error_code ec;
    if (fs::is_directory(directory, ec)) return true;
    fs::create_directories(directory, ec);
    if (!ec && fs::is_directory(directory, ec)) return true;
    Log::Error("Could not create folder : " + directory + " (" + (ec ? ec.message() : "not a folder") + ")");
    return false;
}

struct FolderFile {
    std::string name;
    bool regular;  // a regular file, or a link to one: what can be read
};

// Every entry of the folder (files, folders, links, anything else: each one takes its
// name), in name order so that loading and the lists built from it do not depend on
// the file system.
std::vector<FolderFile> ListFiles(const std::string& directory) {
    std::vector<FolderFile> files;
    if (!EnsureDirectory(directory)) return files;
    std::error_code ec;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        const bool regular = it->is_regular_file(typeError);
        files.push_back({it->path().filename().string(), regular});
    }
    if (ec) Log::Error("Could not list folder : " + directory + " (" + ec.message() + ")");
    std::sort(files.begin(), files.end(), [](const FolderFile& a, const FolderFile& b) { return a.name < b.name; });
    return files;
}

// A name with a stem and the ".json" extension (".json" alone is a stem, as for paths).
bool HasJsonExtension(std::string_view fileName) {
    return fileName.size() > PathTools::JSON_EXTENSION.size() && fileName.ends_with(PathTools::JSON_EXTENSION);
}

// Larger record files are skipped unread: reading and parsing one would take seconds and
// gigabytes, and no record comes near it.
constexpr uint64_t MAX_RECORD_BYTES = 16 * 1024 * 1024;

struct FileContent {
    // Absent: no regular file under the name. Blank: empty or white space only.
    enum class Status { Absent, Blank, Object, Unreadable } status = Status::Blank;
    VyrSpace::Value value;
    std::string reason;  // why it is unreadable
};

FileContent Unreadable(std::string reason) {
    FileContent content;
    content.status = FileContent::Status::Unreadable;
    content.reason = std::move(reason);
    return content;
}

// Reads and parses a whole record file, through a buffer the caller keeps from file to
// file. An empty text is Blank; one that is not a single JSON object is Unreadable.
FileContent ReadJsonObject(const std::string& path, std::string& buffer) {
    const Engine::Storage::ReadResult read = Engine::Storage::ReadFile(path, buffer, MAX_RECORD_BYTES);
    if (read.status == Engine::Storage::ReadStatus::Missing) return FileContent{FileContent::Status::Absent, {}, {}};
    if (read.status == Engine::Storage::ReadStatus::Unreadable) return Unreadable(read.reason);
    FileContent content;
    if (IsBlank(buffer)) return content;
    try {
        content.value = VyrSpace::VyrJson::Deserialize(buffer);
    } catch (const std::exception& e) {
        return Unreadable(std::string("not valid JSON: ") + e.what());
    }
    if (!content.value.IsDictionary()) return Unreadable("not one JSON object");
    content.status = FileContent::Status::Object;
    return content;
}

bool HasText(const VyrSpace::Dictionary& dictionary, const char* field, std::string_view expected) {
    const VyrSpace::Value* value = dictionary.Find(field);
    if (value && value->IsString()) return value->AsString() == expected;
    return RecordFields::ReadText(dictionary, field).value_or("") == expected;
}

bool HasTags(const VyrSpace::Dictionary& dictionary, const char* typeField, const char* dataType,
             const char* recordType) {
    return HasText(dictionary, GameDataManager::DATA_TYPE_FIELD, dataType) &&
           HasText(dictionary, typeField, recordType);
}

void LogSkipped(const std::string& path, const std::string& reason) {
    Log::Error("Could not read file : " + path + " (" + reason + "), file skipped");
}

// What loading one file gave: its record, or why it was skipped, or neither (no record of
// this folder), with the lines logged meanwhile, to be written in file order.
template <class Record>
struct LoadedFile {
    std::shared_ptr<Record> record;
    std::optional<std::string> skipped;
    std::vector<Engine::LogLine> lines;
};

template <class Record>
LoadedFile<Record> LoadFile(const std::string& path, std::string& buffer, const char* typeField, const char* dataType,
                            const char* recordType) {
    LoadedFile<Record> loaded;
    Engine::LogHold hold(loaded.lines);
    const FileContent content = ReadJsonObject(path, buffer);
    if (content.status == FileContent::Status::Unreadable) {
        loaded.skipped = content.reason;
        return loaded;
    }
    if (content.status != FileContent::Status::Object) return loaded;
    const VyrSpace::Dictionary& dictionary = content.value.AsDictionary();
    if (!HasTags(dictionary, typeField, dataType, recordType)) return loaded;
    try {
        loaded.record = std::make_shared<Record>(Record::FromDicitionary(dictionary));
    } catch (const std::exception& e) {
        loaded.skipped = e.what();
    }
    return loaded;
}

// Below this many files per thread, starting a thread costs more than it saves.
constexpr size_t FILES_PER_THREAD = 64;
constexpr unsigned MAX_LOADING_THREADS = 8;

unsigned LoadingThreads(unsigned asked, size_t files) {
    if (asked > 0) return asked;
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(
        std::clamp<size_t>(files / FILES_PER_THREAD, 1, std::min(hardware, MAX_LOADING_THREADS)));
}

// Splits [0, count) into one run of neighbours per thread and works each run on its own
// thread; the first exception any of them threw is thrown here once all are done. With
// several runs, this thread only waits: what it built would land in the main heap, among
// everything else the app holds, where freeing it is slower than in a worker's heap, and
// that run would set the teardown's time. A thread that frees what another run built
// frees it from the heap of the thread that built it, which no other thread is using by then.
void RunOnThreads(unsigned threads, size_t count, const std::function<void(size_t first, size_t last)>& work) {
    if (threads <= 1) return work(0, count);
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto guarded = [&](unsigned run) {
        try {
            work(count * run / threads, count * (run + 1) / threads);
        } catch (...) {
            std::lock_guard lock(failureMutex);
            if (!failure) failure = std::current_exception();
        }
    };
    std::vector<std::thread> runs;
    for (unsigned run = 0; run < threads; ++run) runs.emplace_back(guarded, run);
    for (std::thread& thread : runs) thread.join();
    if (failure) std::rethrow_exception(failure);
}

// Loads every tagged record file of a folder, after removing what interrupted writes left
// there; each file loads on its own, so one that cannot be read is skipped with one
// error and the others still load. Files are read, parsed and built on `threads` threads
// (0: as many as pay off), then taken in name order with their lines, so the records and
// the log are those of a one-thread load.
template <class Record>
void LoadFolder(const std::string& directory, const char* typeField, const char* dataType, const char* recordType,
                const std::function<bool(const std::string&)>& isReserved, unsigned threads, RecordFiles<Record>& records) {
    if (EnsureDirectory(directory)) Engine::Storage::RemoveTemporaryFiles(directory);
    std::vector<std::string> names;
    for (FolderFile& file : ListFiles(directory)) {
        // What is not a regular file cannot be read and counts as absent.
        if (file.regular && HasJsonExtension(file.name) && !isReserved(file.name)) names.push_back(std::move(file.name));
    }
    std::vector<LoadedFile<Record>> loaded(names.size());
    RunOnThreads(LoadingThreads(threads, names.size()), names.size(), [&](size_t first, size_t last) {
        std::string buffer;
        std::string path;
        for (size_t i = first; i < last; ++i) {
            path.assign(directory).append(names[i]);
            loaded[i] = LoadFile<Record>(path, buffer, typeField, dataType, recordType);
        }
    });
    records.Reserve(records.size() + names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        Engine::LogHold::Write(loaded[i].lines);
        if (loaded[i].skipped) LogSkipped(directory + names[i], *loaded[i].skipped);
        else if (loaded[i].record) records.Set(std::move(names[i]), std::move(loaded[i].record));
    }
}

bool WriteRecord(const std::string& directory, const std::string& fileName, const VyrSpace::Dictionary& record) {
    if (!EnsureDirectory(directory)) return false;
    return Engine::Storage::WriteFileAtomic(directory + fileName, VyrSpace::VyrJson::Serialize(record, false));
}

std::string WithoutExtension(const std::string& fileName) {
    return fileName.substr(0, fileName.size() - PathTools::JSON_EXTENSION.size());
}

// The key of this very record object, or none.
template <class Record>
std::optional<std::string> KeyOf(const RecordFiles<Record>& records, const Record& record) {
    for (const auto& [key, stored] : records)
        if (stored.get() == &record) return key.str();
    return std::nullopt;
}

// Freeing a record touches it and the heap blocks it holds, which its load made just
// before it, on the same thread: they lie in about the few kilobytes below it. Asking for
// those of the next record while this one is freed spares waiting for memory at each
// (store_bench: half the teardown's CPU time).
constexpr uintptr_t RECORD_REACH = 4096;
constexpr uintptr_t CACHE_LINE = 64;

void PrefetchRecord(const void* record, size_t size) {
    const auto at = reinterpret_cast<uintptr_t>(record);
    for (uintptr_t line = at - std::min(at, RECORD_REACH); line < at + size; line += CACHE_LINE)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace

GameDataManager::GameDataManager() : _applicationData(ApplicationData::Default()) {}

// Many records are freed as they were loaded, with their file names, where they lie: one
// run of neighbours per thread.
GameDataManager::~GameDataManager() {
    const auto records = _characters.begin();
    RunOnThreads(LoadingThreads(_loadingThreads, _characters.size()), _characters.size(), [&](size_t first, size_t last) {
        for (size_t i = first; i < last; ++i) {
            if (i + 1 < last) PrefetchRecord(records[static_cast<std::ptrdiff_t>(i + 1)].second.get(), sizeof(CharacterData));
            records[static_cast<std::ptrdiff_t>(i)] = {};
        }
    });
}

std::string GameDataManager::PATH() { return Engine::Storage::persistentDataPath().string(); }
std::string GameDataManager::GetApplicationDirectory() { return PATH() + "/" + APPLICATION_FOLDER + "/"; }
std::string GameDataManager::GetApplicationFilePath() {
    return GetApplicationDirectory() + APPLICATION_DATA_NAME + ".json";
}
std::string GameDataManager::GetApplicationThemeDirectory() { return PATH() + "/" + APPLICATION_THEME_FOLDER + "/"; }
std::string GameDataManager::GetApplicationThemeFilePath(std::string_view jsonName) {
    return GetApplicationThemeDirectory() + std::string(jsonName) + ".json";
}
std::string GameDataManager::GetImportedDirectory() { return PATH() + "/" + IMPORTED_FOLDER + "/"; }
std::string GameDataManager::GetCharacterDirectory() { return PATH() + "/" + CHARACTER_FOLDER + "/"; }
std::string GameDataManager::GetCharacterFilePath(std::string_view jsonName) {
    return GetCharacterDirectory() + std::string(jsonName) + ".json";
}

void GameDataManager::SetActiveThemeListener(ActiveThemeListener listener) {
    _activeThemeListener = std::move(listener);
}

// ---- Loading ----

void GameDataManager::InitializeDataFromFile() {
    InitializeThemesDataFromFile();
    InitializeApplicationDataFromFile();
    InitializeCharactersDataFromFile();
}

void GameDataManager::InitializeThemesDataFromFile() {
    const std::string directory = GetApplicationThemeDirectory();
    Log::Info("Reading files from : " + directory);
    _themes.Clear();
    _defaultThemeKeys.clear();
    for (ThemeData& theme : ThemeData::DefaultThemes()) {
        std::string key = PathTools::GetFileNameAndExtentionFromString(theme.name);
        _themes.Set(key, std::make_shared<ThemeData>(std::move(theme)));
        _defaultThemeKeys.push_back(std::move(key));
    }
    LoadFolder(
        directory, APPLICATION_THEME_TYPE_FIELD, ThemeData::DATA_TYPE, ThemeData::THEME_TYPE,
        [&](const std::string& fileName) {
            return std::find(_defaultThemeKeys.begin(), _defaultThemeKeys.end(), fileName) != _defaultThemeKeys.end();
        },
        1, _themes);  // few files: one thread
}

void GameDataManager::InitializeApplicationDataFromFile() {
    const std::string directory = GetApplicationDirectory();
    Log::Info("Reading files from : " + directory);
    if (EnsureDirectory(directory)) Engine::Storage::RemoveTemporaryFiles(directory);

    _settingsWriteBlocked = false;
    std::optional<ApplicationData> stored;
    std::string buffer;
    const FileContent content = ReadJsonObject(GetApplicationFilePath(), buffer);
    if (content.status == FileContent::Status::Unreadable) {
        KeepDamagedSettings(content.reason);
    } else if (content.status == FileContent::Status::Object) {
        const VyrSpace::Dictionary& dictionary = content.value.AsDictionary();
        if (!HasTags(dictionary, APPLICATION_TYPE_FIELD, ApplicationData::DATA_TYPE,
                     ApplicationData::APPLICATION_TYPE)) {
            KeepDamagedSettings("not a settings file of this app");
        } else {
            try {
                stored = ApplicationData::FromDicitionary(dictionary);
            } catch (const std::exception& e) {
                KeepDamagedSettings(e.what());
            }
        }
    }
    _applicationData = stored ? std::move(*stored) : ApplicationData::Default();

    const std::optional<std::string>& active = _applicationData.activeTheme;
    if (!active || !_themes.Contains(*active)) {
        _applicationData.activeTheme = ThemeData::DEFAULT_NAMES_WITH_EXTENTIONS.front();
        if (const auto* builtIn = _themes.Find(*_applicationData.activeTheme)) SetApplicationTheme(**builtIn, true);
    } else {
        ActivateTheme(*_themes.Find(*active));
    }
}

void GameDataManager::InitializeCharactersDataFromFile() {
    const std::string directory = GetCharacterDirectory();
    Log::Info("Reading files from : " + directory);
    _charactersDeferred = false;
    _characters.Clear();
    LoadFolder(
        directory, CHARACTER_TYPE_FIELD, CharacterData::DATA_TYPE, CharacterData::CHARACTER_TYPE,
        [](const std::string&) { return false; }, _loadingThreads, _characters);
}

void GameDataManager::SetLoadingThreads(unsigned threads) { _loadingThreads = threads; }

void GameDataManager::DeferCharactersLoad() { _charactersDeferred = true; }

void GameDataManager::LoadDeferredCharacters() const {
    if (!_charactersDeferred) return;
    // Only a store that DeferCharactersLoad changed gets here, and that one is not const.
    const_cast<GameDataManager*>(this)->InitializeCharactersDataFromFile();
}

void GameDataManager::KeepDamagedSettings(const std::string& reason) {
    const std::string path = GetApplicationFilePath();
    std::string error;
    const std::optional<std::string> kept = DamagedFile::MoveAside(path, error);
    if (!kept) {
        _settingsWriteBlocked = true;
        Log::Error("Could not read file : " + path + " (" + reason + "); it could not be moved aside (" + error +
                   ") and will not be written over");
        return;
    }
    Log::Error("Could not read file : " + path + " (" + reason + "); default settings used, the file was kept as : " +
               *kept);
}

// ---- Characters ----

std::shared_ptr<CharacterData> GameDataManager::GetCharacterData(std::string_view filename) const {
    LoadDeferredCharacters();
    const auto* found = _characters.Find(filename);
    return found ? *found : nullptr;
}

std::vector<std::shared_ptr<CharacterData>> GameDataManager::GenerateCharacterDataList() const {
    LoadDeferredCharacters();
    std::vector<std::shared_ptr<CharacterData>> list;
    list.reserve(_characters.size());
    for (const auto& [key, character] : _characters) list.push_back(character);
    return list;
}

std::optional<std::string> GameDataManager::GetCharacterFileName(const CharacterData& characterData) const {
    LoadDeferredCharacters();
    return KeyOf(_characters, characterData);
}

std::string GameDataManager::NewFileName(std::string_view recordName, std::string_view fallback,
                                         const std::string& directory,
                                         const std::function<bool(const std::string&)>& isKey) const {
    std::unordered_set<std::string> files;
    for (FolderFile& file : ListFiles(directory)) files.insert(std::move(file.name));
    return PathTools::NumberedFileName(recordName, fallback,
                                       [&](const std::string& name) { return isKey(name) || files.contains(name); });
}

bool GameDataManager::AddKindredData(const std::shared_ptr<CharacterData>& characterData, bool writeOnDisk) {
    LoadDeferredCharacters();
    if (!characterData) return false;
    const std::string directory = GetCharacterDirectory();
    const std::string key = NewFileName(characterData->name.value_or(""), "Character", directory,
                                        [&](const std::string& name) { return _characters.Contains(name); });
    // Listed only once written: a failed add leaves the store as it was, and a retry gets the same name.
    if (writeOnDisk) {
        if (!WriteRecord(directory, key, characterData->ToDictionary())) return false;
        Log::Info("Kindred " + WithoutExtension(key) + " written with path : " + directory + key);
    }
    _characters.Set(key, characterData);
    return true;
}

bool GameDataManager::EditKindredData(const CharacterData& characterData, bool writeOnDisk) {
    LoadDeferredCharacters();
    const std::optional<std::string> key = KeyOf(_characters, characterData);
    if (!key) {
        Log::Error("Could not find character '" + characterData.name.value_or("") + "' to edit !");
        return false;
    }
    if (!writeOnDisk) return true;
    const std::string directory = GetCharacterDirectory();
    if (!WriteRecord(directory, *key, characterData.ToDictionary())) return false;
    Log::Info("Kindred " + *key + " updated with path : " + directory + *key);
    return true;
}

bool GameDataManager::DeleteKindredData(const CharacterData& characterData, bool writeOnDisk) {
    LoadDeferredCharacters();
    const std::optional<std::string> found = KeyOf(_characters, characterData);
    if (!found) {
        Log::Error("Could not find character '" + characterData.name.value_or("") + "' to delete !");
        return false;
    }
    const std::string key = *found;
    if (writeOnDisk) {
        const std::string directory = GetCharacterDirectory();
        bool removed = false;
        if (!EnsureDirectory(directory) || !Engine::Storage::RemoveFile(directory + key, removed)) return false;
        if (removed) Log::Info("Kindred " + key + " removed at path : " + directory + key);
        bool originalRemoved = false;
        Engine::Storage::RemoveFile(GetImportedDirectory() + key, originalRemoved);
    }
    _characters.Remove(key);
    return true;
}

// ---- Themes ----

std::vector<std::shared_ptr<ThemeData>> GameDataManager::GenerateThemeDataList() const {
    std::vector<std::shared_ptr<ThemeData>> list;
    list.reserve(_themes.size());
    for (const auto& [key, theme] : _themes) list.push_back(theme);
    return list;
}

bool GameDataManager::ExistThemeData(std::string_view filename) const {
    return _themes.Contains(PathTools::GetFileNameAndExtentionFromString(filename));
}

std::shared_ptr<ThemeData> GameDataManager::GetThemeData(std::string_view filename) const {
    const auto* found = _themes.Find(PathTools::GetFileNameAndExtentionFromString(filename));
    return found ? *found : nullptr;
}

bool GameDataManager::ExistThemeWithName(std::string_view name) const {
    for (const auto& [key, theme] : _themes)
        if (theme->name == name) return true;
    return false;
}

bool GameDataManager::ExistThemeWithFileName(std::string_view name) const { return _themes.Contains(name); }

std::optional<std::string> GameDataManager::GetThemeKey(const ThemeData& themeData) const {
    return KeyOf(_themes, themeData);
}

GameDataManager::ThemeEntry* GameDataManager::FindTheme(const ThemeData& themeData, bool takeValues) {
    for (auto& entry : _themes)
        if (entry.second.get() == &themeData) return &entry;
    const std::string key = PathTools::GetFileNameAndExtentionFromString(themeData.name);
    for (auto& entry : _themes) {
        if (entry.first != key) continue;
        if (takeValues) entry.second->GetValuesFrom(themeData);
        return &entry;
    }
    Log::Error("Could not find theme '" + themeData.name + "' to edit !");
    return nullptr;
}

bool GameDataManager::AddThemeData(const std::shared_ptr<ThemeData>& themeData, bool writeOnDisk) {
    if (!themeData) return false;
    if (ThemeData::isDefault(themeData->name)) {
        Log::Error("Can't Add default Theme ! ");
        return false;
    }
    if (KeyOf(_themes, *themeData)) {
        Log::Error(themeData->name + " alread exist ! Use Edit instead.");
        return false;
    }
    const std::string directory = GetApplicationThemeDirectory();
    const std::string key = NewFileName(themeData->name, "Theme", directory,
                                        [&](const std::string& name) { return _themes.Contains(name); });
    // Listed only once written, as characters are.
    if (writeOnDisk) {
        if (!WriteRecord(directory, key, themeData->ToDictionary())) return false;
        Log::Info("Theme " + WithoutExtension(key) + " written with path : " + directory + key);
    }
    _themes.Set(key, themeData);
    return true;
}

bool GameDataManager::EditThemeData(const ThemeData& themeData, bool writeOnDisk) {
    // The values are taken only once written, by the edit itself.
    const ThemeEntry* entry = FindTheme(themeData, false);
    return entry && EditThemeData(entry->first, themeData, writeOnDisk);
}

bool GameDataManager::EditThemeData(std::string_view key, const ThemeData& values, bool writeOnDisk) {
    auto* stored = _themes.Find(key);
    if (!stored) {
        Log::Error("Could not find theme '" + values.name + "' to edit !");
        return false;
    }
    if (ThemeData::isDefaultWithExtention(key)) {
        Log::Error("Can't Edit default Theme ! ");
        return false;
    }
    const std::string directory = GetApplicationThemeDirectory();
    const std::string file(key);
    if (writeOnDisk && !WriteRecord(directory, file, values.ToDictionary())) return false;
    const std::shared_ptr<ThemeData> theme = *stored;
    if (theme.get() != &values) theme->GetValuesFrom(values);
    if (writeOnDisk) Log::Info("Theme " + file + " updated with path : " + directory + file);
    if (_activeTheme == theme) ActivateTheme(theme);
    return true;
}

bool GameDataManager::DeleteThemeData(const ThemeData& themeData, bool writeOnDisk) {
    ThemeEntry* entry = FindTheme(themeData, false);
    if (!entry) return false;
    if (ThemeData::isDefaultWithExtention(entry->first)) {
        Log::Error("Can't Delete default Theme ! ");
        return false;
    }
    const std::string key = entry->first.str();
    if (writeOnDisk) {
        const std::string directory = GetApplicationThemeDirectory();
        bool removed = false;
        if (!EnsureDirectory(directory) || !Engine::Storage::RemoveFile(directory + key, removed)) return false;
        if (removed) Log::Info("Theme " + key + " removed at path : " + directory + key);
    }
    _themes.Remove(key);
    return true;
}

bool GameDataManager::SetApplicationTheme(const ThemeData& themeData, bool writeOnDisk) {
    ThemeEntry* entry = FindTheme(themeData, true);
    if (!entry) return false;
    const std::shared_ptr<ThemeData> theme = entry->second;
    _applicationData.activeTheme = entry->first;
    const bool written = !writeOnDisk || SaveApplicationData();
    ActivateTheme(theme);
    return written;
}

void GameDataManager::ActivateTheme(const std::shared_ptr<ThemeData>& theme) {
    _activeTheme = theme;
    if (_activeThemeListener) _activeThemeListener(theme);
}

// ---- Settings ----

std::string GameDataManager::GetApplicationTheme() const { return _applicationData.activeTheme.value_or(""); }

const ColorData& GameDataManager::GetApplicationCharacterColor() const {
    return _applicationData.defaultCharacterColor;
}

const DiceData& GameDataManager::GetApplicationDiceData() const { return _applicationData.defaultDiceColor; }

std::optional<bool> GameDataManager::GetUsePlayerDiceSlider() const { return _applicationData.usePlayerDiceSlider; }

FavRollDictionary GameDataManager::GetFavRollDatasClone() const {
    return FavRollDataExtentions::DeepClone(_applicationData.favRollDatas);
}

bool GameDataManager::SetUsePlayerDiceSlider(std::optional<bool> use, bool writeOnDisk) {
    _applicationData.usePlayerDiceSlider = use;
    return !writeOnDisk || SaveApplicationData();
}

bool GameDataManager::SetApplicationDefaultCharacterColor(ColorData color, bool writeOnDisk) {
    _applicationData.defaultCharacterColor = std::move(color);
    return !writeOnDisk || SaveApplicationData();
}

bool GameDataManager::SetApplicationDefaultDiceColor(DiceData dice, bool writeOnDisk) {
    _applicationData.defaultDiceColor = std::move(dice);
    return !writeOnDisk || SaveApplicationData();
}

bool GameDataManager::SetFavRollDictionary(FavRollDictionary rolls, bool writeOnDisk) {
    _applicationData.favRollDatas = std::move(rolls);
    return !writeOnDisk || SaveApplicationData();
}

bool GameDataManager::AddOrEditFavRollData(const std::string& name, std::unique_ptr<FavRollData> roll,
                                           bool allowEdit, bool writeOnDisk) {
    if (!allowEdit && _applicationData.favRollDatas.Contains(name)) {
        Log::Error("A FavRollData with name '" + name +
                   "'already exist ! if the ovveride is intentional, set 'allowEdit' field to true.");
        return false;
    }
    _applicationData.favRollDatas.Set(name, std::move(roll));
    return !writeOnDisk || SaveApplicationData();
}

bool GameDataManager::DeleteFavRollData(std::string_view name, bool writeOnDisk) {
    const bool removed = _applicationData.favRollDatas.Remove(name);
    if (!removed) Log::Error("No FavRollData with name '" + std::string(name) + "'");
    const bool written = !writeOnDisk || SaveApplicationData();
    return removed && written;
}

bool GameDataManager::SaveApplicationData() {
    const std::string directory = GetApplicationDirectory();
    const std::string path = GetApplicationFilePath();
    Log::Info("Writting files to : " + directory);
    if (_settingsWriteBlocked) {
        Log::Error("Could not write file : " + path + " (it holds settings that could not be read)");
        return false;
    }
    if (!WriteRecord(directory, std::string(APPLICATION_DATA_NAME) + ".json", _applicationData.ToDictionary()))
        return false;
    Log::Info(std::string("ApplicationData ") + APPLICATION_DATA_NAME + " updated with path : " + path);
    return true;
}

}  // namespace NoctavisTools
