#pragma once
// The app's only access to stored data: every character, every theme (four built-in
// ones, then the user's) and the settings, read from the data folder once at start-up
// and written file by file, whole and atomically, when an operation asks for it.
//
// Operations that write return false when the write (or a refused operation) failed;
// the failure is logged and no success line is written.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/ApplicationData.h"
#include "app/data/CharacterData.h"
#include "app/data/ColorData.h"
#include "app/data/DiceData.h"
#include "app/data/FavRollData.h"
#include "app/data/OrderedDictionary.h"
#include "app/themes/ThemeData.h"

namespace NoctavisTools {

// Records by file name; file names run longer than rating keys: most fit a NameKey.
template <class Record>
using RecordFiles = OrderedDictionary<std::shared_ptr<Record>, NameKey>;

class GameDataManager {
public:
    static constexpr const char* CHARACTER_FOLDER = "Characters";
    static constexpr const char* APPLICATION_FOLDER = "Application";
    static constexpr const char* APPLICATION_THEME_FOLDER = "Theme";
    // The data of imported sheets' original files, each under its sheet's file name.
    static constexpr const char* IMPORTED_FOLDER = "Imported";
    static constexpr const char* APPLICATION_DATA_NAME = "applicationData";
    static constexpr const char* UI_TEXT_STRING_TABLE = "UI Text";
    static constexpr const char* DATA_TYPE_FIELD = "dataType";
    static constexpr const char* CHARACTER_TYPE_FIELD = "characterType";
    static constexpr const char* APPLICATION_TYPE_FIELD = "applicationType";
    static constexpr const char* APPLICATION_THEME_TYPE_FIELD = "applicationThemeType";

    // Told whenever a theme becomes the interface's active theme (the theme holder).
    using ActiveThemeListener = std::function<void(const std::shared_ptr<ThemeData>&)>;

    GameDataManager();
    ~GameDataManager();
    GameDataManager(const GameDataManager&) = delete;
    GameDataManager& operator=(const GameDataManager&) = delete;

    // Paths: the data folder is the engine's persistent data folder.
    static std::string PATH();
    static std::string GetApplicationDirectory();
    static std::string GetApplicationFilePath();
    static std::string GetApplicationThemeDirectory();
    static std::string GetApplicationThemeFilePath(std::string_view jsonName);
    static std::string GetCharacterDirectory();
    static std::string GetCharacterFilePath(std::string_view jsonName);
    static std::string GetImportedDirectory();

    // Loading: themes, then the settings (which need the themes), then the characters.
    // A file that cannot be read is skipped with one error and left on disk. Temporary
    // files that interrupted writes left in the three folders are removed first (the app
    // holds the data folder's lock by then, so no other copy is writing them).
    void InitializeDataFromFile();
    void InitializeThemesDataFromFile();
    void InitializeApplicationDataFromFile();
    void InitializeCharactersDataFromFile();
    // Threads that read, parse and build the character files: 0 (the default) picks by the
    // machine and the number of files. Any count gives the same records and the same log
    // lines in the same order.
    void SetLoadingThreads(unsigned threads);
    // Leaves the characters unread until LoadDeferredCharacters, or until the first call
    // that reads or changes them, whichever comes first: the app shows its first frame
    // before a large store is read.
    void DeferCharactersLoad();
    // Loads the characters now if they were deferred and are still unread.
    void LoadDeferredCharacters() const;

    void SetActiveThemeListener(ActiveThemeListener listener);

    // Characters. The key (file name) is fixed when a record is added or loaded.
    std::shared_ptr<CharacterData> GetCharacterData(std::string_view filename) const;  // null when absent
    std::vector<std::shared_ptr<CharacterData>> GenerateCharacterDataList() const;
    // The key of this very record; none when it is not stored.
    std::optional<std::string> GetCharacterFileName(const CharacterData& characterData) const;
    // A record is listed only once its file is written: a failed add changes nothing.
    bool AddKindredData(const std::shared_ptr<CharacterData>& characterData, bool writeOnDisk);
    // Edit and delete find the stored record by identity (the caller changed it in place).
    // A failed write or removal leaves the file as it was and the record listed. Deleting
    // also removes the original kept from the sheet's import, which no other sheet may take.
    bool EditKindredData(const CharacterData& characterData, bool writeOnDisk);
    bool DeleteKindredData(const CharacterData& characterData, bool writeOnDisk);

