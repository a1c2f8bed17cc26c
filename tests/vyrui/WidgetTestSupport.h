#pragma once
// A headless screen for widget tests: a world with the UI toolkit, a full-screen root,
// a localisation service over the test string tables and a log capture.

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Element.h"
#include "engine/core/World.h"
#include "engine/draw/Canvas.h"
#include "engine/services/Localization.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

namespace Engine {
inline void PrintTo(const Color& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }
}  // namespace Engine

namespace VyrUITest {

inline Engine::LocalizedText Text(const char* key) { return {"Widgets", key}; }

class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() {
        Engine::LocalizeStringEvent::SetLocalization(&localization);
        screen.Stretch();
        screen.AddComponent<Engine::Image>().SetColor({0.05f, 0.04f, 0.05f, 1.f});
    }
    ~WidgetTest() override { Engine::LocalizeStringEvent::SetLocalization(nullptr); }

    // A field from its template, at (20, 40), after its first frame.
    template <class T>
    T& MakeField(Engine::Element& (*build)(Engine::Element&, std::string)) {
        Engine::Element& root = build(screen, "Field");
        PlaceAt(root, 20.f, 40.f);
        T* field = root.GetComponent<T>();
        backend.RunFrame();
        return *field;
    }
    // Places a field's root at the top-left point (x, y) of the screen.
    static void PlaceAt(Engine::Element& field, float x, float y) {
        field.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        field.SetPivot({0.f, 0.f});
        field.SetAnchoredPosition({x, y});
    }
    // The screen centre of an element.
    static Engine::Vector2 CentreOf(const Engine::Element& element) { return element.screenRect().center(); }
    void Tap(const Engine::Element& element) { backend.Tap(CentreOf(element)); }
    void SelectLanguage(const char* code) { localization.SetSelectedLocale(*localization.FindLocale(code)); }

    // Writes the current screen to the test output folder (for a look by eye), returns its path.
    std::filesystem::path SaveScreen(const std::string& name) {
        backend.CaptureFrame();
        auto folder = std::filesystem::temp_directory_path() / "noctavis_vyrui_shots";
        std::filesystem::create_directories(folder);
        auto path = folder / (name + ".png");
        Engine::WritePng(backend.frame(), path);
        return path;
    }

    Engine::LogCapture log;
    Engine::Localization localization{std::filesystem::path(NOCTAVIS_TEST_DATA) / "strings"};
    Engine::World world;
    Engine::UISystem ui{world};
    Engine::HeadlessBackend backend{world, 540.f, 960.f};
    Engine::Element& screen = world.CreateRoot("Screen");
};

}  // namespace VyrUITest
