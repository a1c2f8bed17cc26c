#pragma once
// What the benchmarks of opening a view share: the whole app with its views on the
// headless backend at 540×960, started on the about screen over the data folder that
// `Folders` lays out (made first, removed last), and the timed opening of a view.

#include <benchmark/benchmark.h>

#include "app/main/views/NoctavisViews.h"
#include "app/shell/ApplicationScreen.h"
#include "app/shell/BaseSceneSelection.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/ui/UISystem.h"

namespace ViewBench {

using View = NoctavisTools::BaseView::NoctavisView;

template <class Folders>
struct App {
    App() {
        Engine::Log::SetEcho(false);
        NoctavisTools::ApplicationScreenOptions options = NoctavisTools::NoctavisScreenOptions();
        options.startView = View::About;
        NoctavisTools::BuildApplicationScreen(world, options);
        backend.RunUntil(
            [] {
                const auto* selection = NoctavisTools::BaseSceneSelection::instance();
                return selection && selection->activeView();
            },
            30);
        backend.RunFrames(2);
    }
    NoctavisTools::BaseSceneSelection& selection() { return *NoctavisTools::BaseSceneSelection::instance(); }

    Folders folders;
    Engine::World world;
    Engine::HeadlessBackend backend{world, 540.f, 960.f};
    Engine::UISystem ui{world};
};

// Requests `view` and paints its first frame; the timing pauses while `between` is put
// back, so that every opening starts from the same screen. `view` is shown at the end.
template <class Folders>
void OpenAndPaint(benchmark::State& state, App<Folders>& app, View view, View between = View::About) {
    for (auto _ : state) {
        state.PauseTiming();
        app.selection().SetActiveScene(between);
        app.backend.CaptureFrame();
        state.ResumeTiming();
        app.selection().SetActiveScene(view);
        app.backend.CaptureFrame();
    }
}

}  // namespace ViewBench
