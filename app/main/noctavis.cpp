// NoctavisTools: the app in its window, or headless for captures, or (--roll) a
// command-line roller that reads a V5 pool with the app's rules.

#include "app/dice/DiceCommandLine.h"
#include "app/main/views/NoctavisViews.h"
#include "app/shell/ApplicationManager.h"
#include "app/shell/ApplicationScreen.h"
#include "app/shell/HeadlessScript.h"
#include "app/shell/SheetCommandLine.h"
#include "engine/backend/Application.h"
#include "engine/backend/DisplayScale.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/WindowBackend.h"
#include "engine/core/World.h"
#include "engine/draw/Canvas.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "engine/ui/UISystem.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace NoctavisTools;

namespace {

// A whole number from 0 to max, or -1.
int32_t ParseCount(std::string_view text, int32_t max) {
    // from_chars skips no spaces and takes no plus sign, and fails on empty text or a number too
    // big for 32 bits. Requiring it to stop at the end of the text turns away a tail, so "120"
    // gives 120 while "120px" stops at the p and gives -1.
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 || value > max) return -1;
    return value;
}

// The sizes, limits and defaults in this text are copied by hand from AppOptions and the parsing
// below, so a change there has to be made here too.
constexpr const char* APP_USAGE =
    "Usage: noctavis [options]\n"
    "  --data-dir DIR   keep characters, themes and settings in DIR\n"
    "  --size WxH       window or screen size in logical units (default: the window's size when\n"
    "                   it was last closed, else 540x960; a size given here wins)\n"
    "  --scale N        device pixels per logical unit, 1 to 4 (default $NOCTAVIS_SCALE, else for\n"
    "                   a window $GDK_SCALE, else the display's)\n"
    "  --theme NAME     show a stored theme for this run (e.g. BlueAndYellow), the settings unchanged\n"
    "  --headless       run without a window; with:\n"
    "    --frames N       frames to run before the script (default 120, 1/60 s each)\n"
    "    --script FILE    steps to replay: tap X Y, key CODE, text WORDS, wait N, png FILE\n"
    "    --png OUT        write the last frame as PNG\n"
    "  --popup          show a sample popup once started, to look at the popup style\n"
    "  --time-first-frame  in a window: print when the first frame is shown, then close\n"
    "  --roll ...       the command-line roller (noctavis --roll --help)\n"
    "  --import FILE... add character sheets from files (this app's, the web creator's, the tabletop's)\n"
    "  --export NAME --format noctavis|progeny|foundry --out FILE\n"
    "                   write a stored character sheet to a file\n"
    "  --version        print the version\n"
    "  --help           show this text\n"
    "One copy runs per data folder: another one started on it says so and exits with 3.\n";

// What the command line asked for, starting from the values used when an option is absent. An
// empty string stands for an option that was not given.
struct AppOptions {
    std::string dataDir;
    int width = 540;
    int height = 960;
    // Set even when the size asked for equals the default, so that the window can tell "--size
    // 540x960" from no option at all.
    bool sizeGiven = false;
    float scale = 0.f;  // 0: not given
    std::string theme;
    bool headless = false;
    bool popup = false;
    bool timeFirstFrame = false;
    int frames = 120;
    std::string script;
    std::string png;
};

// Splits at the first x and writes the results only when both halves pass, so a refused text
// leaves width and height untouched. "800x600" gives 800 and 600; in "800x600x2" the second half
// is "600x2", which ParseCount refuses. Its -1 falls under the lower bound of 100, so failures
// need no check of their own.
bool ParseSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    const auto w = ParseCount(text.substr(0, x), 10000);
    const auto h = ParseCount(text.substr(x + 1), 10000);
    if (w < 100 || h < 100) return false;
    width = w;
    height = h;
    return true;
}

