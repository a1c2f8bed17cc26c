// Opening the character list over 200 stored characters, in the whole app on the
// headless backend at 540×960: from the view's request to its first frame painted
// (goal ≤ 30 ms). Its peers, in the same run: the plainest view switch there is (to the
// about screen, painted the same way) and the store's load of the same 200 files.
//
// The characters are the generator's (run it from /work/shared/bench, writing into a
// temporary folder):
//   python3 gen_dataset.py --out /tmp/noctavis-list-data --counts 200 --big-bytes 0
//   character_list_bench --characters=/tmp/noctavis-list-data/chars_200
//       --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
// (one command line).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/characters/CharacterSelectionScene.h"
#include "app/data/GameDataManager.h"
#include "app/shell/BaseSceneSelection.h"
#include "bench/RatioReporter.h"
#include "bench/ViewBench.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Storage.h"

namespace {

namespace fs = std::filesystem;
using namespace NoctavisTools;
using View = BaseView::NoctavisView;

fs::path charactersSource;  // --characters

// A data folder holding a copy of the characters, and a preferences folder, removed at exit.
struct Folders {
    fs::path root = fs::temp_directory_path() / ("noctavis-list-bench-" + std::to_string(::getpid()));
    Folders() {
        const fs::path characters = root / "data" / GameDataManager::CHARACTER_FOLDER;
        fs::create_directories(characters);
        for (const auto& entry : fs::directory_iterator(charactersSource))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), characters / entry.path().filename());
        Engine::Storage::SetPersistentDataPath(root / "data");
        Engine::PlayerPrefs::SetFolder(root / "config");
    }
    ~Folders() {
        Engine::Storage::SetPersistentDataPath({});
        Engine::PlayerPrefs::SetFolder({});
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

using App = ViewBench::App<Folders>;

App& TheApp() {
    static App app;
    return app;
}

// Opens `view`; the list's tiles are counted outside the timing, on the list left shown.
void OpenAndPaint(benchmark::State& state, View view) {
    App& app = TheApp();
    ViewBench::OpenAndPaint(state, app, view);
    if (auto* list = dynamic_cast<CharacterSelectionScene*>(app.selection().activeView()))
        state.counters["tiles"] = static_cast<double>(list->characterPanelParentViews().size());
}

void BM_OpenCharacterList(benchmark::State& state) { OpenAndPaint(state, View::CharacterList); }
BENCHMARK(BM_OpenCharacterList)->Unit(benchmark::kMillisecond)->UseRealTime();

// The settings view that was the placeholder is a screen now: the about screen is the plain one.
void BM_PeerOpenAbout(benchmark::State& state) { ViewBench::OpenAndPaint(state, TheApp(), View::About, View::V5Roll2D); }
BENCHMARK(BM_PeerOpenAbout)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PeerStoreLoad(benchmark::State& state) {
    TheApp();  // the same copy of the files
    size_t loaded = 0;
    for (auto _ : state) {
        auto store = std::make_unique<GameDataManager>();
        store->InitializeCharactersDataFromFile();
        loaded = store->GenerateCharacterDataList().size();
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["records"] = static_cast<double>(loaded);
}
BENCHMARK(BM_PeerStoreLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--characters=", 13) == 0) charactersSource = argv[i] + 13;
        else rest.push_back(argv[i]);
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
    if (charactersSource.empty() || !fs::is_directory(charactersSource)) {
        std::fprintf(stderr,
                     "character_list_bench: --characters=DIR names the folder of character files, e.g. the one\n"
                     "/work/shared/bench/gen_dataset.py --out /tmp/noctavis-list-data --counts 200 --big-bytes 0\n"
                     "writes into /tmp/noctavis-list-data/chars_200\n");
        return 2;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto list = reporter.Medians("BM_OpenCharacterList");
    std::printf("\nOpening the list, medians (wall / CPU time):\n");
    if (list) std::printf("  %.2f ms / %.2f ms (goal 30 ms)\n", list->first, list->second);
    for (const char* peer : {"BM_PeerOpenAbout", "BM_PeerStoreLoad"})
        if (const auto floor = reporter.Medians(peer); list && floor)
            std::printf("  over %-28s %.2fx / %.2fx (%.2f ms / %.2f ms)\n", peer, list->first / floor->first,
                        list->second / floor->second, floor->first, floor->second);
    benchmark::Shutdown();
    return 0;
}
