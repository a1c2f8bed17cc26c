// Resident memory of the app under random taps, headless at 540×960 over a fresh data
// folder: every screen in turn is opened and tapped at random points (the same points
// on every run), and the process's resident memory is read after 10 000 and after
// 100 000 taps. Whatever grows between the two (a cache without a bound, listeners or
// routines left behind) shows as the difference, which must stay under 2 MB; the heap's
// own growth and the raster cache's size are reported beside it.
// Peer: the same taps on a bare world with no app, the memory that tapping itself costs.
//   SDL_AUDIODRIVER=dummy tap_memory_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/main/views/NoctavisViews.h"
#include "app/shell/ApplicationScreen.h"
#include "app/shell/BaseSceneSelection.h"
#include "bench/AppFolders.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/draw/Picture.h"
#include "engine/services/Log.h"
#include "engine/ui/UISystem.h"
#include "vyrui/Popup/VyrPopupManager.h"

namespace {

using namespace NoctavisTools;
using View = BaseView::NoctavisView;

constexpr int FIRST_READING = 10000;
constexpr int SECOND_READING = 100000;
constexpr int TAPS_PER_SCREEN = 50;
constexpr float WIDTH = 540.f, HEIGHT = 960.f;
constexpr View SCREENS[] = {View::V5Roll2D, View::CharacterList, View::CharacterCreation,
                            View::Option,   View::ApplicationData, View::About};

// Megabytes from the "VmRSS:" line of /proc/self/status.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// Megabytes the heap hands out at the moment: what the resident figure holds beyond the
// allocator's free blocks, so a leak shows here while a fragmented heap does not.
double HeapInUseMegabytes() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// Runs the taps, calling `openScreen` before each screen's share, and records the
// resident memory at the two readings.
template <class OpenScreen>
void Taps(benchmark::State& state, Engine::HeadlessBackend& backend, OpenScreen openScreen) {
    std::mt19937 random(17);
    std::uniform_real_distribution<float> x(0.f, WIDTH), y(0.f, HEIGHT);
    double first = 0.0, second = 0.0, firstHeap = 0.0, secondHeap = 0.0;
    for (auto _ : state) {
        for (int tap = 0; tap < SECOND_READING; ++tap) {
            if (tap % TAPS_PER_SCREEN == 0) openScreen(SCREENS[(tap / TAPS_PER_SCREEN) % std::size(SCREENS)]);
            // The pointer moves there first, as a mouse does, so hover states change too.
            const Engine::Vector2 point{x(random), y(random)};
            backend.QueuePointerMove(point);
            backend.Tap(point);
            if (tap + 1 == FIRST_READING) first = ResidentMegabytes(), firstHeap = HeapInUseMegabytes();
        }
        second = ResidentMegabytes();
        secondHeap = HeapInUseMegabytes();
    }
    state.counters["RSS_10k_MB"] = first;
    state.counters["RSS_100k_MB"] = second;
    state.counters["growth_MB"] = second - first;
    state.counters["heap_growth_MB"] = secondHeap - firstHeap;
}

void RandomTapsOnEveryScreen(benchmark::State& state) {
    AppFolders folders("noctavis-tap-memory-bench");
    Engine::Log::SetEcho(false);
    Engine::World world;
    Engine::HeadlessBackend backend(world, WIDTH, HEIGHT);
    Engine::UISystem ui(world);
    BuildApplicationScreen(world, NoctavisScreenOptions());
    backend.RunFrames(10);
    Taps(state, backend, [&](View view) {
        // What the last screen's taps left open would hide the next one.
        if (auto* popups = VyrUI::Popup::VyrPopupManager::Instance())
            for (VyrUI::Popup::VyrPopup* popup : popups->GetCurrentPopups()) popup->Close();
        if (BaseSceneSelection* selection = BaseSceneSelection::instance()) selection->SetActiveScene(view);
        backend.RunFrames(2);
    });
    state.counters["rasters"] = static_cast<double>(Engine::Picture::rasterCacheCount());
    state.counters["raster_MB"] = static_cast<double>(Engine::Picture::rasterCacheBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(RandomTapsOnEveryScreen)->Iterations(1)->Unit(benchmark::kSecond);

void RandomTapsOnEveryScreen_PeerBareWorld(benchmark::State& state) {
    Engine::World world;
    Engine::HeadlessBackend backend(world, WIDTH, HEIGHT);
    Engine::UISystem ui(world);
    world.CreateRoot("Screen").Stretch();
    backend.RunFrames(10);
    Taps(state, backend, [&](View) { backend.RunFrames(2); });
}
BENCHMARK(RandomTapsOnEveryScreen_PeerBareWorld)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
