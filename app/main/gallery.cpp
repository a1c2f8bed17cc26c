// The widget gallery: every kind of widget of the UI toolkit on one phone screen.
//   gallery [--frames N]                          opens a window (closing after N frames when given)
//   gallery --headless --frames N --png out.png   runs N frames without a window and saves the last
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/WindowBackend.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/draw/Canvas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetGallery.h"

namespace {

struct Options {
    bool headless = false;
    int frames = 0;  // 0: headless 3, window until closed
    std::string png;
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            options.frames = std::atoi(argv[++i]);
            if (options.frames < 1) options.frames = 1;
        } else if (arg == "--png" && i + 1 < argc) {
            options.png = argv[++i];
        } else {
            std::cerr << "usage: gallery [--headless] [--frames N] [--png out.png]\n";
            return false;
        }
    }
    return true;
}

// Keeps frames coming until the asked number ran (an idle window would wait for input).
class FrameCounter : public Engine::Component {
public:
    int remaining = 0;

protected:
    void Update() override {
        if (--remaining > 0) world().RequestFrame();
    }
};

Engine::Color Backdrop() {
    const float* c = Engine::WidgetGallery::BACKGROUND;
    return {c[0], c[1], c[2], 1.f};
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return 2;

    Engine::World world;
    if (options.headless) {
        Engine::HeadlessBackend backend(world, 540.f, 960.f);
        Engine::UISystem ui(world);
        ui.SetClearColor(Backdrop());
        Engine::WidgetGallery::Build(world);
        backend.RunFrames(options.frames > 0 ? options.frames : 3);
        if (!options.png.empty()) {
            backend.CaptureFrame();
            if (!Engine::WritePng(backend.frame(), options.png)) return 1;
        }
        return 0;
    }

    Engine::WindowBackend window;
    Engine::WindowOptions windowOptions;
    windowOptions.title = "NoctavisTools widget gallery";
    windowOptions.maxFrames = options.frames;
    if (!window.Open(windowOptions)) return 1;
    Engine::UISystem ui(world);
    ui.SetClearColor(Backdrop());
    Engine::Element& gallery = Engine::WidgetGallery::Build(world);
    if (options.frames > 0) gallery.AddComponent<FrameCounter>().remaining = options.frames;
    window.Run(world);
    return 0;
}
