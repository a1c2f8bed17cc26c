// The shell's look read back from the painted frame: the open panel's overlay dims
// everything outside the panel, the top bar included; the panel's rows letter their view
// in the panel's text colour and mark the view on screen; the views' background.

#include <cstdlib>
#include <memory>
#include <vector>

#include "app/themes/ThemeVyrButtonLanguage.h"
#include "engine/draw/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/app/shell/AppFixture.h"
#include "tests/engine/ui/UITest.h"

namespace NoctavisTools::Testing {
namespace {

using View = BaseView::NoctavisView;
using Engine::Testing::NearColor;
using Engine::Vector2;

class ShellLookTest : public AppFixture {
protected:
    void StartIn(const char* themeFile) {
        Start();
        _theme = Must(manager().gameDataManager.get()).GetThemeData(themeFile);
        ASSERT_TRUE(Must(manager().gameDataManager.get()).SetApplicationTheme(Must(_theme.get()), false));
        backend().RunFrame();
    }
    Engine::Color PixelAt(Vector2 at) {
        backend().CaptureFrame();
        return Engine::Canvas(backend().frame()).ColorAt(static_cast<int>(at.x), static_cast<int>(at.y));
    }
    // A point of the sound icon itself (painted in the bar's text colour), found in its button.
    Vector2 SoundIconPoint() {
        const Engine::Rect rect = Find("Screen/TopBarSlot/TopBar/SoundButton").screenRect();
        backend().CaptureFrame();
        const Engine::Canvas canvas(backend().frame());
        for (float y = rect.y; y < rect.yMax(); ++y)
            for (float x = rect.x; x < rect.xMax(); ++x)
                if (NearColor(canvas.ColorAt(static_cast<int>(x), static_cast<int>(y)), _theme->primaryOnColorText, 0.02f))
                    return {x, y};
        ADD_FAILURE() << "no pixel of the sound icon";
        return rect.center();
    }
    NoctavisSceneButton& ButtonOf(View view) {
        for (const auto& handle : sidePanel().sceneButtons())
            if (NoctavisSceneButton* button = handle.get(); button && button->view() == view) return *button;
        ADD_FAILURE() << "no button for the view";
        std::abort();
    }
    // The accent at the left end of a row, halfway down.
    Vector2 AccentPoint(View view) {
        const Engine::Rect row = ButtonOf(view).element().screenRect();
        return {row.x + 2.f, row.center().y};
    }

