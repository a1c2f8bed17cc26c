#pragma once
// The whole app on the headless backend over fresh data and preference folders, a fresh
// localisation service and a chosen device language; input goes through the real
// event system.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/main/views/NoctavisViews.h"
#include "app/shell/ApplicationManager.h"
#include "app/shell/ApplicationScreen.h"
#include "app/shell/BaseSceneSelection.h"
#include "app/shell/NoctavisVyrSidePanel.h"
#include "app/themes/ApplicationThemeData.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/services/AssetPath.h"
#include "engine/services/Localization.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Storage.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/services/TempFolder.h"

namespace NoctavisTools::Testing {

// Sets LC_ALL for one test and puts the old value back.
class DeviceLanguage {
public:
    explicit DeviceLanguage(const char* locale) {
        if (const char* old = std::getenv("LC_ALL")) _old = old;
        ::setenv("LC_ALL", locale, 1);
    }
    ~DeviceLanguage() {
        if (_old) ::setenv("LC_ALL", _old->c_str(), 1);
        else ::unsetenv("LC_ALL");
    }
    DeviceLanguage(const DeviceLanguage&) = delete;
    DeviceLanguage& operator=(const DeviceLanguage&) = delete;

private:
    std::optional<std::string> _old;
};

// A pointer the test relies on; stops the program when it is missing.
template <class T>
T& Must(T* pointer) {
    if (!pointer) {
        ADD_FAILURE() << "missing object";
        std::abort();
    }
    return *pointer;
}

class AppFixture : public ::testing::Test {
protected:
    explicit AppFixture(const char* deviceLocale = "en_GB.UTF-8",
                        const std::filesystem::path& strings = Engine::AssetPath::Of("strings"))
        : _device(deviceLocale), _localization(strings) {
        Engine::Storage::SetPersistentDataPath(_data.path());
        Engine::PlayerPrefs::SetFolder(_config.path());
        Engine::LocalizeStringEvent::SetLocalization(&_localization);
    }
    ~AppFixture() override {
        // The app goes first: its binders and listeners still point at the services.
        Close();
        Engine::LocalizeStringEvent::SetLocalization(nullptr);
        Engine::PlayerPrefs::SetFolder({});
        Engine::Storage::SetPersistentDataPath({});
    }

    // Builds the app with its views (unless the options bring their own); the start view
    // opens a few frames later.
    void Build(ApplicationScreenOptions options = {}) {
        options.sidePanelAnimationTime = SLIDE;
        if (options.views.empty()) options.views = NoctavisViewPrefabs();
        if (options.appParts.empty()) options.appParts = NoctavisAppParts();
        Close();
        _world = std::make_unique<Engine::World>();
        _backend = std::make_unique<Engine::HeadlessBackend>(*_world, _screenSize.x, _screenSize.y, _screenScale);
        _ui = std::make_unique<Engine::UISystem>(*_world);
        BuildApplicationScreen(*_world, options);
    }
    // Builds the app and runs until the start view is shown.
    void Start(ApplicationScreenOptions options = {}) {
        Build(options);
        ASSERT_TRUE(backend().RunUntil([this] { return selection().activeView() != nullptr; }, 20));
        backend().RunFrames(2);
    }

    // The options of an app that starts on `view`.
    static ApplicationScreenOptions StartingOn(BaseView::NoctavisView view) {
        ApplicationScreenOptions options;
        options.startView = view;
        return options;
    }

    // Ends the running app, as quitting would.
    void Close() {
        _ui.reset();
        _backend.reset();
        _world.reset();
    }

    Engine::HeadlessBackend& backend() { return *_backend; }
    ApplicationManager& manager() { return Must(ApplicationManager::Instance()); }
    BaseSceneSelection& selection() { return Must(BaseSceneSelection::instance()); }
    BaseView& activeView() { return Must(selection().activeView()); }
    const ThemeData& activeTheme() { return Must(Must(manager().applicationTheme()).themeData()); }
    NoctavisVyrSidePanel& sidePanel() { return Must(Engine::FindObjectOfType<NoctavisVyrSidePanel>(true)); }
    Engine::Localization& localization() { return _localization; }

    Engine::Element& Find(const std::string& path) {
        Engine::Element* root = _world->GetRoot(0);
        Engine::Element* found = root ? root->Find(path) : nullptr;
        if (!found) ADD_FAILURE() << "no element " << path;
        return found ? *found : *root;
    }
    std::string LabelText(Engine::Element& e) {
        auto* label = e.GetComponentInChildren<Engine::Label>(true);
        return label ? label->text() : "<no label>";
    }
    std::string Wording(const Engine::LocalizedText& text) { return _localization.GetString(text); }

    void TapOn(const Engine::Element& e) { backend().Tap(e.screenRect().center()); }
    void OpenPanel() {
        TapOn(Find("Screen/TopBarSlot/TopBar/Menu"));
        backend().RunSeconds(SLIDE + 0.05);
    }
    // Taps the panel's button of a view and lets the slide end.
    void TapSceneButton(BaseView::NoctavisView view) {
        for (const auto& handle : sidePanel().sceneButtons())
            if (NoctavisSceneButton* button = handle.get(); button && button->view() == view) TapOn(button->element());
        backend().RunSeconds(SLIDE + 0.05);
    }
    const Engine::LanguageLocale& Locale(const char* name) { return *_localization.FindLocale(name); }

    static constexpr float SLIDE = 0.2f;
    Engine::LogCapture _log;
    Engine::Vector2 _screenSize{540.f, 960.f};  // of the next Build
    float _screenScale = 1.f;                   // pixels per logical unit, of the next Build

private:
    DeviceLanguage _device;
    TempFolder _data;
    TempFolder _config;
    Engine::Localization _localization;
    std::unique_ptr<Engine::World> _world;
    std::unique_ptr<Engine::HeadlessBackend> _backend;
    std::unique_ptr<Engine::UISystem> _ui;
};

}  // namespace NoctavisTools::Testing
