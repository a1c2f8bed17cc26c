// The character editor on the whole app at 540×960, over a full sheet (every attribute,
// skill and discipline rated, ten advantages, ten favourite rolls): from the tap on the
// sheet's tile in the character list to the editor's first frame painted, against the
// tap on the side panel's row that opens the about view; and every frame of a fling
// through the whole form, painted, against a repaint of a frame where nothing moves.
//
//   build/release/bench/character_editor_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/characters/CharacterSelectionScene.h"
#include "app/characters/CreateCharacterScene.h"
#include "app/data/KeyTypes.h"
#include "app/main/views/NoctavisViews.h"
#include "app/shell/ApplicationManager.h"
#include "app/shell/ApplicationScreen.h"
#include "app/shell/BaseSceneSelection.h"
#include "app/shell/NoctavisVyrSidePanel.h"
#include "bench/RatioReporter.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Storage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "vyrspace/json/VyrJson.h"

namespace {

using namespace NoctavisTools;
using View = BaseView::NoctavisView;

// The side panel's slide time in seconds, shared by the app's options and the wait in the side
// panel benchmark, so that the two can't drift apart.
constexpr float SLIDE = 0.05f;

// A data folder holding the full sheet, and a preferences folder, removed afterwards.
struct Folders {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "noctavis-editor-bench";
    Folders() {
        // Clears what an interrupted run may have left, so that the list starts with this one
        // sheet. The paths are set and the sheet written here, before an App is built over them.
        std::filesystem::remove_all(root);
        Engine::Storage::SetPersistentDataPath(root / "data");
        Engine::PlayerPrefs::SetFolder(root / "config");
        std::filesystem::create_directories(root / "data" / "Characters");
        Engine::Storage::WriteFileAtomic(root / "data" / "Characters" / "Full.json",
                                         VyrSpace::VyrJson::Serialize(FullSheet().ToDictionary(), false));
    }
    ~Folders() {
        // The global paths are reset before the folder goes, so nothing later in the process is
        // pointed at a deleted place.
        Engine::Storage::SetPersistentDataPath({});
        Engine::PlayerPrefs::SetFolder({});
        std::filesystem::remove_all(root);
    }