    std::shared_ptr<ThemeData> _theme;
};

TEST_F(ShellLookTest, OverlayDimsTheTopBarAndTheViewOutsideThePanel) {
    // BlueAndYellow letters the bar in white, so an undimmed icon would stand out.
    for (const char* file : {"BlueAndYellow.json", "RedAndBlack.json"}) {
        StartIn(file);
        const std::vector<Vector2> points{SoundIconPoint(), {440.f, 12.f}, {440.f, 50.f}, {440.f, 600.f}};
        std::vector<Engine::Color> before;
        for (Vector2 p : points) before.push_back(PixelAt(p));

        OpenPanel();
        const float dim = Must(Find("Screen/SidePanel/CloseOverview").GetComponent<Engine::Image>()).color().a;
        ASSERT_GT(dim, 0.3f);
        for (size_t i = 0; i < points.size(); ++i) {
            const Engine::Color expected = Engine::LerpColor(before[i], Engine::Color::Black(), dim);
            EXPECT_TRUE(NearColor(PixelAt(points[i]), {expected.r, expected.g, expected.b, 1.f}, 3.f / 255.f))
                << file << " at " << points[i].x << "," << points[i].y;
        }
        // Closed again, the bar is as bright as before.
        backend().Tap({500.f, 500.f});
        backend().RunSeconds(SLIDE + 0.05);
        EXPECT_TRUE(NearColor(PixelAt(points[0]), before[0])) << file;
    }
}

TEST_F(ShellLookTest, PanelRowsMarkTheViewOnScreenOnly) {
    StartIn("RedAndBlack.json");
    OpenPanel();
    for (const auto& handle : sidePanel().sceneButtons()) {
        NoctavisSceneButton& button = Must(handle.get());
        EXPECT_EQ(button.marked(), button.view() == View::V5Roll2D);
        // Rows letter their view in the panel's text colour, not on a block of colour.
        const auto* label = Must(button.element().Find("Text")).GetComponent<Engine::Label>();
        EXPECT_EQ(Must(label).color(), _theme->secondaryOnColorText);
    }
    EXPECT_TRUE(NearColor(PixelAt(AccentPoint(View::V5Roll2D)), _theme->primaryColor));
    EXPECT_FALSE(NearColor(PixelAt(AccentPoint(View::About)), _theme->primaryColor, 0.1f));

    // Another view chosen: the mark follows it the next time the panel opens.
    TapSceneButton(View::About);
    ASSERT_EQ(activeView().noctavisView(), View::About);
    OpenPanel();
    EXPECT_TRUE(ButtonOf(View::About).marked());
    EXPECT_FALSE(ButtonOf(View::V5Roll2D).marked());
    EXPECT_TRUE(NearColor(PixelAt(AccentPoint(View::About)), _theme->primaryColor));
    EXPECT_FALSE(NearColor(PixelAt(AccentPoint(View::V5Roll2D)), _theme->primaryColor, 0.1f));
}

TEST_F(ShellLookTest, PressedRowShowsAVeilThatLeavesWithThePointer) {
    StartIn("RedAndBlack.json");
    OpenPanel();
    const Engine::Rect row = ButtonOf(View::Option).element().screenRect();
    const Vector2 at{row.x + row.width * 0.8f, row.center().y};  // beside the label
    const Engine::Color idle = PixelAt(at);
    backend().QueuePointerDown(at);
    backend().RunSeconds(0.2);
    const Engine::Color pressed = PixelAt(at);
    EXPECT_GT(pressed.r, idle.r + 0.05f);  // a light veil over the dark panel
    // Dragged off and released elsewhere: no view opens and the veil goes.
    backend().QueuePointerMove({row.center().x, row.yMax() + 200.f});
    backend().QueuePointerUp({row.center().x, row.yMax() + 200.f});
    backend().RunSeconds(0.2);
    EXPECT_EQ(activeView().noctavisView(), View::V5Roll2D);
    EXPECT_TRUE(NearColor(PixelAt(at), idle));
}

TEST_F(ShellLookTest, LanguageRowsTickTheSelectedLanguageOnly) {
    StartIn("WhiteAndBlack.json");
    TapSceneButton(View::Option);
    auto rows = activeView().element().GetComponentsInChildren<ThemeVyrButtonLanguage>();
    ASSERT_EQ(rows.size(), 2u);
    auto tickAlpha = [](ThemeVyrButtonLanguage* row) {
        return Must(Must(row->element().Find("Tick")).GetComponent<Engine::Image>()).paintColor().a;
    };
    auto expectTicked = [&](const char* name) {
        backend().RunSeconds(0.2);
        for (ThemeVyrButtonLanguage* row : rows) {
            const bool ticked = row->value().name == name;
            EXPECT_NEAR(tickAlpha(row), ticked ? 1.f : 0.f, 0.01f) << row->value().name;
            // The tick sits clear of the name, both inside the row.
            const Engine::Rect tick = Must(row->element().Find("Tick")).screenRect();
            EXPECT_GT(tick.x, Must(row->element().Find("Text")).screenRect().xMax());
            EXPECT_LE(tick.xMax(), row->element().screenRect().xMax());
        }
    };
    expectTicked("English (en)");
    for (ThemeVyrButtonLanguage* row : rows)
        if (row->value().name == "French (fr)") TapOn(row->element());
    expectTicked("French (fr)");
}

TEST_F(ShellLookTest, OnANarrowScreenThePanelLeavesAStripToTapItClosed) {
    _screenSize = {360.f, 640.f};
    StartIn("RedAndBlack.json");
    OpenPanel();
    const Engine::Rect panel = Find("Screen/SidePanel/Panel").screenRect();
    EXPECT_GE(360.f - panel.xMax(), 44.f);
    backend().Tap({(panel.xMax() + 360.f) / 2.f, 320.f});
    backend().RunSeconds(SLIDE + 0.05);
    EXPECT_FALSE(sidePanel().opened());
    // Closed, nothing of the panel or its shadow is left on screen.
    EXPECT_LT(Find("Screen/SidePanel/Panel").screenRect().xMax(), -20.f);
}

}  // namespace
}  // namespace NoctavisTools::Testing