    // Themes. Built-in themes are never written and cannot be added, edited or deleted.
    std::vector<std::shared_ptr<ThemeData>> GenerateThemeDataList() const;
    bool ExistThemeData(std::string_view filename) const;  // by the file-name rule
    std::shared_ptr<ThemeData> GetThemeData(std::string_view filename) const;  // null when absent
    bool ExistThemeWithName(std::string_view name) const;
    bool ExistThemeWithFileName(std::string_view name) const;
    // The key (file name) this very record is stored under; none for a record the store
    // does not hold. A theme is built-in by its key, whatever its name.
    std::optional<std::string> GetThemeKey(const ThemeData& themeData) const;
    bool AddThemeData(const std::shared_ptr<ThemeData>& themeData, bool writeOnDisk);  // as AddKindredData
    // Edit, delete and activation find the stored theme by identity, else by the file-name
    // rule of its name (the stored theme then takes every value of the one passed).
    bool EditThemeData(const ThemeData& themeData, bool writeOnDisk);
    // The theme stored under `key` takes `values`; with writeOnDisk only once its file
    // holds them, so a failed write leaves record and file as they were.
    bool EditThemeData(std::string_view key, const ThemeData& values, bool writeOnDisk);
    bool DeleteThemeData(const ThemeData& themeData, bool writeOnDisk);
    bool SetApplicationTheme(const ThemeData& themeData, bool writeOnDisk);

    // Settings.
    std::string GetApplicationTheme() const;  // empty when unset
    const ColorData& GetApplicationCharacterColor() const;
    const DiceData& GetApplicationDiceData() const;
    std::optional<bool> GetUsePlayerDiceSlider() const;
    FavRollDictionary GetFavRollDatasClone() const;
    bool SetUsePlayerDiceSlider(std::optional<bool> use, bool writeOnDisk);
    bool SetApplicationDefaultCharacterColor(ColorData color, bool writeOnDisk);
    bool SetApplicationDefaultDiceColor(DiceData dice, bool writeOnDisk);
    bool SetFavRollDictionary(FavRollDictionary rolls, bool writeOnDisk);
    bool AddOrEditFavRollData(const std::string& name, std::unique_ptr<FavRollData> roll, bool allowEdit,
                              bool writeOnDisk);
    bool DeleteFavRollData(std::string_view name, bool writeOnDisk);
    bool SaveApplicationData();

private:
    using ThemeEntry = RecordFiles<ThemeData>::Entry;

    // The entry of this very theme, else the one named by the file-name rule of its name
    // (which then takes the passed values when `takeValues`); logs and gives nullptr when
    // neither exists.
    ThemeEntry* FindTheme(const ThemeData& themeData, bool takeValues);
    std::string NewFileName(std::string_view recordName, std::string_view fallback, const std::string& directory,
                            const std::function<bool(const std::string&)>& isKey) const;
    void ActivateTheme(const std::shared_ptr<ThemeData>& theme);
    // Moves an unreadable settings file aside so that nothing ever writes over it.
    void KeepDamagedSettings(const std::string& reason);

    RecordFiles<CharacterData> _characters;
    RecordFiles<ThemeData> _themes;
    ApplicationData _applicationData;
    std::vector<std::string> _defaultThemeKeys;
    ActiveThemeListener _activeThemeListener;
    std::shared_ptr<ThemeData> _activeTheme;
    // Set when an unreadable settings file could not be moved aside: it is never written over.
    bool _settingsWriteBlocked = false;
    unsigned _loadingThreads = 0;
    mutable bool _charactersDeferred = false;
};

}  // namespace NoctavisTools
