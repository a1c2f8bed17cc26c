#pragma once
// A headless screen for widget tests: a world with the UI toolkit, a full-screen root,
// a localisation service over the test string tables and a log capture.

#include <cstdlib>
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
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

namespace Engine {
inline void PrintTo(const Color& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }
}  // namespace Engine

namespace VyrUITest {

inline Engine::LocalizedText Text(const char* key) { return {"Widgets", key}; }

// Names a user could type that read as markup if they were taken as rich text.
inline const char* const MARKUP_LIKE_NAMES[] = {"<b>Anna</b>", "Ann <color=#ff0000>", "<i>Élise</i> & <size=40>Co"};

// Whether `label` shows `text` character for character, with no part of it taken as a tag.
inline ::testing::AssertionResult ShowsLiterally(const Engine::Label* label, const std::string& text) {
    if (!label) return ::testing::AssertionFailure() << "no label";
    if (label->text() != text) return ::testing::AssertionFailure() << "shows \"" << label->text() << "\"";
    if (label->isRichText()) return ::testing::AssertionFailure() << "\"" << text << "\" is read as rich text";
    int characters = 0;
    for (unsigned char c : text) characters += (c & 0xC0u) != 0x80u;
    if (label->layout().charCount() != characters)
        return ::testing::AssertionFailure() << "lays out " << label->layout().charCount() << " of " << characters
                                             << " characters of \"" << text << "\"";
    return ::testing::AssertionSuccess();
}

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

    // Captures the current screen into backend.frame(); also writes it as <name>.png
    // into $NOCTAVIS_TEST_SHOTS, when set, for a look by eye.
    void SaveScreen(const std::string& name) {
        backend.CaptureFrame();
        const char* folder = std::getenv("NOCTAVIS_TEST_SHOTS");
        if (!folder || !*folder) return;
        std::filesystem::create_directories(folder);
        Engine::WritePng(backend.frame(), std::filesystem::path(folder) / (name + ".png"));
    }

    Engine::LogCapture log;
    Engine::Localization localization{std::filesystem::path(NOCTAVIS_TEST_DATA) / "strings"};
    Engine::World world;
    Engine::UISystem ui{world};
    Engine::HeadlessBackend backend{world, 540.f, 960.f};
    Engine::Element& screen = world.CreateRoot("Screen");
};

}  // namespace VyrUITest
