#pragma once
// A headless world with the UI toolkit installed, and small builders for test trees.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Element.h"
#include "engine/core/World.h"
#include "engine/draw/Canvas.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"

namespace Engine::Testing {

class UITest : public ::testing::Test {
protected:
    UITest() : backend(world, 200.f, 200.f), ui(world) { ui.SetClearColor(Color::Black()); }

    // A root filling the screen.
    Element& Root() {
        if (!_root) {
            _root = &world.CreateRoot("Screen");
            _root->Stretch();
        }
        return *_root;
    }

    // A child placed by its top-left corner and size inside its parent.
    static Element& Box(Element& parent, const std::string& name, Rect rect) {
        Element& e = parent.AddChild(name);
        e.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        e.SetPivot({0.f, 0.f});
        e.SetAnchoredPosition({rect.x, rect.y});
        e.SetSizeDelta({rect.width, rect.height});
        return e;
    }

    static Image& Fill(Element& element, Color color) {
        auto& image = element.AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    // Tap with the frames around it, as a finger would.
    void Tap(Vector2 at) { backend.Tap(at); }

    // The colour painted at a logical point after a sure repaint.
    Color PixelAt(Vector2 at) {
        backend.CaptureFrame();
        Canvas canvas(backend.frame());
        return canvas.ColorAt(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    World world;
    HeadlessBackend backend;
    UISystem ui;

private:
    Element* _root = nullptr;
};

// Colours compared to a 1/255 step.
inline ::testing::AssertionResult NearColor(const Color& actual, const Color& expected, float tolerance = 2.f / 255.f) {
    auto off = [&](float a, float b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) || off(actual.a, expected.a))
        return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                             << actual.a << ") is not (" << expected.r << ", " << expected.g << ", "
                                             << expected.b << ", " << expected.a << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace Engine::Testing
