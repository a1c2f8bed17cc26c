// The widget gallery at 540×960: a full repaint, idle frames (which must paint nothing)
// and the memory the process holds once the gallery is on screen.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Painter.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetGallery.h"

namespace {

struct Gallery {
    Gallery() : backend(world, 540.f, 960.f), ui(world) {
        const float* c = Engine::WidgetGallery::BACKGROUND;
        background = {c[0], c[1], c[2], 1.f};
        ui.SetClearColor(background);
        Engine::WidgetGallery::Build(world);
        backend.RunUntilIdle();
    }
    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::UISystem ui;
    Engine::Color background;
};

// Kilobytes from a "VmRSS:" / "VmHWM:" line of /proc/self/status.
double StatusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size()));
    return 0.0;
}

// Every widget painted again into a 540×960 canvas, as after a theme change.
void GalleryFullRepaint(benchmark::State& state) {
    Gallery gallery;
    Engine::Canvas canvas(540, 960);
    Engine::Painter painter(canvas, 1.f);
    for (auto _ : state) {
        painter.Reset();
        painter.Clear(gallery.background);
        gallery.ui.PaintWorld(painter);
        painter.Flush();
        benchmark::ClobberMemory();
    }
    state.counters["VmRSS_MB"] = StatusKilobytes("VmRSS:") / 1024.0;
    state.counters["VmHWM_MB"] = StatusKilobytes("VmHWM:") / 1024.0;
}
BENCHMARK(GalleryFullRepaint)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Peer: one full-screen fill, the least a repaint can cost.
void GalleryFullRepaint_PeerClearOnly(benchmark::State& state) {
    Engine::Canvas canvas(540, 960);
    Engine::Painter painter(canvas, 1.f);
    for (auto _ : state) {
        painter.Clear({0.05f, 0.04f, 0.04f, 1.f});
        painter.Flush();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(GalleryFullRepaint_PeerClearOnly)->Unit(benchmark::kMillisecond);

// A settled gallery runs frames without input: none of them may paint.
void GalleryIdleFrames(benchmark::State& state) {
    Gallery gallery;
    int64_t before = gallery.world.paintCount();
    int64_t frames = 0;
    for (auto _ : state) {
        gallery.backend.RunFrame();
        ++frames;
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["paints"] = static_cast<double>(gallery.world.paintCount() - before);
}
BENCHMARK(GalleryIdleFrames)->Unit(benchmark::kMicrosecond);

// From nothing to the first painted frame of the gallery, headless.
void GalleryFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto gallery = std::make_unique<Gallery>();
        benchmark::DoNotOptimize(gallery->world.paintCount());
    }
}
BENCHMARK(GalleryFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
