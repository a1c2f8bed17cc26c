/*
 * Brings up the state the app shares and hands it out through a single instance. Awake leads to
 * Initialize, which locks the data folder, loads themes and settings at once and leaves characters
 * and roll history until after the first frame. The language is set up in a routine of its own,
 * whose last step opens the start view, or shows a notice when another copy holds the folder. The
 * lock has to come before anything reads the folder. After that, Update only watches for changes
 * of orientation.
 */
#include "app/shell/ApplicationManager.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "app/dice/RollScreenMemory.h"
#include "app/dice/SoundManager.h"
#include "app/shell/BaseSceneSelection.h"
#include "app/themes/ApplicationThemeData.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/services/Localization.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Storage.h"
#include "engine/services/SystemInfo.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"

namespace NoctavisTools {

namespace {

using Texts = SOUITextLocalizeStringCollection;

std::unique_ptr<SOGameAssetReferences> DefaultAssets() {
    return std::make_unique<SOGameAssetReferences>(SOGameAssetReferences::CreateDefault(SOKeysLibrary::CreateDefault()));
}

}  // namespace

// The first manager built becomes the instance. A later one leaves it in place and is removed in
// Awake.
ApplicationManager::ApplicationManager(std::unique_ptr<SOGameAssetReferences> assets)
    : _sOGameAssetReferences(assets ? std::move(assets) : DefaultAssets()),
      _sOKeysLibrary(SOKeysLibrary::CreateDefault()) {
    if (!_instance) _instance = this;
}

ApplicationManager::~ApplicationManager() {
    // Before the folder lock goes with the members: another copy may start the moment it does.
    rollHistory.reset();
    // The check keeps a duplicate from clearing the instance of the manager that stays.
    if (_instance == this) _instance = nullptr;
}

ApplicationManager* ApplicationManager::Instance() { return _instance; }

// Created on first use and kept as long as the manager, so the reference must not outlive it.
RollScreenMemory& ApplicationManager::rollScreenMemory() {
    if (!_rollScreenMemory) _rollScreenMemory = std::make_unique<RollScreenMemory>();
    return *_rollScreenMemory;
}

// Works without a manager too, giving an empty collection. The reference otherwise points into the
// instance and ends with it.
const SOUITextLocalizeStringCollection& ApplicationManager::txt() {
    static const SOUITextLocalizeStringCollection empty;
    return _instance ? _instance->_sOUITextLocalizeStringCollection : empty;
}

// Falls back to the red and black theme while there is no manager, no theme holder or no active
// theme, so callers always get colours.
const ThemeData& ApplicationManager::GetTheme() {
    if (_instance && _instance->applicationTheme())
        if (const ThemeData* theme = _instance->applicationTheme()->themeData()) return *theme;
    static const ThemeData fallback = ThemeData::RedAndBlackTheme();
    return fallback;
}

Engine::Color ApplicationManager::GetThemeColor(ThemeData::ThemeDataColor slot) { return GetTheme().GetColor(slot); }

void ApplicationManager::Awake() {
    if (_instance != this) {
        // Takes away the whole element of the duplicate, this component included, so nothing may
        // touch the object's members afterwards.
        Engine::DestroyImmediate(element());
        return;
    }
    Initialize();
}

// False before Initialize has made the lock, and also when locking failed: only a folder held by
// another copy counts.
bool ApplicationManager::dataFolderInUse() const {
    return _dataFolderLock && _dataFolderLock->state() == Engine::FolderLock::State::InUse;
}

void ApplicationManager::Initialize() {
    const std::filesystem::path& folder = Engine::Storage::persistentDataPath();
    _dataFolderLock = std::make_unique<Engine::FolderLock>(folder);
    // Leaves before CreateStore, so this copy neither loads nor saves there and gameDataManager
    // stays unset. Code that uses the store has to allow for that. The language is still set up,
    // because the notice needs its texts.
    if (dataFolderInUse()) {
        Engine::Log::Error("Data folder in use by another running copy : " + folder.string());
        StartRoutine(InitializeLanguage([this] { ShowDataFolderInUse(); }));
        return;
    }
    // Without locking at all (a file system that has none) the app still runs.
    if (_dataFolderLock->state() == Engine::FolderLock::State::Failed)
        Engine::Log::Error("Could not lock the data folder (" + _dataFolderLock->reason() + ")");
    StartRoutine(InitializeLanguage([this] { StartScene(); }));
    CreateStore();
    gameDataManager->InitializeThemesDataFromFile();
    gameDataManager->InitializeApplicationDataFromFile();
    // Characters are put off so that the first frame does not wait for them; LoadAfterFirstFrame
    // fetches them.
    gameDataManager->DeferCharactersLoad();
    StartRoutine(LoadAfterFirstFrame());
    if (_soundManager) _soundManager->Initialize();
    UpdateScreenState();
}

// Loads everything in one go, without waiting for a frame, onto a new store and a newly opened
// history.
void ApplicationManager::InitializeData() {
    CreateStore();
    OpenRollHistory();
    gameDataManager->InitializeDataFromFile();
}

void ApplicationManager::CreateStore() {
    // Assigned before loading: the records' references read the store while it loads.
    gameDataManager = std::make_unique<GameDataManager>();
    gameDataManager->SetActiveThemeListener([this](const std::shared_ptr<ThemeData>& theme) {
        // The holder is looked up at each change rather than captured, so it may appear or go
        // after the store was made.
        if (ApplicationThemeData* holder = applicationTheme()) holder->SetActiveTheme(theme);
    });
    rollHistory.reset();  // a history already open writes out before the next one reads the file
}

void ApplicationManager::OpenRollHistory() {
    rollHistory = std::make_unique<RollHistory>(RollHistory::DefaultPath());
}

Engine::Routine ApplicationManager::LoadAfterFirstFrame() {
    co_await Engine::WaitForEndOfFrame{};
    if (gameDataManager) gameDataManager->LoadDeferredCharacters();
    // InitializeData may have opened the history during the wait; opening it again would replace
    // the one in use.
    if (!rollHistory) OpenRollHistory();
}

// A saved language wins, then French on a French system, then the default. With English saved on a
// French system, the saved one is used. If no available locale has the wanted name, the selection
// is left as it was. The callback is taken by value because it has to survive the wait inside the
// routine.
Engine::Routine ApplicationManager::InitializeLanguage(std::function<void()> onDone) {
    const Engine::SystemLanguage system = Engine::SystemInfo::systemLanguage();
    Engine::Log::Info("System Language : " + std::string(Engine::SystemInfo::LanguageName(system)));
    _initializedLanguage = false;
    Engine::Localization& localization = Engine::LocalizeStringEvent::localization();
    const auto operation = localization.InitializationOperation();
    co_await Engine::WaitUntil{[operation] { return operation.isDone(); }};

    std::string wanted = Texts::DEFAULT_LANGUAGE;
    if (Engine::PlayerPrefs::HasKey(Texts::SAVED_LANGUAGE))
        wanted = Engine::PlayerPrefs::GetString(Texts::SAVED_LANGUAGE);
    else if (system == Engine::SystemLanguage::French)
        wanted = Texts::FRENCH_LANGUAGE;
    for (const Engine::LanguageLocale& locale : localization.availableLocales()) {
        if (locale.name != wanted) continue;
        SetLanguage(locale);
        break;
    }
    // Set before the callback, so that what it starts already sees the language as ready.
    _initializedLanguage = true;
    onDone();
}

void ApplicationManager::StartScene() {
    if (BaseSceneSelection* selection = BaseSceneSelection::instance()) selection->Initialize();
    else Engine::Log::Error("No view switcher on the screen to open the start view");
}

void ApplicationManager::ShowDataFolderInUse() {
    const Texts& texts = txt();
    // Also on the console: there may be no window to show it, or it may be out of sight.
    const std::string message = Engine::LocalizeStringEvent::localization().GetString(texts.dataFolderInUse());
    std::fprintf(stderr, "%s\n", message.c_str());
    auto* popups = VyrUI::Popup::Localized::LocalizedVyrPopupManager::Instance();
    if (!popups) {
        // With no popup there would be no button to close the app, so it quits at once.
        world().RequestQuit();
        return;
    }
    using VyrUI::Popup::Localized::LocalizedVyrButtonData;
    // The handler captures the world rather than this manager, since quitting needs nothing else.
    Engine::World* world = &this->world();
    auto quit = [world](const VyrUI::VyrObject&) { world->RequestQuit(); };
    popups->ShowInfoPopup(VyrUI::Popup::VyrPopupBase::Skin::Error, texts.dataFolderInUseTitle(), texts.dataFolderInUse(),
                          {std::make_shared<LocalizedVyrButtonData>(VyrUI::Popup::VyrButtonData::ButtonType::Confirm,
                                                                    texts.okay(), quit, true, true)});
}

void ApplicationManager::Update() { UpdateScreenState(); }

// Tells the listeners only when the orientation flips. A square screen counts as landscape:
// 540x960 gives false, 960x540 and 600x600 give true.
void ApplicationManager::UpdateScreenState() {
    const bool landscape = Engine::Screen::width() >= Engine::Screen::height();
    if (landscape == _isLandscape) return;
    // Stored before the listeners run, so the new state is already in place if one of them asks
    // for it.
    _isLandscape = landscape;
    InvokeLandscapeState(landscape);
}

void ApplicationManager::InvokeLandscapeState(bool landscape) {
    // Because of the copy, a listener removed by an earlier one in the same round is still called
    // this once.
    const auto listeners = _onLandscapeStateChanged;  // a listener may remove itself
    for (const auto& [id, listener] : listeners) listener(landscape);
}

// Returns the id to pass to RemoveLandscapeStateListener, or 0 for an empty callback, which is not
// kept. The listener first hears of the next change, not of the current state.
int ApplicationManager::AddLandscapeStateListener(LandscapeListener callback) {
    if (!callback) return 0;
    const int id = _nextLandscapeListenerId++;
    _onLandscapeStateChanged.emplace_back(id, std::move(callback));
    return id;
}

void ApplicationManager::RemoveLandscapeStateListener(int id) {
    std::erase_if(_onLandscapeStateChanged, [id](const auto& entry) { return entry.first == id; });
}

std::vector<std::string> ApplicationManager::GetKeysOfType(std::string_view type) const {
    return _sOKeysLibrary.GetKeysOfType(type);
}

const std::string& ApplicationManager::GetUITextsTable() const { return _sOGameAssetReferences->uiTexts(); }

PictureAsset ApplicationManager::GetClanSprite(std::string_view clan) const {
    return _sOGameAssetReferences->GetClanSprite(clan);
}

PictureAsset ApplicationManager::GetClanTeethSprite(std::string_view clan) const {
    return _sOGameAssetReferences->GetClanTeethSprite(clan);
}

FontAsset ApplicationManager::GetTheme(FontKey key) const { return _sOGameAssetReferences->GetFont(key); }

// Changes the language for this run only; SaveLanguage is what makes it last.
void ApplicationManager::SetLanguage(const Engine::LanguageLocale& locale) {
    Engine::LocalizeStringEvent::localization().SetSelectedLocale(locale);
}

// Stores the name that InitializeLanguage compares with the available locales at the next start.
// It does not switch the language shown now.
void ApplicationManager::SaveLanguage(const Engine::LanguageLocale& locale) {
    Engine::Log::Info("Saving Language : " + locale.name);
    Engine::PlayerPrefs::SetString(Texts::SAVED_LANGUAGE, locale.name);
}

}  // namespace NoctavisTools
