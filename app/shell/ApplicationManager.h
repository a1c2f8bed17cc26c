#pragma once
// The root service object: one component on the start screen that lives as long as the
// app. It keeps the text catalogue, key lists, asset tables, theme holder, sound service
// and data store, picks the language at start-up and then opens the start view.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/data/FontAsset.h"
#include "app/data/FontKey.h"
#include "app/data/GameDataManager.h"
#include "app/data/PictureAsset.h"
#include "app/data/RollHistory.h"
#include "app/data/SOGameAssetReferences.h"
#include "app/data/SOKeysLibrary.h"
#include "app/texts/SOUITextLocalizeStringCollection.h"
#include "app/themes/ThemeData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/FolderLock.h"
#include "engine/services/LanguageLocale.h"

namespace NoctavisTools {

class ApplicationThemeData;
class SoundManager;
struct RollScreenMemory;

class ApplicationManager : public Engine::Component {
public:
    using LandscapeListener = std::function<void(bool)>;

    // Becomes the instance unless one exists already; the assets default to the app's own.
    explicit ApplicationManager(std::unique_ptr<SOGameAssetReferences> assets = nullptr);
    ~ApplicationManager() override;

    static ApplicationManager* Instance();  // null before one exists
    static bool existInstance() { return Instance() != nullptr; }
    // The catalogue every interface text comes from (an empty one without an instance).
    static const SOUITextLocalizeStringCollection& txt();
    // The active theme; the first built-in theme until one is set.
    static const ThemeData& GetTheme();
    static Engine::Color GetThemeColor(ThemeData::ThemeDataColor slot);

    bool initializedLanguage() const { return _initializedLanguage; }
    // Another running copy holds the data folder: this one loads and writes nothing,
    // says so in the player's language (on screen and on the console) and quits.
    bool dataFolderInUse() const;
    ApplicationThemeData* applicationTheme() const { return _applicationThemeData.get(); }
    SoundManager* soundManager() const { return _soundManager.get(); }
    bool isLandscape() const { return _isLandscape; }

    std::vector<std::string> GetKeysOfType(std::string_view type) const;
    // The interface-text table's name.
    const std::string& GetUITextsTable() const;
    PictureAsset GetClanSprite(std::string_view clan) const;
    PictureAsset GetClanTeethSprite(std::string_view clan) const;
    // The font of a key from the asset tables.
    FontAsset GetTheme(FontKey key) const;

    // Every localised text follows the new selection.
    void SetLanguage(const Engine::LanguageLocale& locale);
    // Stores the locale's name under SAVED_LANGUAGE for the next start.
    void SaveLanguage(const Engine::LanguageLocale& locale);

    // Listeners hear the new orientation (true = landscape) after each change.
    virtual void InvokeLandscapeState(bool landscape);
    // Adding does not call it; the id removes it.
    virtual int AddLandscapeStateListener(LandscapeListener callback);
    virtual void RemoveLandscapeStateListener(int id);

    // Creates the store, makes it reachable, hands its active theme to the theme holder,
    // then loads everything into it; then reads the roll history.
    void InitializeData();
    // The roll screen as it was last left, for this run only.
    RollScreenMemory& rollScreenMemory();

    std::unique_ptr<GameDataManager> gameDataManager;
    // The rolls of the roll screen, made with the store; written out before the app lets
    // go of the data folder.
    std::unique_ptr<RollHistory> rollHistory;

    // Editor fields: the services on the root object (none: the step that uses them is skipped).
    Engine::Handle<ApplicationThemeData> _applicationThemeData;
    Engine::Handle<SoundManager> _soundManager;

protected:
    // A second root object removes its element at once; the first one initialises.
    void Awake() override;
    void Update() override;

private:
    void Initialize();
    void CreateStore();
    void OpenRollHistory();
    // The characters load once the first frame is shown (or when first asked for): no
    // start view shows them, and a large store would hold the first frame back. The roll
    // history is read then too: it is only used on a roll or when its panel opens, both
    // answers to input, which comes in the frames after.
    Engine::Routine LoadAfterFirstFrame();
    Engine::Routine InitializeLanguage(std::function<void()> onDone);
    void StartScene();
    void ShowDataFolderInUse();
    void UpdateScreenState();

    // Held while the app runs: two copies on one data folder would write over each other.
    std::unique_ptr<Engine::FolderLock> _dataFolderLock;
    SOUITextLocalizeStringCollection _sOUITextLocalizeStringCollection;
    std::unique_ptr<SOGameAssetReferences> _sOGameAssetReferences;
    SOKeysLibrary _sOKeysLibrary;
    std::unique_ptr<RollScreenMemory> _rollScreenMemory;
    bool _initializedLanguage = false;
    static inline ApplicationManager* _instance = nullptr;
    bool _isLandscape = false;
    // Callbacks cannot be compared, so each is kept with the id that removes it.
    std::vector<std::pair<int, LandscapeListener>> _onLandscapeStateChanged;
    int _nextLandscapeListenerId = 1;
};

}  // namespace NoctavisTools
