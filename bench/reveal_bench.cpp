// The animated reveal of a 20-die pool on the roll screen, headless at 540×960 and 60
// frames a second: from the tap on the roll button to the last face shown. Counters give
// the game time of the reveal (goal ≤ 0.2 s), the frames it took, their mean and the slowest frame,
// painting included (goal ≤ 4 ms). The peer is a full repaint of the same screen with
// nothing rolling, the cost every reveal frame pays at the least.
//
// The reveal runs with the roll history off (/0) and on (/1), the history then full (500
// rolls, so each roll drops the oldest and the writer copies the most), to show that the
// history costs a reveal frame nothing:
//   build/release/bench/reveal_bench --benchmark_enable_random_interleaving=true
//     --benchmark_repetitions=10 --benchmark_filter=Reveal       (one command line)
// and the cost of one roll to the frame that keeps it, against a plain list's:
//   build/release/bench/reveal_bench --benchmark_enable_random_interleaving=true
//     --benchmark_repetitions=10 --benchmark_filter='HistoryAdd|DequeFloor'

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/dice/RollHistoryEntries.h"
#include "app/dice/RollViewTemplates.h"
#include "app/dice/Simple2DDiceScene.h"
#include "app/dice/SliderOptionPanel.h"
#include "app/dice/SliderOptionView.h"
#include "app/shell/ApplicationManager.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace NoctavisTools;

template <class T>
T& Must(T* object) {
    if (!object) throw std::logic_error("the roll screen is missing a part");
    return *object;
}

struct RollScreen {
    RollScreen() {
        folder = std::filesystem::temp_directory_path() / ("noctavis-reveal-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Engine::Storage::SetPersistentDataPath(folder);
        app.InitializeData();
        Engine::Element& screen = world.CreateRoot("Screen");
        screen.Stretch();
        scene = &Must(BuildSimple2DDiceScene(screen).GetComponent<Simple2DDiceScene>());
        scene->SceneStart();
        auto& panel = Must(dynamic_cast<SliderOptionPanel*>(scene->_optionPanel.get()));
        auto& view = Must(dynamic_cast<SliderOptionView*>(panel.activeView()));
        Must(view._diceSlider.get()).SetSliderValue(20.f);
        Must(view._hungerSlider.get()).SetSliderValue(3.f);
        backend.RunFrames(3);
        const Engine::Rect r = Must(scene->_rollDices.get()).element().screenRect();
        rollPoint = {r.x + r.width / 2.f, r.y + r.height / 2.f};
    }
    ~RollScreen() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::filesystem::path folder;
    Engine::LogCapture quiet;
    ApplicationManager app;
    Engine::World world;
    Engine::HeadlessBackend backend{world};
    Engine::UISystem ui{world};
    Simple2DDiceScene* scene = nullptr;
    Engine::Vector2 rollPoint;
};

RollScreen& Screen() {
    static RollScreen screen;
    return screen;
}

// Takes the history away for the scope (none: the roll screen keeps no history).
class HistoryOff {
public:
    HistoryOff(ApplicationManager& app, bool off) : _app(app) {
        if (off) _kept = std::move(app.rollHistory);
    }
    ~HistoryOff() {
        if (_kept) _app.rollHistory = std::move(_kept);
    }
    HistoryOff(const HistoryOff&) = delete;
    HistoryOff& operator=(const HistoryOff&) = delete;

private:
    ApplicationManager& _app;
    std::unique_ptr<RollHistory> _kept;
};

void BM_Reveal20Dice(benchmark::State& state) {
    RollScreen& s = Screen();
    const bool history = state.range(0) != 0;
    if (history && s.app.rollHistory)
        while (s.app.rollHistory->rolls().size() < RollHistory::MAX_ROLLS)
            s.app.rollHistory->Add(NewRollRecord(nullptr, 3, std::vector<int32_t>(20, 9)));
    HistoryOff off(s.app, !history);
    double slowest = 0.0, revealSeconds = 0.0, frameSeconds = 0.0;
    int64_t frames = 0, rolls = 0;
    for (auto _ : state) {
        s.backend.QueuePointerDown(s.rollPoint);
        s.backend.RunFrame();
        s.backend.QueuePointerUp(s.rollPoint);
        const double start = Engine::Time::time() + s.backend.fixedDeltaTime();  // the release frame starts it
        do {
            const auto before = std::chrono::steady_clock::now();
            s.backend.RunFrame();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - before;
            slowest = std::max(slowest, took.count());
            frameSeconds += took.count();
            ++frames;
        } while (s.scene->inARoll());
        revealSeconds = std::max(revealSeconds, Engine::Time::time() - start);
        ++rolls;
    }
    state.counters["slowest_frame_ms"] = slowest * 1000.0;
    state.counters["mean_frame_ms"] = frameSeconds * 1000.0 / static_cast<double>(std::max<int64_t>(frames, 1));
    state.counters["reveal_game_s"] = revealSeconds;
    state.counters["frames_per_reveal"] = static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(rolls, 1));
}
BENCHMARK(BM_Reveal20Dice)->Arg(0)->Arg(1)->ArgName("history")->Unit(benchmark::kMillisecond);

// What a roll costs the frame that keeps it: adding a 20-die roll to a full history (the
// writer busy behind it), against the plain floor of putting the same record in front of a
// list of 500 and dropping the last.
void BM_HistoryAddToFull(benchmark::State& state) {
    RollScreen& s = Screen();
    RollHistory& history = *s.app.rollHistory;
    const RollRecord record = NewRollRecord(nullptr, 3, std::vector<int32_t>(20, 9));
    while (history.rolls().size() < RollHistory::MAX_ROLLS) history.Add(record);
    for (auto _ : state) history.Add(record);
}
BENCHMARK(BM_HistoryAddToFull)->Iterations(20000)->Unit(benchmark::kMicrosecond);

void BM_DequeFloor(benchmark::State& state) {
    const RollRecord record = NewRollRecord(nullptr, 3, std::vector<int32_t>(20, 9));
    std::deque<RollRecord> rolls(RollHistory::MAX_ROLLS, record);
    for (auto _ : state) {
        rolls.push_front(record);
        rolls.pop_back();
        benchmark::DoNotOptimize(rolls.front());
    }
}
BENCHMARK(BM_DequeFloor)->Iterations(20000)->Unit(benchmark::kMicrosecond);

void BM_RollScreenRepaint(benchmark::State& state) {
    RollScreen& s = Screen();
    for (auto _ : state) {
        s.world.RequestRepaint();
        s.backend.RunFrame();
    }
}
BENCHMARK(BM_RollScreenRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