// Reads the arguments from left to right; a repeated option overwrites its earlier value. An empty
// result means the program should end now with exitCode: 0 after --help or --version, 2 after a
// mistake. The first of these reached decides, so a mistake placed before --help is still
// reported.
std::optional<AppOptions> ParseAppOptions(int argc, char** argv, int& exitCode) {
    AppOptions options;
    exitCode = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(APP_USAGE, stdout);
            return std::nullopt;
        }
        if (arg == "--version") {
            std::cout << Engine::Application::productName() << ' ' << Engine::Application::version() << '\n';
            return std::nullopt;
        }
        // Plain switches end here with continue, so they never touch exitCode or consume the next
        // argument.
        if (arg == "--headless" || arg == "--popup" || arg == "--time-first-frame") {
            (arg == "--headless" ? options.headless : arg == "--popup" ? options.popup : options.timeFirstFrame) = true;
            continue;
        }
        const bool takesValue =
            arg == "--data-dir" || arg == "--size" || arg == "--scale" || arg == "--theme" || arg == "--frames" ||
            arg == "--script" || arg == "--png";
        // Set ahead of the checks so that each failing return below carries it; the end of the
        // loop body puts it back to 0 once the value is accepted. Without that reset, a later
        // --help would exit with 2.
        exitCode = 2;
        if (!takesValue) {
            std::fprintf(stderr, "noctavis: unknown option '%s'\n%s", argv[i], APP_USAGE);
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "noctavis: %s needs a value\n", argv[i]);
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like: "--png --headless" names a file
        // "--headless" and leaves the app in a window.
        const std::string value = argv[++i];
        if (arg == "--size" && !ParseSize(value, options.width, options.height)) {
            std::fprintf(stderr, "noctavis: --size needs WxH, each from 100 to 10000, got '%s'\n", value.c_str());
            return std::nullopt;
        }
        if (arg == "--size") options.sizeGiven = true;
        if (arg == "--scale") {
            const auto scale = Engine::DisplayScale::Parse(value);
            if (!scale) {
                std::fprintf(stderr, "noctavis: --scale needs a number from 1 to 4, got '%s'\n", value.c_str());
                return std::nullopt;
            }
            options.scale = *scale;
        }
        if (arg == "--frames") {
            // A refused value comes back as -1 and overwrites the default, which does no harm
            // because the options are dropped on the next return. 0 is allowed and goes straight
            // to the script or the capture.
            options.frames = ParseCount(value, 1000000);
            if (options.frames < 0) {
                std::fprintf(stderr, "noctavis: --frames needs a whole number from 0 to 1000000, got '%s'\n",
                             value.c_str());
                return std::nullopt;
            }
        }
        if (arg == "--data-dir") options.dataDir = value;
        if (arg == "--theme") options.theme = value;
        if (arg == "--script") options.script = value;
        if (arg == "--png") options.png = value;
        exitCode = 0;
    }
    // Checked after the loop so that --script may stand before --headless. Only the flag counts
    // here, not Engine::HeadlessRequested(), which main asks later.
    if (!options.headless && (!options.script.empty() || !options.png.empty())) {
        std::fprintf(stderr, "noctavis: --script and --png need --headless\n");
        exitCode = 2;
        return std::nullopt;
    }
    return options;
}

// Shows a stored theme without writing the settings.
void ShowTheme(const std::string& name) {
    // Needs the screen built first, since the manager is found through its instance. The store is
    // absent when another copy holds the data folder, because the manager's Initialize returns
    // before creating it; the theme is then left alone.
    ApplicationManager* manager = ApplicationManager::Instance();
    if (!manager || !manager->gameDataManager) return;
    const auto theme = manager->gameDataManager->GetThemeData(name);
    if (!theme) {
        // An unknown name is logged and the run goes on with the theme already active; the exit
        // code is not affected.
        Engine::Log::Error("No theme named '" + name + "'");
        return;
    }
    manager->gameDataManager->SetApplicationTheme(*theme, false);
}

// Shows a warning popup with two answers that change nothing, once the language is ready.
class SamplePopup : public Engine::Component {
protected:
    // Tries again on each update until the manager, its language and the popup manager are all
    // there, then shows the popup and removes itself.
    void Update() override {
        const ApplicationManager* manager = ApplicationManager::Instance();
        auto* popups = VyrUI::Popup::Localized::LocalizedVyrPopupManager::Instance();
        if (!manager || !manager->initializedLanguage() || !popups) return;
        using VyrUI::Popup::Localized::LocalizedVyrButtonData;
        using Type = VyrUI::Popup::VyrButtonData::ButtonType;
        const auto& txt = ApplicationManager::txt();
        auto nothing = [](const VyrUI::VyrObject&) {};
        popups->ShowInfoPopup(VyrUI::Popup::VyrPopupBase::Skin::Warning, txt.removeTheme(), txt.removeThemeWarning(),
                              {std::make_shared<LocalizedVyrButtonData>(Type::Cancel, txt.cancel(), nothing, false, true),
                               std::make_shared<LocalizedVyrButtonData>(Type::Confirm, txt.okay(), nothing, true, false)});
        // Without this the next update would open another popup. Only this component goes; the app
        // element it sits on stays.
        Engine::Destroy(*this);
    }
};

