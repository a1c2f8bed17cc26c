// The utility library's per-frame work: the layered raycast dispatcher over 1,000
// colliders in 4 layer sets, and the task organiser with many queued tasks. Each is
// measured beside a plain floor in the same run; run interleaved so that a busy
// machine slows both alike:
//   build/release/bench/utils_bench --benchmark_enable_random_interleaving=true --benchmark_repetitions=10
// The summary gives the medians' differences against the goals (≤ 0.2 ms per frame for
// the dispatcher, ≤ 1 µs per queued task per frame for the organiser).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Physics.h"
#include "engine/services/Log.h"
#include "vyrspace/tools/Caster/VyrCaster.h"
#include "vyrspace/tools/Tasks/TaskOrganizer.h"

namespace {

using Engine::Element;
using Engine::Vector2;

constexpr int COLLIDERS = 1000;
constexpr int LAYER_SETS = 4;

// A listener that takes the hovers it is offered, as a picker would.
struct Picker : VyrSpace::IVyrCastListener {
    int heard = 0;
    bool OnVyrCast(const std::vector<int32_t>&, const Engine::Ray&, const Engine::RaycastHit* hit,
                   VyrSpace::VyrCasterEventType, const std::vector<Engine::RaycastHit>&) override {
        ++heard;
        return hit != nullptr;
    }
};

// A 10 × 10 × 10 lattice of boxes in front of a camera, spread over 4 layers; with the
// dispatcher (one layer set per layer) or without it (the floor: the same frame, the
// same colliders, the same moving pointer).
// No line in the log: the measured frames did only what they were meant to.
bool quietOk(const Engine::LogCapture& log) { return log.Lines().empty(); }

class SceneFrames {
public:
    explicit SceneFrames(bool withCaster) {
        Element& view = Engine::Instantiate(world, "View", [&](Element& root) {
            root.Stretch();
            auto& camera = root.AddComponent<Engine::Camera>();
            camera.position = {0.f, 0.f, -30.f};
            if (!withCaster) return;
            auto& caster = root.AddComponent<VyrSpace::VyrCaster>();
            for (int layer = 0; layer < LAYER_SETS; ++layer) {
                VyrSpace::PrioritizedLayer set;
                set.layers = {layer};
                set.executeOrder = layer;
                caster._layers.push_back(set);
            }
        });
        if (auto* caster = view.GetComponent<VyrSpace::VyrCaster>()) caster->AddListener(&picker, 0);
        Element& scene = world.CreateRoot("Scene");
        for (int k = 0; k < COLLIDERS; ++k) {
            auto& box = scene.AddChild().AddComponent<Engine::BoxCollider>();
            box.center = {static_cast<float>(k % 10) * 2.f - 9.f, static_cast<float>(k / 10 % 10) * 2.f - 9.f,
                          static_cast<float>(k / 100) * 2.f};
            box.layer = k % LAYER_SETS;
        }
        backend.RunFrames(2);
    }
    // One frame with the pointer on another spot of the lattice (the hover changes).
    void Frame() {
        backend.QueuePointerMove(_flip ? Vector2{270.f, 480.f} : Vector2{300.f, 500.f});
        _flip = !_flip;
        backend.RunFrame();
    }

