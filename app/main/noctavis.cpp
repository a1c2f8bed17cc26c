// NoctavisTools: the app in its window, or headless for captures, or (--roll) a
// command-line roller that reads a V5 pool with the app's rules.

#include "app/dice/DiceExtensions.h"
#include "app/dice/RollData.h"
#include "app/dice/Simple2DV5HungerDice.h"
#include "app/dice/Simple2DV5NormalDice.h"
#include "app/dice/V5ResultAnalyser.h"
#include "app/main/views/NoctavisViews.h"
#include "app/shell/ApplicationManager.h"
#include "app/shell/ApplicationScreen.h"
#include "app/shell/HeadlessScript.h"
#include "app/shell/SheetCommandLine.h"
#include "engine/backend/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/WindowBackend.h"
#include "engine/core/World.h"
#include "engine/draw/Canvas.h"
#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "engine/ui/UISystem.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace NoctavisTools;

namespace {

constexpr int32_t MAX_POOL = 50;
constexpr const char* USAGE =
    "Usage: noctavis --roll [--pool N] [--hunger H] [--reroll]\n"
    "  --pool N     dice in the pool, hunger dice included (0 to 50, default 5)\n"
    "  --hunger H   how many of them are hunger dice (0 to 50, default 1;\n"
    "               more than the pool makes every die a hunger die)\n"
    "  --reroll     apply the first willpower reroll offered and read the pool again\n"
    "  --help       show this text\n";

struct Options {
    int32_t pool = 5;
    int32_t hunger = 1;
    bool reroll = false;
};

// A whole number from 0 to max, or -1.
int32_t ParseCount(std::string_view text, int32_t max) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 || value > max) return -1;
    return value;
}

// Gives the options, or nothing after printing why (or the help) to the right stream.
std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode) {
    Options options;
    exitCode = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return std::nullopt;
        }
        if (arg == "--roll") continue;
        if (arg == "--reroll") {
            options.reroll = true;
            continue;
        }
        if (arg != "--pool" && arg != "--hunger") {
            std::fprintf(stderr, "noctavis: unknown option '%s'\n%s", argv[i], USAGE);
            exitCode = 2;
            return std::nullopt;
        }
        const int32_t value = i + 1 < argc ? ParseCount(argv[i + 1], MAX_POOL) : -1;
        if (value < 0) {
            std::fprintf(stderr, "noctavis: %s needs a whole number from 0 to %d, got %s%s%s\n", argv[i], MAX_POOL,
                         i + 1 < argc ? "'" : "nothing", i + 1 < argc ? argv[i + 1] : "", i + 1 < argc ? "'" : "");
            exitCode = 2;
            return std::nullopt;
        }
        (arg == "--pool" ? options.pool : options.hunger) = value;
        ++i;
    }
    return options;
}

const char* ClassName(DiceV5Results result) {
    switch (result) {
        case DiceV5Results::Failure: return "failure";
        case DiceV5Results::FailureBestial: return "bestial failure";
        case DiceV5Results::Sucess: return "success";
        case DiceV5Results::SucessMessy: return "messy 10";
        case DiceV5Results::SucessCritical: return "critical 10";
        case DiceV5Results::Unknown: break;
    }
    return "not rolled";
}

const char* StrategyName(V5WillPowerStrategy strategy) {
    switch (strategy) {
        case V5WillPowerStrategy::MaximiseSucess: return "MaximiseSucess (reroll failures)";
        case V5WillPowerStrategy::SeekCritical: return "SeekCritical (reroll non-10s for a critical pair)";
        case V5WillPowerStrategy::AvoidMessy: return "AvoidMessy (reroll normal 10s)";
    }
    return "unknown strategy";
}

int DiceNumber(const std::vector<IDice*>& pool, const IDice* dice) {
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (pool[i] == dice) return static_cast<int>(i) + 1;
    return 0;
}

