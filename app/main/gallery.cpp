// The widget gallery: every kind of widget of the UI toolkit on one phone screen.
//   gallery                                   opens a window
//   gallery --headless --frames N --png out.png   runs N frames without a window and saves the last
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/WindowBackend.h"
#include "engine/core/World.h"
#include "engine/draw/Canvas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetGallery.h"

namespace {

struct Options {
    bool headless = false;
    int frames = 3;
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
        backend.RunFrames(options.frames);
        if (!options.png.empty()) {
            backend.CaptureFrame();
            if (!Engine::WritePng(backend.frame(), options.png)) return 1;
        }
        return 0;
    }

    Engine::WindowBackend window;
    Engine::WindowOptions windowOptions;
    windowOptions.title = "NoctavisTools widget gallery";
    if (!window.Open(windowOptions)) return 1;
    Engine::UISystem ui(world);
    ui.SetClearColor(Backdrop());
    Engine::WidgetGallery::Build(world);
    window.Run(world);
    return 0;
}