    Engine::LogCapture quiet;
    Engine::World world;
    Engine::HeadlessBackend backend{world, 540.f, 960.f};
    Picker picker;

private:
    bool _flip = false;
};

void DispatchFrame(benchmark::State& state) {
    SceneFrames scene(true);
    for (auto _ : state) scene.Frame();
    if (!quietOk(scene.quiet)) state.SkipWithError("the frames logged");
    benchmark::DoNotOptimize(scene.picker.heard);
}
BENCHMARK(DispatchFrame)->Unit(benchmark::kMicrosecond);

// Floor: the same frame without the dispatcher.
void DispatchFrame_FloorNoCaster(benchmark::State& state) {
    SceneFrames scene(false);
    for (auto _ : state) scene.Frame();
}
BENCHMARK(DispatchFrame_FloorNoCaster)->Unit(benchmark::kMicrosecond);

// The ray queries alone: one per layer set through the lattice's middle.
void RayQueries(benchmark::State& state) {
    SceneFrames scene(false);
    auto* camera = Engine::Camera::main();
    const Engine::Ray ray = camera->ScreenPointToRay({270.f, 480.f});
    std::vector<Engine::RaycastHit> hits;
    for (auto _ : state)
        for (uint32_t layer = 0; layer < LAYER_SETS; ++layer) {
            Engine::Physics::RaycastAll(ray, camera->farClipPlane, 1u << layer, hits);
            benchmark::DoNotOptimize(hits.data());
        }
}
BENCHMARK(RayQueries)->Unit(benchmark::kMicrosecond);

// Floor: the same slab tests inline over a plain array of boxes, no layers, no hits kept.
void RayQueries_FloorPlainLoop(benchmark::State& state) {
    struct Box {
        float lo[3], hi[3];
    };
    std::vector<Box> boxes;
    for (int k = 0; k < COLLIDERS; ++k) {
        const float c[3] = {static_cast<float>(k % 10) * 2.f - 9.f, static_cast<float>(k / 10 % 10) * 2.f - 9.f,
                            static_cast<float>(k / 100) * 2.f};
        boxes.push_back({{c[0] - .5f, c[1] - .5f, c[2] - .5f}, {c[0] + .5f, c[1] + .5f, c[2] + .5f}});
    }
    const float origin[3] = {0.f, 0.f, -30.f}, inverse[3] = {1e6f, 1e6f, 1.f};
    for (auto _ : state) {
        int hits = 0;
        for (int pass = 0; pass < LAYER_SETS; ++pass)
            for (const Box& box : boxes) {
                float enter = 0.f, leave = 1e9f;
                for (int a = 0; a < 3; ++a) {
                    float t0 = (box.lo[a] - origin[a]) * inverse[a], t1 = (box.hi[a] - origin[a]) * inverse[a];
                    if (t0 > t1) std::swap(t0, t1);
                    enter = std::max(enter, t0), leave = std::min(leave, t1);
                }
                hits += enter <= leave;
            }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(RayQueries_FloorPlainLoop)->Unit(benchmark::kMicrosecond);

// Frames of the task organiser in a steady state: each frame its step runs the N tasks
// queued in the frame before (the budget holds N), then a feeder queues N more (the
// budget is spent, so they wait). Nothing goes over the budget, so nothing is logged.
struct Feeder : Engine::Component {
    std::function<void()> feed;
    void Update() override { feed(); }
};

class OrganizerFrames {
public:
    OrganizerFrames() {
        organizer = VyrSpace::TaskOrganizer::Instance();
        backend.RunFrames(2);
    }

    Engine::LogCapture quiet;
    Engine::World world;
    Engine::HeadlessBackend backend{world};
    VyrSpace::TaskOrganizer* organizer = nullptr;
};

void TaskOrganizerFrame(benchmark::State& state) {
    OrganizerFrames frames;
    const int count = static_cast<int>(state.range(0));
    frames.organizer->maxTaskWeightPerFrame = static_cast<float>(count);
    int done = 0;
    frames.world.CreateRoot("Feeder").AddComponent<Feeder>().feed = [&] {
        for (int k = 0; k < count; ++k) frames.organizer->AddTask(std::make_shared<VyrSpace::Task>(1.f, [&done] { ++done; }));
    };
    frames.backend.RunFrames(2);
    for (auto _ : state) frames.backend.RunFrame();
    if (!quietOk(frames.quiet)) state.SkipWithError("the organiser logged: not the steady state");
    benchmark::DoNotOptimize(done);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(TaskOrganizerFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Floor: the same frames with the feeder making the same calls and calling them at once.
void TaskOrganizerFrame_FloorPlainCalls(benchmark::State& state) {
    OrganizerFrames frames;
    const int count = static_cast<int>(state.range(0));
    int done = 0;
    std::vector<std::function<void()>> calls;
    frames.world.CreateRoot("Feeder").AddComponent<Feeder>().feed = [&] {
        calls.clear();
        for (int k = 0; k < count; ++k) calls.emplace_back([&done] { ++done; });
        for (auto& call : calls) call();
    };
    frames.backend.RunFrames(2);
    for (auto _ : state) frames.backend.RunFrame();
    benchmark::DoNotOptimize(done);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(TaskOrganizerFrame_FloorPlainCalls)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// N heavy tasks waiting: each frame runs one and walks past the others, and one more
// joins, so N stay queued.
void TaskOrganizerWaiting(benchmark::State& state) {
    OrganizerFrames frames;
    const int count = static_cast<int>(state.range(0));
    const auto heavy = [] { return std::make_shared<VyrSpace::Task>(0.9f, [] {}); };
    for (int k = 0; k <= count; ++k) frames.organizer->AddTask(heavy());  // the first runs at once
    frames.backend.RunFrame();
    for (auto _ : state) {
        frames.organizer->AddTask(heavy());
        frames.backend.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(TaskOrganizerWaiting)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Floor: the same frames with an organiser and nothing queued.
void TaskOrganizerWaiting_FloorIdle(benchmark::State& state) {
    OrganizerFrames frames;
    for (auto _ : state) frames.backend.RunFrame();
}
BENCHMARK(TaskOrganizerWaiting_FloorIdle)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nAgainst the goals (medians, CPU time):\n");
    const auto dispatch = reporter.Medians("DispatchFrame"), floor = reporter.Medians("DispatchFrame_FloorNoCaster");
    if (dispatch && floor)
        std::printf("  dispatcher, 1000 colliders in 4 layer sets: %.1f µs per frame over the floor (%.1f µs the frame; goal 200)\n",
                    dispatch->second - floor->second, dispatch->second);
    for (const char* count : {"100", "1000"}) {
        const double n = std::stod(count);
        const auto run = reporter.Medians(std::string("TaskOrganizerFrame/") + count);
        const auto plain = reporter.Medians(std::string("TaskOrganizerFrame_FloorPlainCalls/") + count);
        if (run && plain)
            std::printf("  organiser, %4s tasks run in a frame: %.3f µs per task over plain calls (goal 1)\n", count,
                        (run->second - plain->second) / n);
        const auto waiting = reporter.Medians(std::string("TaskOrganizerWaiting/") + count);
        const auto idle = reporter.Medians("TaskOrganizerWaiting_FloorIdle");
        if (waiting && idle)
            std::printf("  organiser, %4s tasks waiting:         %.3f µs per task per frame over an idle one (goal 1)\n",
                        count, (waiting->second - idle->second) / n);
    }
    benchmark::Shutdown();
    return 0;
}