    // Builds the sheet in memory from the default key library, so a key added there to one of
    // these types is rated here without a change.
    static CharacterData FullSheet() {
        const SOKeysLibrary keys = SOKeysLibrary::CreateDefault();
        CharacterData sheet;
        sheet.name = "Full";
        sheet.kClan = "TOREADOR";
        sheet.title = "Harpy";
        sheet.sect = "Camarilla";
        for (const char* type :
             {KeyTypes::ATTRIBUTES_PHYSICAL, KeyTypes::ATTRIBUTES_SOCIAL, KeyTypes::ATTRIBUTES_MENTAL})
            for (const std::string& key : keys.GetKeysOfType(type)) sheet.kAttributes.Set(key, 3);
        for (const std::string& key : keys.GetKeysOfType(KeyTypes::SKILLS)) {
            CharacterData::Ratings skill;
            // A skill holds a set of ratings of its own, not a single number; here it gets just
            // the main one.
            skill.Set(CharacterData::SKILL_MAIN, 2);
            sheet.kSkills.Set(key, std::move(skill));
        }
        for (const std::string& key : keys.GetKeysOfType(KeyTypes::DISCIPLINES)) sheet.kDisciplines.Set(key, 1);
        // Ratings run 1 to 5 twice: "Advantage 1" gets 1, "Advantage 5" gets 5, "Advantage 6" gets
        // 1 again.
        for (int i = 0; i < 10; ++i) sheet.backgrounds.Set("Advantage " + std::to_string(i + 1), i % 5 + 1);
        for (int i = 0; i < 10; ++i) {
            // Alternates the two kinds of roll, five of each: even i gives "Fixed 0", "Fixed 2"
            // and so on with the values 1, 3, 5, 7, 9, odd i gives "Stat 1" to "Stat 9". The stat
            // rolls name "Advantage 1", which the loop above has stored.
            if (i % 2 == 0) {
                sheet.favRollDatas.Set("Fixed " + std::to_string(i), std::make_unique<FavFixedRollData>(i + 1));
                continue;
            }
            sheet.favRollDatas.Set(
                "Stat " + std::to_string(i),
                std::make_unique<FavStatRollData>("STRENGHT", "BRAWL", "POTENCE", "Advantage 1", "1"));
        }
        sheet.health = DamageableStat(8, 2, 1);
        sheet.willpower = DamageableStat(6, 1, 0);
        sheet.characterColor = ColorData(std::string(ColorData::CUSTOM_VALUE), Engine::Color{0.6f, 0.2f, 0.8f, 1.f});
        sheet.characterDiceColor = DiceData::GetAppDefault();
        return sheet;
    }
};

// The whole app at 540×960 over the folders, started on the character list.
struct App {
    App() : backend(world, 540.f, 960.f), ui(world) {
        ApplicationScreenOptions options = NoctavisScreenOptions();
        options.startView = View::CharacterList;
        options.sidePanelAnimationTime = SLIDE;
        BuildApplicationScreen(world, options);
        // First waits for the list to be the active view, then lets it settle, so that no start-up
        // work is left to fall into a timed section.
        backend.RunUntil([this] { return shown(View::CharacterList); }, 60);
        backend.RunUntilIdle(120);
    }
    BaseSceneSelection& selection() const { return *BaseSceneSelection::instance(); }
    // Checks for a missing selection as well as a missing view, since the constructor polls this
    // while the app is still starting.
    bool shown(View view) const {
        const BaseView* active = BaseSceneSelection::instance() ? selection().activeView() : nullptr;
        return active && active->noctavisView() == view;
    }
    // The list drawn anew, as the player finds it when coming back to it: its sheet's tile.
    std::optional<Engine::Vector2> FreshListTile() {
        // Leaves for the about view first, so that the list is really entered again instead of
        // being asked for while already shown.
        selection().SetActiveScene(View::About);
        selection().SetActiveScene(View::CharacterList);
        backend.RunUntilIdle(120);
        auto* list = dynamic_cast<CharacterSelectionScene*>(selection().activeView());
        // The tile used is the one at index 1, so a list with fewer than two entries counts as
        // having no tile.
        if (!list || list->characterPanelParentViews().size() < 2) return std::nullopt;
        const CharacterPanelParentView* tile = list->characterPanelParentViews()[1].get();
        if (!tile) return std::nullopt;
        return tile->element().screenRect().center();
    }
    // Null when no view or a different one is active, which lets callers use it as the test that
    // the editor has opened.
    CreateCharacterScene* editor() const { return dynamic_cast<CreateCharacterScene*>(selection().activeView()); }
    // The editor opened from the tile and settled: its scroll view.
    Engine::ScrollRect* OpenEditor() {
        // Null at any failed step: no tile, an editor that did not open, or an editor without a
        // scroll view.
        const auto tile = FreshListTile();
        if (!tile) return nullptr;
        backend.Tap(*tile);
        backend.RunUntilIdle(120);
        CreateCharacterScene* opened = editor();
        return opened ? opened->_currentScrollRect.get() : nullptr;
    }

