// The app's start-up and theme switch on the headless backend, over a fresh data folder:
// from nothing to the start view painted (against a bare world with the UI toolkit painting
// one frame), and a theme switch that repaints every themed element (against a repaint
// without a theme change).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/main/views/NoctavisViews.h"
#include "app/shell/ApplicationManager.h"
#include "app/shell/ApplicationScreen.h"
#include "app/shell/BaseSceneSelection.h"
#include "app/themes/ApplicationThemeData.h"
#include "bench/AppFolders.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace NoctavisTools;

// The screen with the app's views.
void BuildApp(Engine::World& world) {
    BuildApplicationScreen(world, NoctavisScreenOptions());
}

void BM_StartToStartView(benchmark::State& state) {
    AppFolders folders("noctavis-shell-bench");
    Engine::LogCapture quiet;
    for (auto _ : state) {
        Engine::World world;
        Engine::HeadlessBackend backend(world, 540.f, 960.f);
        Engine::UISystem ui(world);
        BuildApp(world);
        backend.RunUntil(
            [] {
                const BaseSceneSelection* selection = BaseSceneSelection::instance();
                return selection && selection->activeView();
            },
            30);
        backend.CaptureFrame();
    }
}
BENCHMARK(BM_StartToStartView)->Unit(benchmark::kMillisecond);

void BM_PeerBareWorldFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Engine::World world;
        Engine::HeadlessBackend backend(world, 540.f, 960.f);
        Engine::UISystem ui(world);
        world.CreateRoot("Screen").Stretch();
        backend.CaptureFrame();
    }
}
BENCHMARK(BM_PeerBareWorldFirstFrame)->Unit(benchmark::kMillisecond);

// Alternates two themes; arg 1 also paints the frame.
void BM_ThemeSwitch(benchmark::State& state) {
    AppFolders folders("noctavis-shell-bench");
    Engine::LogCapture quiet;
    Engine::World world;
    Engine::HeadlessBackend backend(world, 540.f, 960.f);
    Engine::UISystem ui(world);
    BuildApp(world);
    backend.RunFrames(10);
    ApplicationManager* manager = ApplicationManager::Instance();
    if (!manager || !manager->gameDataManager) {
        state.SkipWithError("no store");
        return;
    }
    GameDataManager& store = *manager->gameDataManager;
    const auto red = store.GetThemeData("RedAndBlack");
    const auto blue = store.GetThemeData("BlueAndYellow");
    bool flip = false;
    for (auto _ : state) {
        store.SetApplicationTheme(flip ? *red : *blue, false);
        flip = !flip;
        if (state.range(0)) backend.CaptureFrame();
    }
    if (const ApplicationThemeData* holder = manager->applicationTheme())
        state.counters["elements"] = holder->themeElementCount();
}
BENCHMARK(BM_ThemeSwitch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PeerRepaintWithoutThemeChange(benchmark::State& state) {
    AppFolders folders("noctavis-shell-bench");
    Engine::LogCapture quiet;
    Engine::World world;
    Engine::HeadlessBackend backend(world, 540.f, 960.f);
    Engine::UISystem ui(world);
    BuildApp(world);
    backend.RunFrames(10);
    for (auto _ : state) backend.CaptureFrame();
}
BENCHMARK(BM_PeerRepaintWithoutThemeChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