V5DiceResultData Read(const std::vector<IDice*>& pool, const std::vector<int32_t>& values) {
    const auto reading = V5ResultAnalyser().CheckResult(pool, values);
    return dynamic_cast<const V5DiceResultData&>(*reading);
}

void Print(const std::vector<IDice*>& pool, const std::vector<int32_t>& values, const V5DiceResultData& reading) {
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const auto& dice = dynamic_cast<const Simple2DV5Dice&>(*pool[i]);
        const bool hunger = dice.v5DiceType() == Simple2DV5Dice::V5DiceType::Hunger;
        std::printf("  die %2zu  %-6s  %2d  %s\n", i + 1, hunger ? "hunger" : "normal", values[i] + 1,
                    ClassName(dice.GetDiceV5Results(values[i])));
    }
    std::printf("Successes: %d   messy criticals: %d   bestial failures: %d   criticals: %d\n",
                reading.nbTotalSucess, reading.nbMessyCrit, reading.nbBestial, reading.nbCrit);
    if (reading.v5WillPowerAvalablesStrategies.empty()) std::printf("No willpower reroll worth offering.\n");
    for (const auto& strategy : reading.v5WillPowerAvalablesStrategies) {
        std::printf("  %s: dice", StrategyName(strategy.v5WillPowerStrategy));
        for (const auto* dice : strategy.dicesToRool) std::printf(" %d", DiceNumber(pool, dice));
        std::printf("\n");
    }
}

}  // namespace

int RollerMain(int argc, char** argv) {
    int exitCode = 0;
    const auto options = ParseOptions(argc, argv, exitCode);
    if (!options) return exitCode;

    // The pool as the roll screen lays it out: hunger dice first (at most the pool), then normal dice.
    const RollData request(options->pool, options->hunger);
    const int32_t hunger = std::min(request.nbHunger(), request.nbDice());
    std::vector<std::unique_ptr<Simple2DV5Dice>> owned;
    for (int32_t i = 0; i < request.nbDice(); ++i) {
        if (i < hunger) owned.push_back(std::make_unique<Simple2DV5HungerDice>());
        else owned.push_back(std::make_unique<Simple2DV5NormalDice>());
    }
    std::vector<IDice*> pool;
    for (const auto& dice : owned) pool.push_back(dice.get());

    auto values = DiceExtensions::RollDices(pool);
    auto reading = Read(pool, values);
    std::printf("Rolled %d dice, %d of them hunger dice:\n", request.nbDice(), hunger);
    Print(pool, values, reading);

    if (!options->reroll) return 0;
    if (reading.v5WillPowerAvalablesStrategies.empty()) {
        std::printf("\nNothing to reroll.\n");
        return 0;
    }
    const auto strategy = reading.v5WillPowerAvalablesStrategies.front();
    for (const auto* dice : strategy.dicesToRool) {
        const int number = DiceNumber(pool, dice);
        values[static_cast<std::size_t>(number - 1)] = DiceExtensions::RollDice(*dice);
    }
    reading = Read(pool, values);
    std::printf("\nAfter %s:\n", StrategyName(strategy.v5WillPowerStrategy));
    Print(pool, values, reading);
    return 0;
}

