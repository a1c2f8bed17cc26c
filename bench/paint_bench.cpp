// Full repaints of a synthetic phone screen (540×960 logical): ~60 labels, ~30 rounded
// panels, 24 pictures (some multi-colour), a clipped scroll area and a side panel with
// its shadow, at scale 1 and 2, and the measures a layout pass asks. The warm case is the app's steady state (layouts and
// rasters cached); the cold case is a first frame. Set NOCTAVIS_PAINT_BENCH_PNG to a
// folder to also write each scene as PNG for a look.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/draw/Painter.h"

namespace {

using namespace Engine;

// Logical units, not pixels: the canvases below multiply both by the scale, so scale 2 gives
// 1080×1920 device pixels, four times as many as scale 1.
constexpr float WIDTH = 540.f, HEIGHT = 960.f;

// The constructor's push order is a contract with Paint, which takes labels by a running index: 0
// is the title, 1 to 40 are name and caption pairs for the 20 cards, 41 to 49 the wrapped rules
// texts, 50 to 59 the buttons and menu items. Adding or moving a label in one place means changing
// the other, or later items show the wrong text or read past the end.
struct Scene {
    std::vector<TextLayout> labels;
    std::vector<Picture> pictures;
    std::vector<Material> materials;

    Scene() {
        // One name holds markup characters; it goes through SetPlainText, unlike the captions,
        // whose colour tags go through SetRichText.
        const char* names[] = {"Nadia Varga", "<b>&Co</b> (typed)", "Theo Brandt", "Élise Moreau ☾"};
        TextStyle title;
        title.fontFamily = "Blankenburg";
        title.fontSize = 34.f;
        title.color = {0.95f, 0.9f, 0.85f, 1.f};
        title.horizontalAlignment = HorizontalAlignment::Center;
        title.verticalAlignment = VerticalAlignment::Middle;
        labels.emplace_back(title).SetRichText("Noctavis");
        TextStyle body;
        body.fontFamily = "EB Garamond";
        body.fontSize = 18.f;
        body.color = {0.9f, 0.9f, 0.9f, 1.f};
        TextStyle caption = body;
        caption.fontFamily = "DejaVu Sans";
        caption.fontSize = 13.f;
        caption.color = {0.7f, 0.7f, 0.75f, 1.f};
        caption.wrap = TextWrap::Ellipsis;
        for (int i = 0; i < 20; ++i) {
            labels.emplace_back(body).SetPlainText(names[i % 4]);
            // The count runs from 1 to 7 and then repeats, so the 20 captions share seven
            // different texts.
            labels.emplace_back(caption).SetRichText("Dice pool <color=#ff4040>(" + std::to_string(i % 7 + 1) +
                                                     " + 2)</color> · Strength, Brawl and a long tail that is cut");
        }
        TextStyle wrapped = body;
        wrapped.fontSize = 15.f;
        for (int i = 0; i < 9; ++i)
            labels.emplace_back(wrapped).SetRichText(
                "A messy critical happens when a hunger die shows a ten in a critical pair.\nThe beast wins.");
        TextStyle button = caption;
        button.fontSize = 16.f;
        button.color = Color::White();
        button.horizontalAlignment = HorizontalAlignment::Center;
        button.verticalAlignment = VerticalAlignment::Middle;
        button.wrap = TextWrap::NoWrap;
        for (const char* text : {"Roll", "Reroll", "Maximise", "Save", "Cancel", "Themes", "Characters", "Language",
                                 "About", "Settings"})
            labels.emplace_back(button).SetPlainText(text);

        // Cards cycle through the first three pictures, the dice use the first, and the side menu
        // uses the fourth, so this order matters too.
        for (const char* path : {"pictures/test/six_colors.svg", "pictures/test/two_colors.svg",
                                 "pictures/test/ring.svg", "pictures/test/white_square.svg"})
            pictures.push_back(Picture::Load(path));
        materials.push_back(Material::FromColors({{0.55f, 0.f, 0.f, 1.f}, {0.3f, 0.f, 0.f, 1.f}, {0.9f, 0.2f, 0.2f, 1.f},
                                                  {0.f, 0.f, 0.f, 1.f}, {1.f, 1.f, 1.f, 1.f}, {0.4f, 0.4f, 0.4f, 1.f}}));
        materials.push_back(Material::FromColors({{0.2f, 0.2f, 0.25f, 1.f}, {0.6f, 0.1f, 0.1f, 1.f}}));
    }