// A copy that found its data folder held by another running one did nothing: its exit
// code says so.
constexpr int DATA_FOLDER_IN_USE_EXIT = 3;

// Has to be called while the world still lives, because it asks the manager, which clears its
// instance when destroyed. A held folder outranks the given code: ExitCode(1) gives 3 in that
// case.
int ExitCode(int code) {
    const ApplicationManager* manager = ApplicationManager::Instance();
    return manager && manager->dataFolderInUse() ? DATA_FOLDER_IN_USE_EXIT : code;
}

// Shared by the window and the headless run. The theme comes after the screen because ShowTheme
// looks up the manager that belongs to the built app.
void BuildApp(Engine::World& world, const AppOptions& options) {
    ApplicationScreenOptions screen = NoctavisScreenOptions();
    Engine::Element& app = BuildApplicationScreen(world, screen);
    if (!options.theme.empty()) ShowTheme(options.theme);
    if (options.popup) app.AddComponent<SamplePopup>();
}

// Runs the frames, then the script, then the capture, so the PNG shows the state after the last
// step. Returns 2 for a script that cannot be read or parsed, and 1 when a step or the PNG fails,
// unless ExitCode replaces that with 3.
int RunHeadless(const AppOptions& options) {
    // The script is parsed before the world exists, so a bad one ends the run without starting the
    // app or locking the data folder.
    std::optional<HeadlessScript> script;
    if (!options.script.empty()) {
        // Binary mode hands the parser the bytes as stored, with no line-ending translation.
        std::ifstream file(options.script, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "noctavis: cannot read the script '%s'\n", options.script.c_str());
            return 2;
        }
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        script = HeadlessScript::Parse(text.str(), error);
        if (!script) {
            std::fprintf(stderr, "noctavis: %s: %s\n", options.script.c_str(), error.c_str());
            return 2;
        }
    }
    Engine::World world;
    // With no scale to be had from the option or its fallback, one logical unit is one pixel.
    Engine::HeadlessBackend backend(world, static_cast<float>(options.width), static_cast<float>(options.height),
                                   Engine::DisplayScale::Asked(options.scale, false).value_or(1.f));
    Engine::UISystem ui(world);
    BuildApp(world, options);
    backend.RunFrames(options.frames);
    // No script counts as success. Otherwise the script runs inside this expression, so its result
    // and its effects both come from here.
    bool written = !script || script->Run(backend);
    if (!options.png.empty()) {
        backend.CaptureFrame();
        // WritePng stands on the left of && so that the picture is still written after a failed
        // script, where it helps to see what went wrong. Swapped, the short circuit would skip it.
        written = Engine::WritePng(backend.frame(), options.png) && written;
    }
    return ExitCode(written ? 0 : 1);
}

// The world is declared first so that it is destroyed last, after the window and the UI system
// that was given a reference to it. Opening is only started before the app is built; whether it
// worked is known from Run.
int RunWindow(const AppOptions& options) {
    Engine::World world;
    Engine::UISystem ui(world);
    Engine::WindowBackend window;
    Engine::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.sizeGiven = options.sizeGiven;
    windowOptions.rememberGeometry = true;
    windowOptions.scale = options.scale;
    windowOptions.timeFirstFrame = options.timeFirstFrame;
    // The first screen is built and painted while the window opens.
    window.StartOpening(windowOptions);
    BuildApp(world, options);
    // A failed opening returns 1 directly, without ExitCode, so it is not turned into 3 even when
    // the data folder is held.
    if (!window.Run(world)) {
        std::fprintf(stderr, "noctavis: no window could be opened; try --headless\n");
        return 1;
    }
    return ExitCode(0);
}

}  // namespace

// The roller and the sheet commands are recognised first, because ParseAppOptions would refuse
// their options as unknown. They get the whole argument list and return before any world is
// created.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (DiceCommandLine::IsRollCommand(args)) return DiceCommandLine::Run(args, std::cout, std::cerr);
    if (SheetCommandLine::IsSheetCommand(args)) return SheetCommandLine::Run(args, std::cout, std::cerr);
    int exitCode = 0;
    const auto options = ParseAppOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    // Must come before the app is built: the manager's Initialize locks and reads whatever folder
    // is set by then.
    if (!options->dataDir.empty()) Engine::Storage::SetPersistentDataPath(options->dataDir);
    // Headless mode can also be requested from outside the options; the run then uses the same
    // defaults, such as 120 frames.
    if (options->headless || Engine::HeadlessRequested()) return RunHeadless(*options);
    return RunWindow(*options);
}