namespace {

constexpr const char* APP_USAGE =
    "Usage: noctavis [options]\n"
    "  --data-dir DIR   keep characters, themes and settings in DIR\n"
    "  --size WxH       window or screen size in logical units (default 540x960)\n"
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
    "  --help           show this text\n"
    "One copy runs per data folder: another one started on it says so and exits with 3.\n";

struct AppOptions {
    std::string dataDir;
    int width = 540;
    int height = 960;
    std::string theme;
    bool headless = false;
    bool popup = false;
    bool timeFirstFrame = false;
    int frames = 120;
    std::string script;
    std::string png;
};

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

std::optional<AppOptions> ParseAppOptions(int argc, char** argv, int& exitCode) {
    AppOptions options;
    exitCode = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(APP_USAGE, stdout);
            return std::nullopt;
        }
        if (arg == "--headless" || arg == "--popup" || arg == "--time-first-frame") {
            (arg == "--headless" ? options.headless : arg == "--popup" ? options.popup : options.timeFirstFrame) = true;
            continue;
        }
        const bool takesValue =
            arg == "--data-dir" || arg == "--size" || arg == "--theme" || arg == "--frames" || arg == "--script" ||
            arg == "--png";
        exitCode = 2;
        if (!takesValue) {
            std::fprintf(stderr, "noctavis: unknown option '%s'\n%s", argv[i], APP_USAGE);
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "noctavis: %s needs a value\n", argv[i]);
            return std::nullopt;
        }
        const std::string value = argv[++i];
        if (arg == "--size" && !ParseSize(value, options.width, options.height)) {
            std::fprintf(stderr, "noctavis: --size needs WxH, each from 100 to 10000, got '%s'\n", value.c_str());
            return std::nullopt;
        }
        if (arg == "--frames") {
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
    if (!options.headless && (!options.script.empty() || !options.png.empty())) {
        std::fprintf(stderr, "noctavis: --script and --png need --headless\n");
        exitCode = 2;
        return std::nullopt;
    }
    return options;
}

// Shows a stored theme without writing the settings.
void ShowTheme(const std::string& name) {
    ApplicationManager* manager = ApplicationManager::Instance();
    if (!manager || !manager->gameDataManager) return;
    const auto theme = manager->gameDataManager->GetThemeData(name);
    if (!theme) {
        Engine::Log::Error("No theme named '" + name + "'");
        return;
    }
    manager->gameDataManager->SetApplicationTheme(*theme, false);
}

// Shows a warning popup with two answers that change nothing, once the language is ready.
class SamplePopup : public Engine::Component {
protected:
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
        Engine::Destroy(*this);
    }
};

// A copy that found its data folder held by another running one did nothing: its exit
// code says so.
constexpr int DATA_FOLDER_IN_USE_EXIT = 3;

int ExitCode(int code) {
    const ApplicationManager* manager = ApplicationManager::Instance();
    return manager && manager->dataFolderInUse() ? DATA_FOLDER_IN_USE_EXIT : code;
}

void BuildApp(Engine::World& world, const AppOptions& options) {
    ApplicationScreenOptions screen = NoctavisScreenOptions();
    Engine::Element& app = BuildApplicationScreen(world, screen);
    if (!options.theme.empty()) ShowTheme(options.theme);
    if (options.popup) app.AddComponent<SamplePopup>();
}

int RunHeadless(const AppOptions& options) {
    std::optional<HeadlessScript> script;
    if (!options.script.empty()) {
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
    Engine::HeadlessBackend backend(world, static_cast<float>(options.width), static_cast<float>(options.height));
    Engine::UISystem ui(world);
    BuildApp(world, options);
    backend.RunFrames(options.frames);
    bool written = !script || script->Run(backend);
    if (!options.png.empty()) {
        backend.CaptureFrame();
        written = Engine::WritePng(backend.frame(), options.png) && written;
    }
    return ExitCode(written ? 0 : 1);
}

int RunWindow(const AppOptions& options) {
    Engine::World world;
    Engine::UISystem ui(world);
    Engine::WindowBackend window;
    Engine::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.timeFirstFrame = options.timeFirstFrame;
    if (!window.Open(windowOptions)) {
        std::fprintf(stderr, "noctavis: no window could be opened; try --headless\n");
        return 1;
    }
    BuildApp(world, options);
    window.Run(world);
    return ExitCode(0);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--roll") return RollerMain(argc, argv);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (SheetCommandLine::IsSheetCommand(args)) return SheetCommandLine::Run(args, std::cout, std::cerr);
    int exitCode = 0;
    const auto options = ParseAppOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    if (!options->dataDir.empty()) Engine::Storage::SetPersistentDataPath(options->dataDir);
    if (options->headless || Engine::HeadlessRequested()) return RunHeadless(*options);
    return RunWindow(*options);
}
