// The utility tools that run every frame or on every notification: an easing step, a
// tween frame, a listener pass. Each is measured beside a plain peer.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "vyrspace/tools/Coroutween.h"
#include "vyrspace/tools/Easing.h"
#include "vyrspace/tools/InterfaceDelegate.h"

namespace {

void EaseQuintOut(benchmark::State& state) {
    float t = 0.f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(VyrSpace::VyrEasing::QuintEaseOut(t, 0.f, 1.f, 0.2f));
        t = t > 0.2f ? 0.f : t + 0.001f;
    }
}
BENCHMARK(EaseQuintOut);

// Peer: the formula written inline, without the zero-duration guard.
void EaseQuintOut_PeerInline(benchmark::State& state) {
    float t = 0.f;
    for (auto _ : state) {
        float u = t / 0.2f - 1.f;
        benchmark::DoNotOptimize(u * u * u * u * u + 1.f);
        t = t > 0.2f ? 0.f : t + 0.001f;
    }
}
BENCHMARK(EaseQuintOut_PeerInline);

struct IListener {
    virtual ~IListener() = default;
    virtual void OnEvent() = 0;
};
struct Counter : IListener {
    int calls = 0;
    void OnEvent() override { benchmark::DoNotOptimize(++calls); }
};

// A pass over listeners that may remove themselves during it.
void DelegateInvoke(benchmark::State& state) {
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    VyrSpace::InterfaceDelegate<IListener> delegate;
    for (auto& counter : counters) delegate.AddListener(&counter);
    for (auto _ : state) delegate.Invoke([](IListener& listener) { listener.OnEvent(); });
}
BENCHMARK(DelegateInvoke)->Arg(4)->Arg(64);

// Peer: a plain loop over a vector of pointers (unsafe when the list changes meanwhile).
void DelegateInvoke_PeerVector(benchmark::State& state) {
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    std::vector<IListener*> listeners;
    for (auto& counter : counters) listeners.push_back(&counter);
    for (auto _ : state)
        for (IListener* listener : listeners) listener->OnEvent();
}
BENCHMARK(DelegateInvoke_PeerVector)->Arg(4)->Arg(64);

struct Owner : Engine::Component {
    using Engine::Component::StartRoutine;
};

// One headless frame with 50 tweens running (a form gliding many rows at once).
void TweenFrames(benchmark::State& state) {
    Engine::LogCapture quiet;
    Engine::World world;
    Engine::HeadlessBackend backend{world};
    auto& owner = world.CreateRoot("owner").AddComponent<Owner>();
    float sink = 0.f;
    for (int i = 0; i < 50; ++i)
        owner.StartRoutine(VyrSpace::Coroutween::Animate(1e9, [&sink](float v) { sink += v; },
                                                         &VyrSpace::Easing::QuintEaseOut));
    for (auto _ : state) backend.RunFrame();
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(TweenFrames);

// Peer: the same frame with nothing running.
void TweenFrames_PeerIdleFrame(benchmark::State& state) {
    Engine::LogCapture quiet;
    Engine::World world;
    Engine::HeadlessBackend backend{world};
    world.CreateRoot("owner").AddComponent<Owner>();
    for (auto _ : state) backend.RunFrame();
}
BENCHMARK(TweenFrames_PeerIdleFrame);

}  // namespace

BENCHMARK_MAIN();
