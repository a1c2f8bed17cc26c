// The roll view inside the app's view container: every part on screen and tappable on a
// tall phone, a small one and in landscape, and its colours following the theme.

#include <string>
#include <vector>

#include "app/dice/RollViewLayout.h"
#include "app/dice/Simple2DDiceScene.h"
#include "app/dice/SliderOptionPanel.h"
#include "app/dice/SliderOptionView.h"
#include "engine/draw/Canvas.h"
#include "engine/services/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "tests/app/shell/AppFixture.h"
#include "tests/engine/ui/UITest.h"

namespace NoctavisTools::Testing {
namespace {

using Engine::Rect;

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float E = 0.5f;
    return inner.x >= outer.x - E && inner.y >= outer.y - E && inner.xMax() <= outer.xMax() + E &&
           inner.yMax() <= outer.yMax() + E;
}
bool Apart(const Rect& a, const Rect& b) {
    return a.xMax() <= b.x + 0.5f || b.xMax() <= a.x + 0.5f || a.yMax() <= b.y + 0.5f || b.yMax() <= a.y + 0.5f;
}
std::string Show(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

class RollViewFitTest : public AppFixture {
protected:
    Simple2DDiceScene& Scene() { return Must(dynamic_cast<Simple2DDiceScene*>(&activeView())); }
    SliderOptionView& Sliders() {
        auto& panel = Must(dynamic_cast<SliderOptionPanel*>(Scene()._optionPanel.get()));
        return Must(dynamic_cast<SliderOptionView*>(panel.activeView()));
    }
    Rect Container() { return Find("Screen/Views").screenRect(); }

    // A tap on a slider's track where it reads `value`.
    void TapSliderAt(VyrUI::UIElements::VyrSlider& titled, float value) {
        Engine::Slider& slider = Must(titled._slider.get());
        const Rect r = Must(Must(slider.handleRect()).parent()).screenRect();
        const float t = (value - slider.minValue()) / (slider.maxValue() - slider.minValue());
        backend().Tap({r.x + r.width * t, r.y + r.height / 2.f});
        backend().RunFrame();
    }
};

struct FitCase {
    float width, height;
    int pool;
};

TEST_F(RollViewFitTest, EveryPartOnScreenAndTappableAtEachSize) {
    for (const FitCase c : {FitCase{540.f, 960.f, 5}, FitCase{360.f, 640.f, 5}, FitCase{960.f, 540.f, 5},
                            FitCase{540.f, 960.f, 30}, FitCase{360.f, 640.f, 30}, FitCase{960.f, 540.f, 30}}) {
        const std::string size = std::to_string(static_cast<int>(c.width)) + "x" +
                                 std::to_string(static_cast<int>(c.height)) + ", " + std::to_string(c.pool) + " dice";
        _screenSize = {c.width, c.height};
        Start();
        Simple2DDiceScene& scene = Scene();
        TapSliderAt(Must(Sliders()._diceSlider.get()), static_cast<float>(c.pool));
        ASSERT_EQ(scene.sceneDices().size(), static_cast<size_t>(c.pool)) << size;

        // A hunger 10 and a normal 10: a messy critical, with strategies offered.
        std::vector<int> values{9, 9};
        values.resize(static_cast<size_t>(c.pool), 2);
        size_t next = 0;
        Engine::ScopedRandomSource random([&](int min, int) { return next < values.size() ? values[next++] : min; });
        const Rect container = Container();
        const Rect roll = Must(scene._rollDices.get()).element().screenRect();
        EXPECT_TRUE(Inside(roll, container)) << size << " roll " << Show(roll);
        TapOn(Must(scene._rollDices.get()).element());
        ASSERT_TRUE(backend().RunUntil([&] { return scene.showingAResult(); }, 300)) << size;
        EXPECT_NE(Must(scene._resultText.get()).text().find("Messy critical"), std::string::npos) << size;

        const Rect panel = Must(scene._optionPanel.get()).element().screenRect();
        const Rect dice = Must(scene._diceParent.get()).screenRect();
        const Rect reading = Must(scene._resultText.get()).element().screenRect();
        const Rect strategies = Must(scene._strategyParent.get()).screenRect();
        for (const Rect& part : {panel, dice, reading, strategies})
            EXPECT_TRUE(Inside(part, container)) << size << " " << Show(part) << " in " << Show(container);
        for (const Rect& part : {panel, reading, strategies, roll}) EXPECT_TRUE(Apart(part, dice)) << size;
        EXPECT_TRUE(Apart(strategies, roll) && Apart(reading, strategies)) << size;
        for (Simple2DV5Dice* d : scene.sceneDices())
            EXPECT_TRUE(Inside(d->element().screenRect(), dice)) << size << " die " << Show(d->element().screenRect());

        // Each strategy offered is a button of its own on screen; a tap selects its dice.
        std::vector<Rect> shown;
        for (auto s : {V5WillPowerStrategy::MaximiseSucess, V5WillPowerStrategy::SeekCritical,
                       V5WillPowerStrategy::AvoidMessy}) {
            const Engine::Element& button = Must(scene.strategyButton(s)).element();
            if (!button.activeInHierarchy()) continue;
            const Rect r = button.screenRect();
            EXPECT_TRUE(Inside(r, strategies)) << size << " strategy " << Show(r);
            for (const Rect& other : shown) EXPECT_TRUE(Apart(r, other)) << size;
            shown.push_back(r);
        }
        ASSERT_FALSE(shown.empty()) << size;
        backend().Tap(shown.front().center());
        backend().RunFrame();
        EXPECT_GT(scene.CountSelectedDices(), 0) << size;
    }
}

TEST_F(RollViewFitTest, ThemeSwitchRepaintsTheRollView) {
    Start();
    Simple2DDiceScene& scene = Scene();
    const auto& optionPanel = Must(Find("Screen/Views").GetComponentInChildren<SliderOptionPanel>());
    const Rect cardRect = Must(optionPanel._optionViewParent.get()).screenRect();
    // Low on the option card, under the sliders, and just beside it on the view background.
    const Engine::Vector2 card{cardRect.x + 40.f, cardRect.yMax() - 30.f};
    const Engine::Vector2 beside{cardRect.x - 4.f, card.y};
    const Rect roll = Must(scene._rollDices.get()).element().screenRect();
    const Engine::Vector2 rollEdge{roll.x + 10.f, roll.center().y};
    std::vector<Engine::Color> cards;
    for (const char* file : {"BlueAndYellow.json", "WhiteAndBlack.json", "RedAndBlackLight.json", "RedAndBlack.json"}) {
        auto theme = Must(manager().gameDataManager.get()).GetThemeData(file);
        ASSERT_TRUE(manager().gameDataManager->SetApplicationTheme(*theme, false));
        backend().RunFrame();
        backend().CaptureFrame();
        const Engine::Canvas canvas(backend().frame());
        auto at = [&](Engine::Vector2 p) { return canvas.ColorAt(static_cast<int>(p.x), static_cast<int>(p.y)); };
        // The card: the view's text colour faintly over the background beside it.
        const Engine::Color background = at(beside);
        const Engine::Color text = theme->secondaryOnColorText;
        const float a = 0.06f;
        const Engine::Color expected{background.r + (text.r - background.r) * a,
                                     background.g + (text.g - background.g) * a,
                                     background.b + (text.b - background.b) * a, 1.f};
        EXPECT_TRUE(Engine::Testing::NearColor(at(card), expected, 3.f / 255.f)) << file;
        EXPECT_TRUE(Engine::Testing::NearColor(at(rollEdge), theme->primaryColor)) << file;
        EXPECT_EQ(Must(scene._resultText.get()).color(), theme->secondaryOnColorText) << file;
        cards.push_back(at(card));
    }
    // The light grey and the light red themes share their view colours; the others differ.
    EXPECT_FALSE(Engine::Testing::NearColor(cards.front(), cards.back()));
}

}  // namespace
}  // namespace NoctavisTools::Testing
