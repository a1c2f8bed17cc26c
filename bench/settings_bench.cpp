// The settings screen in the whole app on the headless backend at 540×960, over a data
// folder of 50 saved themes and 20 shared favourite rolls (made by the benchmark):
// - opening it, from the view's request to its first frame painted (goal ≤ 30 ms),
//   against opening the about screen painted the same way;
// - a save that switches the theme, the repaint of the frame included (goal ≤ 4 ms),
//   against the same save that keeps the theme and against a bare repaint.
// Run it interleaved, e.g.:
//   build/release/bench/settings_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/data/GameDataManager.h"
#include "app/shell/ApplicationManager.h"
#include "app/shell/BaseSceneSelection.h"
#include "app/themes/ApplicationDataScene.h"
#include "app/themes/SelectTheme.h"
#include "bench/AppFolders.h"
#include "bench/RatioReporter.h"
#include "bench/ViewBench.h"
#include "engine/services/Log.h"
#include "vyrui/UIElements/LocalizedVyrDropDownPopup.h"

namespace {

using namespace NoctavisTools;
using View = BaseView::NoctavisView;

constexpr int THEMES = 50;
constexpr int ROLLS = 20;

// A data folder with the saved themes and the shared rolls, and a preferences folder,
// removed at exit.
struct Folders {
    AppFolders folders{"noctavis-settings-bench-" + std::to_string(::getpid())};
    Folders() {
        Engine::Log::SetEcho(false);
        GameDataManager store;
        store.InitializeDataFromFile();
        for (int i = 0; i < THEMES; ++i) {
            auto theme = std::make_shared<ThemeData>(i % 2 ? ThemeData::BlueAndYellowTheme() : ThemeData::WhiteAndBlackTheme());
            theme->name = "Saved theme " + std::to_string(i);
            store.AddThemeData(theme, true);
        }
        for (int i = 0; i < ROLLS; ++i)
            store.AddOrEditFavRollData("Roll " + std::to_string(i), std::make_unique<FavFixedRollData>(i + 1), true, false);
        store.SaveApplicationData();
    }
};

using App = ViewBench::App<Folders>;

App& TheApp() {
    static App app;
    return app;
}

void BM_OpenSettings(benchmark::State& state) {
    ViewBench::OpenAndPaint(state, TheApp(), View::ApplicationData);
    const auto* scene = dynamic_cast<ApplicationDataScene*>(TheApp().selection().activeView());
    const auto* section = scene ? scene->_applicationTheme.get() : nullptr;
    const auto* selection = section ? section->_themeSelection.get() : nullptr;
    if (selection) state.counters["themeEntries"] = static_cast<double>(selection->dropdownValues().size());
}
BENCHMARK(BM_OpenSettings)->Unit(benchmark::kMillisecond)->UseRealTime();

// Between two openings of the about screen, the roll screen is shown.
void BM_PeerOpenAbout(benchmark::State& state) { ViewBench::OpenAndPaint(state, TheApp(), View::About, View::V5Roll2D); }
BENCHMARK(BM_PeerOpenAbout)->Unit(benchmark::kMillisecond)->UseRealTime();

// The settings screen, open, with its theme dropdown.
ApplicationDataScene* OpenSettings() {
    App& app = TheApp();
    if (!dynamic_cast<ApplicationDataScene*>(app.selection().activeView())) {
        app.selection().SetActiveScene(View::ApplicationData);
        app.backend.RunFrames(2);
    }
    return dynamic_cast<ApplicationDataScene*>(app.selection().activeView());
}

// Saves with the section on a built-in theme: alternately RedAndBlack and BlueAndYellow
// when `switching`, else always the active one; the frame is painted after each save.
void SaveAndPaint(benchmark::State& state, bool switching) {
    App& app = TheApp();
    ApplicationDataScene* scene = OpenSettings();
    SelectTheme* section = scene ? scene->_applicationTheme.get() : nullptr;
    auto* selection = section ? section->_themeSelection.get() : nullptr;
    GameDataManager* store = ApplicationManager::Instance()->gameDataManager.get();
    if (!selection || !store) {
        state.SkipWithError("no settings screen");
        return;
    }
    const auto themes = store->GenerateThemeDataList();
    bool flip = false;
    for (auto _ : state) {
        state.PauseTiming();
        // Choosing an entry raises the section's listener, as a confirmed popup does; the
        // form then shows it in a frame of its own, as it would before the user saves.
        selection->SetDropdownActiveValue(VyrUI::VyrObject(themes[switching && flip ? 3 : 0]));
        flip = !flip;
        app.backend.CaptureFrame();
        state.ResumeTiming();
        scene->OnApplicationDataValidate();
        app.backend.CaptureFrame();
    }
}

void BM_SaveSwitchingTheme(benchmark::State& state) { SaveAndPaint(state, true); }
BENCHMARK(BM_SaveSwitchingTheme)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PeerSaveKeepingTheme(benchmark::State& state) { SaveAndPaint(state, false); }
BENCHMARK(BM_PeerSaveKeepingTheme)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PeerRepaint(benchmark::State& state) {
    App& app = TheApp();
    OpenSettings();
    for (auto _ : state) app.backend.CaptureFrame();
}
BENCHMARK(BM_PeerRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void PrintRatios(const RatioReporter& reporter, const char* name, double goal, std::initializer_list<const char*> peers) {
    const auto measured = reporter.Medians(name);
    if (!measured) return;
    std::printf("\n%s, medians (wall / CPU time): %.2f ms / %.2f ms (goal %.0f ms)\n", name, measured->first,
                measured->second, goal);
    for (const char* peer : peers)
        if (const auto floor = reporter.Medians(peer))
            std::printf("  over %-24s %.2fx / %.2fx (%.2f ms / %.2f ms)\n", peer, measured->first / floor->first,
                        measured->second / floor->second, floor->first, floor->second);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter, "BM_OpenSettings", 30.0, {"BM_PeerOpenAbout"});
    PrintRatios(reporter, "BM_SaveSwitchingTheme", 4.0, {"BM_PeerSaveKeepingTheme", "BM_PeerRepaint"});
    benchmark::Shutdown();
    return 0;
}