    // The world comes first because the backend and the UI system are built on it; being destroyed
    // in reverse order, they are gone before it.
    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::UISystem ui;
};

// Every iteration opens the editor from a freshly drawn list, with the redraw left out of the
// timing.
void OpenEditorFromTile(benchmark::State& state) {
    // Declared before the app so that the paths are set when it starts, and destroyed after it, so
    // the files outlive everything that may use them.
    Folders folders;
    Engine::LogCapture quiet;
    App app;
    for (auto _ : state) {
        state.PauseTiming();
        const auto tile = app.FreshListTile();
        // Read after the list has settled, so that the frames counted from here on come from the
        // tap.
        const int64_t painted = app.backend.paintedFrames();
        if (!tile) {
            state.SkipWithError("no tile");
            break;
        }
        state.ResumeTiming();
        app.backend.Tap(*tile);  // the press, then the release that opens and paints the editor
        // Guards the figure: a tap that missed would look very fast. With 100 frames painted
        // before, the count must reach at least 102, one for the press and one for the release.
        if (!app.editor() || app.backend.paintedFrames() < painted + 2) state.SkipWithError("the editor did not open");
    }
}
BENCHMARK(OpenEditorFromTile)->Unit(benchmark::kMillisecond);

// The yardstick for the editor: also one tap that changes the view, but to the about view. The
// list is shown and the panel opened again before each tap, untimed.
void OpenEditorFromTile_PeerAboutFromSidePanel(benchmark::State& state) {
    Folders folders;
    Engine::LogCapture quiet;
    App app;
    auto* panel = Engine::FindObjectOfType<NoctavisVyrSidePanel>(true);
    if (!panel) {
        state.SkipWithError("no side panel");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        app.selection().SetActiveScene(View::CharacterList);
        panel->SetOpenState(true);
        // Runs 0.1 s for a slide of 0.05 s, so the panel has come to rest before the row's
        // position is read; a centre taken during the slide would be out of date by the tap.
        app.backend.RunSeconds(SLIDE + 0.05);
        Engine::Vector2 row;
        for (const auto& button : panel->sceneButtons())
            if (button && button->view() == View::About) row = button->element().screenRect().center();
        state.ResumeTiming();
        app.backend.Tap(row);
        if (!app.shown(View::About)) state.SkipWithError("the about view did not open");
    }
}
// The same unit as the benchmark it is compared with; the reporter keeps times in each run's own
// unit, so differing units would distort the ratio printed by main.
BENCHMARK(OpenEditorFromTile_PeerAboutFromSidePanel)->Unit(benchmark::kMillisecond);

// One frame of a fling down or up the whole form, each painted.
void FlingFrame(benchmark::State& state) {
    Folders folders;
    Engine::LogCapture quiet;
    App app;
    Engine::ScrollRect* scroll = app.OpenEditor();
    if (!scroll) {
        state.SkipWithError("no editor");
        return;
    }
    // The sign is flipped before first use, so the first fling runs at +4000 from position 0 and
    // the next at -4000 from position 1.
    float speed = -4000.f;
    int64_t frames = 0;
    const int64_t painted = app.backend.paintedFrames();
    for (auto _ : state) {
        // Zero velocity means that no fling has started yet or the last one has ended. The next is
        // set up from the opposite end with the clock stopped, so iterations time moving frames.
        if (scroll->velocity().y == 0.f) {
            state.PauseTiming();
            speed = -speed;
            scroll->SetVerticalNormalizedPosition(speed > 0.f ? 0.f : 1.f);
            scroll->SetVelocity({0.f, speed});
            state.ResumeTiming();
        }
        app.backend.RunFrame();
        ++frames;
    }
    // Shows whether the frame time includes painting: 1 when every frame was painted, 0.5 if half
    // of them were skipped.
    state.counters["painted share"] =
        static_cast<double>(app.backend.paintedFrames() - painted) / static_cast<double>(frames);
}
BENCHMARK(FlingFrame)->Unit(benchmark::kMillisecond);

void FlingFrame_PeerStillRepaint(benchmark::State& state) {
    Folders folders;
    Engine::LogCapture quiet;
    App app;
    // Uses the same settled editor as the fling, so the two differ in the scrolling and not in
    // what is on the screen.
    if (!app.OpenEditor()) {
        state.SkipWithError("no editor");
        return;
    }
    for (auto _ : state) app.backend.CaptureFrame();
}
BENCHMARK(FlingFrame_PeerStillRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

// Written out in place of BENCHMARK_MAIN because the ratios need the reporter after all runs have
// finished.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Stops on an unknown flag before any benchmark runs, so a mistyped option does not cost a
    // whole run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nOver their peers (medians, wall / CPU time):\n");
    // The names must match the benchmark functions, and the suffixes added below their peers; a
    // name that matches nothing finds no medians and its line is silently left out.
    for (const char* name : {"OpenEditorFromTile", "FlingFrame"}) {
        const auto run = reporter.Medians(name);
        const auto peer = reporter.Medians(
            std::string(name) + (std::string(name) == "FlingFrame" ? "_PeerStillRepaint" : "_PeerAboutFromSidePanel"));
        // Both must have run, so a filter that drops either one prints no ratio. Medians of 12 ms
        // against 8 ms print as 1.50x, above 1 meaning slower than the peer.
        if (run && peer)
            std::printf("  %-20s %.2fx / %.2fx\n", name, run->first / peer->first, run->second / peer->second);
    }
    benchmark::Shutdown();
    return 0;
}
