// The widget gallery: every kind of widget of the UI toolkit on one phone screen, or
// (--page utilities) the utility library's page: boxes picked in a 3D scene.
//   gallery [--page P] [--frames N]                          opens a window (closing after N frames when given)
//   gallery --headless [--page P] --frames N --png out.png   runs N frames without a window and saves the last
// Headless, the utilities page is shown after a scripted click on box B2 with the
// pointer resting on box C3.
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "app/gallery/UtilitiesPage.h"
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
    bool utilities = false;  // --page utilities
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
        } else if (arg == "--page" && i + 1 < argc && (std::string_view(argv[i + 1]) == "utilities" ||
                                                       std::string_view(argv[i + 1]) == "widgets")) {
            options.utilities = std::string_view(argv[++i]) == "utilities";
        } else {
            std::cerr << "usage: gallery [--headless] [--page widgets|utilities] [--frames N] [--png out.png]\n";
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

Engine::Color Backdrop(const Options& options) {
    const float* c = options.utilities ? NoctavisTools::UtilitiesPage::BACKGROUND : Engine::WidgetGallery::BACKGROUND;
    return {c[0], c[1], c[2], 1.f};
}

Engine::Element& BuildPage(Engine::World& world, const Options& options) {
    return options.utilities ? NoctavisTools::UtilitiesPage::Build(world) : Engine::WidgetGallery::Build(world);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return 2;

    Engine::World world;
    if (options.headless) {
        Engine::HeadlessBackend backend(world, 540.f, 960.f);
        Engine::UISystem ui(world);
        ui.SetClearColor(Backdrop(options));
        Engine::Element& page = BuildPage(world, options);
        backend.RunFrames(options.frames > 0 ? options.frames : 3);
        if (options.utilities) {
            backend.Tap(NoctavisTools::UtilitiesPage::ScreenPointOfBox(page, "B2"));
            backend.QueuePointerMove(NoctavisTools::UtilitiesPage::ScreenPointOfBox(page, "C3"));
            backend.RunFrames(2);
        }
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
    ui.SetClearColor(Backdrop(options));
    Engine::Element& gallery = BuildPage(world, options);
    if (options.frames > 0) gallery.AddComponent<FrameCounter>().remaining = options.frames;
    window.Run(world);
    return 0;
}