    // Leaves the scene's own lists unchanged and balances each push with a pop, so the benchmarks
    // can call it repeatedly on one painter. Items are painted back to front: later ones cover
    // earlier ones.
    void Paint(Painter& painter) {
        painter.Reset();
        painter.Clear({0.08f, 0.07f, 0.09f, 1.f});
        // Top bar.
        painter.FillRect({0, 0, WIDTH, 72}, {0.35f, 0.02f, 0.05f, 1.f});
        painter.DrawText(labels[0], {0, 0, WIDTH, 72});
        // A scrolling list of character cards, clipped to its viewport.
        painter.PushClip({0, 80, WIDTH, 640});
        painter.PushTransform({0, -37.5f});
        size_t label = 1;
        for (int i = 0; i < 20; ++i) {
            const float y = 96.f + static_cast<float>(i) * 52.f;
            const PaintRect card{16, y, WIDTH - 32, 46};
            // Card 12 lands at 96 + 12 × 52 - 37.5 = 682.5, still inside the viewport; card 13
            // lands at 734.5, below its end at 720.
            if (!painter.IsVisible(card)) {
                // A skipped card must still use up its name and caption, otherwise the rules
                // panels would start before label 41.
                label += 2;
                continue;
            }
            painter.FillRect(card, {0.16f, 0.14f, 0.17f, 1.f}, 10.f);
            PictureStyle icon;
            // The style holds a pointer into the materials list, which is filled in the
            // constructor and must not grow while painting.
            icon.material = &materials[static_cast<size_t>(i) % 2];
            icon.fit = PictureFit::PreserveAspect;
            painter.DrawPicture(pictures[static_cast<size_t>(i) % 3], {24, y + 5, 36, 36}, icon);
            painter.DrawText(labels[label++], {72, y + 2, 300, 24});
            painter.DrawText(labels[label++], {72, y + 24, WIDTH - 120, 18});
        }
        painter.PopTransform();
        painter.PopClip();
        // Rules text panels.
        for (int i = 0; i < 3; ++i) {
            const PaintRect panel{16.f + static_cast<float>(i) * 172.f, 730, 164, 150};
            painter.FillRect(panel, {0.2f, 0.18f, 0.22f, 1.f}, 12.f);
            painter.StrokeRect(panel, {0.5f, 0.1f, 0.1f, 1.f}, 2.f, 12.f);
            // The text width of 148 is the panel's 164 less 8 on each side; BM_MeasureLabelsWarm
            // asks for heights at this same width.
            for (int k = 0; k < 3; ++k) painter.DrawText(labels[label++], {panel.x + 8, panel.y + 8, 148, 134});
        }
        // Dice row and tinted icons.
        for (int i = 0; i < 12; ++i) {
            PictureStyle die;
            die.material = &materials[0];
            // Dice 0, 3, 6 and 9 get the bluish tint, so the row draws the same picture and
            // material in two tints.
            die.tint = i % 3 == 0 ? Color{0.8f, 0.8f, 1.f, 1.f} : Color::White();
            painter.DrawPicture(pictures[0], {12.f + static_cast<float>(i) * 44.f, 888, 40, 14}, die);
        }
        // Buttons.
        for (int i = 0; i < 5; ++i) {
            const PaintRect buttonRect{16.f + static_cast<float>(i) * 104.f, 908, 96, 44};
            painter.FillRect(buttonRect, {0.55f, 0.05f, 0.08f, 1.f}, 8.f);
            painter.DrawText(labels[label++], buttonRect);
        }
        // The side panel half open, its shadow, and its menu.
        painter.PushAlpha(0.3f);
        painter.FillRect({0, 0, WIDTH, HEIGHT}, Color::Black());
        // Popped before the side panel, so that the 0.3 applies to the black veil alone and not to
        // the panel or its shadow.
        painter.PopAlpha();
        const PaintRect side{0, 0, 200, HEIGHT};
        // Drawn before the panel's fill, which then covers the part of the shadow lying under it.
        painter.DrawShadow(side, {0.f, 0.f, 0.f, 0.9f}, 24.f, 0.f, {8, 0});
        painter.FillRect(side, {0.12f, 0.1f, 0.13f, 1.f});
        for (int i = 0; i < 5; ++i) {
            const PaintRect item{12, 100.f + static_cast<float>(i) * 60.f, 176, 50};
            painter.FillRect(item, {0.25f, 0.05f, 0.07f, 1.f}, 6.f);
            PictureStyle tinted;
            tinted.tint = {0.9f, 0.75f, 0.3f, 1.f};
            painter.DrawPicture(pictures[3], {24, item.y + 13, 24, 24}, tinted);
            painter.DrawText(labels[label++], item);
        }
    }
};

// Paints on a canvas and painter of its own, so the measured ones are untouched. The scale goes
// into the file name, as in paint_bench_x2.png, which keeps the two scales from overwriting each
// other.
void WritePngIfAsked(Scene& scene, float scale) {
    const char* folder = std::getenv("NOCTAVIS_PAINT_BENCH_PNG");
    if (!folder || !*folder) return;
    Canvas canvas(static_cast<int>(WIDTH * scale), static_cast<int>(HEIGHT * scale));
    Painter painter(canvas, scale);
    scene.Paint(painter);
    canvas.WritePng(std::filesystem::path(folder) / ("paint_bench_x" + std::to_string(static_cast<int>(scale)) + ".png"));
}

// Scene, canvas and painter live across all iterations, and the first paint and the optional PNG
// come before the timed loop.
void BM_RepaintWarm(benchmark::State& state) {
    const float scale = static_cast<float>(state.range(0));
    Scene scene;
    Canvas canvas(static_cast<int>(WIDTH * scale), static_cast<int>(HEIGHT * scale));
    Painter painter(canvas, scale);
    scene.Paint(painter);  // first frame fills the caches
    WritePngIfAsked(scene, scale);
    for (auto _ : state) {
        scene.Paint(painter);
        // Inside the timed part, so that drawing the painter may still hold back counts towards
        // the frame.
        painter.Flush();
        benchmark::ClobberMemory();
    }
}

// Only the layouts and picture rasters are made new for each iteration; the canvas and painter are
// reused, so their creation is not in the figures.
void BM_RepaintCold(benchmark::State& state) {
    const float scale = static_cast<float>(state.range(0));
    Canvas canvas(static_cast<int>(WIDTH * scale), static_cast<int>(HEIGHT * scale));
    Painter painter(canvas, scale);
    for (auto _ : state) {
        state.PauseTiming();
        // Without this, every iteration after the first would find the rasters left by the one
        // before. It runs with the timer paused, as does building the scene.
        Picture::ClearRasterCache();
        Scene scene;  // new layouts: nothing measured yet
        state.ResumeTiming();
        scene.Paint(painter);
        painter.Flush();
        benchmark::ClobberMemory();
    }
}

// What a layout pass asks of every label each frame once nothing changes.
void BM_MeasureLabelsWarm(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        float total = 0.f;
        for (const TextLayout& label : scene.labels) total += label.PreferredWidth() + label.PreferredHeight(148.f);
        // Keeps the sum in use, so the compiler cannot drop the measuring calls as having no
        // effect.
        benchmark::DoNotOptimize(total);
    }
}

}  // namespace

BENCHMARK(BM_MeasureLabelsWarm)->Unit(benchmark::kMicrosecond);
// The argument is the scale. Each scale runs nine times and only the aggregates, such as mean and
// median, are printed.
BENCHMARK(BM_RepaintWarm)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RepaintCold)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
