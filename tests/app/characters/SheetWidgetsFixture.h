#pragma once
// The sheet widgets in a column on the headless backend, with the app's root service
// object (catalogue, store, theme holder) over a fresh data folder and the app's string
// tables.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/characters/SheetWidgetTemplates.h"
#include "app/shell/ApplicationManager.h"
#include "app/themes/ApplicationThemeData.h"
#include "app/themes/ThemedParts.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/draw/Canvas.h"
#include "engine/services/AssetPath.h"
#include "engine/services/Localization.h"
#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/services/TempFolder.h"

namespace NoctavisTools::Testing {

template <class T>
T& Must(T* object) {
    if (!object) throw std::logic_error("missing object in the sheet widgets");
    return *object;
}
template <class T>
T& Must(const Engine::Handle<T>& handle) {
    return Must(handle.get());
}

class SheetWidgetsFixture : public ::testing::Test {
protected:
    SheetWidgetsFixture() {
        Engine::Storage::SetPersistentDataPath(_folder.path());
        Engine::LocalizeStringEvent::SetLocalization(&localization);
        // The theme holder, so that a theme set in the store repaints the widgets.
        _app._applicationThemeData = &world.CreateRoot("Themes").AddComponent<ApplicationThemeData>();
        _app.InitializeData();
        screen = &world.CreateRoot("Screen");
        screen->Stretch();
        // The views' ground: the theme's secondary colour.
        Engine::Instantiate(*screen, "Background", [](Engine::Element& ground) {
            ground.Stretch();
            ThemedImage(ground, ThemeData::ThemeDataColor::secondaryColor).SetRaycastTarget(false);
        });
        column = &screen->AddChild("Column");
        column->Stretch();
        auto& layout = column->AddComponent<Engine::VerticalLayoutGroup>();
        layout.SetPadding({PADDING, PADDING, PADDING, PADDING});
        layout.SetSpacing(10.f);
        layout.SetChildControlSize(true, true);
        layout.SetChildForceExpand(true, false);
    }
    ~SheetWidgetsFixture() override { Engine::LocalizeStringEvent::SetLocalization(nullptr); }

    // Makes a widget in the column and returns its component.
    template <class T>
    T& Make(Engine::Element& (*build)(Engine::Element&)) {
        T& made = Must(build(*column).template GetComponent<T>());
        backend.RunFrame();
        return made;
    }

    Engine::Vector2 Centre(const Engine::Element& e) const { return e.screenRect().center(); }
    void Tap(const Engine::Element& e) { backend.Tap(Centre(e)); }
    void Tap(const Engine::Component& c) { Tap(c.element()); }
    // Focuses a field with a tap, selects all it holds and types `text` over it (an
    // empty text deletes it).
    void Type(const Engine::Element& field, const std::string& text) {
        Tap(field);
        backend.PressKey(Engine::KeyCode::A, Engine::MODIFIER_CTRL);
        if (text.empty()) backend.PressKey(Engine::KeyCode::Backspace);
        else backend.TypeText(text);
        backend.RunFrame();
    }
    static Engine::Color ThemeColor(ThemeData::ThemeDataColor slot) { return ApplicationManager::GetThemeColor(slot); }
    Engine::Color PixelAt(Engine::Vector2 at) {
        backend.CaptureFrame();
        return Engine::Canvas(backend.frame()).ColorAt(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    static constexpr float PADDING = 16.f;

private:
    TempFolder _folder;  // made before the store and removed after it
    ApplicationManager _app;

protected:
    Engine::Localization localization{Engine::AssetPath::Of("strings")};
    Engine::LogCapture log;
    Engine::World world;
    Engine::HeadlessBackend backend{world, 540.f, 960.f};
    Engine::UISystem ui{world};
    Engine::Element* screen = nullptr;
    Engine::Element* column = nullptr;
};

}  // namespace NoctavisTools::Testing
