// The side panel's slide: timing, reversal in mid-slide, the overlay and shadow, Escape,
// and slides that have nothing to animate.

#include <cmath>

#include "engine/ui/Button.h"
#include "tests/vyrui/WidgetTestSupport.h"
#include "vyrui/UIElements/VyrSidePanel.h"

namespace VyrUITest {
namespace {

using VyrUI::UIElements::VyrSidePanel;

// A 300-wide panel (x 0 open, -300 closed) over a full-screen overlay, built as a
// template so that the creation step sees its fields.
class VyrSidePanelTest : public WidgetTest {
protected:
    VyrSidePanel& Make(float animationTime = 1.f, float open = 0.f, float close = -300.f) {
        VyrSidePanel* made = nullptr;
        Engine::Instantiate(screen, "Holder", [&](Engine::Element& root) {
            root.Stretch();
            Engine::Element& overlay = root.AddChild("Overlay");
            overlay.Stretch();
            overlay.AddComponent<Engine::Image>().SetColor({0.f, 0.f, 0.f, 0.5f});
            auto& overlayButton = overlay.AddComponent<Engine::Button>();
            Engine::Element& panel = root.AddChild("Panel");
            panel.SetAnchors({0.f, 0.f}, {0.f, 1.f});
            panel.SetPivot({0.f, 0.5f});
            panel.SetSizeDelta({300.f, 0.f});
            panel.SetAnchoredPosition({0.f, 7.f});
            panel.AddComponent<Engine::Image>();
            Engine::Element& shadow = panel.AddChild("Shadow");
            auto& side = root.AddComponent<VyrSidePanel>();
            side._closeOverview = overlayButton;
            side._panel = panel;
            side._dropShadow = shadow;
            side._animationTime = animationTime;
            side._openPosition = open;
            side._closePosition = close;
            _panel = &panel;
            _overlay = &overlay;
            _shadow = &shadow;
            made = &side;
        });
        backend.RunFrame();
        return *made;
    }
    float X() const { return _panel->anchoredPosition().x; }
    void Seconds(double s) { backend.RunSeconds(s); }

    Engine::Element* _panel = nullptr;
    Engine::Element* _overlay = nullptr;
    Engine::Element* _shadow = nullptr;
};

TEST_F(VyrSidePanelTest, StartsClosedAndSlidesLinearlyOverTheAnimationTime) {
    VyrSidePanel& side = Make();
    EXPECT_FLOAT_EQ(X(), -300.f);
    EXPECT_FALSE(_overlay->activeSelf());
    EXPECT_FALSE(_shadow->activeSelf());

    side.SetOpenState(true);
    EXPECT_TRUE(_overlay->activeSelf());
    EXPECT_TRUE(_shadow->activeSelf());
    Seconds(0.5);
    EXPECT_NEAR(X(), -150.f, 6.f);
    EXPECT_TRUE(side.inTransition());
    EXPECT_FALSE(side.opened());
    Seconds(0.6);
    EXPECT_FLOAT_EQ(X(), 0.f);
    EXPECT_TRUE(side.opened());
    EXPECT_FALSE(side.inTransition());
    EXPECT_FLOAT_EQ(_panel->anchoredPosition().y, 7.f);  // only x moves

    // Closing: the overlay goes at once, the shadow only when the slide ends.
    side.SetOpenState(false);
    EXPECT_FALSE(_overlay->activeSelf());
    Seconds(0.5);
    EXPECT_TRUE(_shadow->activeSelf());
    Seconds(0.6);
    EXPECT_FALSE(_shadow->activeSelf());
    EXPECT_FLOAT_EQ(X(), -300.f);
}

TEST_F(VyrSidePanelTest, EscapeInMidSlideReversesForTheShareOfTimeCovered) {
    VyrSidePanel& side = Make();
    side.SetOpenState(true);
    Seconds(0.4);
    const float reached = X();
    ASSERT_GT(reached, -300.f);
    side.SetOpenState(true);  // the state already being reached: ignored
    EXPECT_TRUE(side.targetOpenedState());

    backend.PressKey(Engine::KeyCode::Escape);
    EXPECT_FALSE(side.targetOpenedState());
    EXPECT_FALSE(_overlay->activeSelf());
    // Back from where it was: the distance covered took about 0.4 s, so does the way back.
    Seconds(0.3);
    EXPECT_TRUE(side.inTransition());
    Seconds(0.2);
    EXPECT_FALSE(side.inTransition());
    EXPECT_FLOAT_EQ(X(), -300.f);
    EXPECT_FALSE(side.opened());
}

TEST_F(VyrSidePanelTest, EscapeDoesNothingWhenNotAsked) {
    VyrSidePanel& side = Make();
    side._escapeToggleMenu = false;
    backend.PressKey(Engine::KeyCode::Escape);
    Seconds(1.1);
    EXPECT_FALSE(side.targetOpenedState());
    EXPECT_FLOAT_EQ(X(), -300.f);
}

TEST_F(VyrSidePanelTest, SlidesWithNothingToAnimateEndAtOnce) {
    struct Case {
        float time, open, close;
        const char* what;
    };
    const Case cases[] = {
        {0.f, 0.f, -300.f, "zero time"},
        {-1.f, 0.f, -300.f, "negative time"},
        {1.f, -50.f, -50.f, "equal positions"},
    };
    for (const Case& c : cases) {
        VyrSidePanel& side = Make(c.time, c.open, c.close);
        side.SetOpenState(true);
        EXPECT_FALSE(side.inTransition()) << c.what;
        EXPECT_TRUE(side.opened()) << c.what;
        EXPECT_FLOAT_EQ(X(), c.open) << c.what;
        EXPECT_TRUE(std::isfinite(X())) << c.what;
        side.SetOpenState(false);
        EXPECT_FALSE(side.inTransition()) << c.what;
        EXPECT_FALSE(_shadow->activeSelf()) << c.what;
        Engine::DestroyImmediate(side.element());
    }
    // Open and idle, asked to open again: a slide of no time that shows overlay and shadow.
    VyrSidePanel& side = Make(1.f);
    side.SetOpenState(true);
    Seconds(1.1);
    _overlay->SetActive(false);
    side.SetOpenState(true);
    EXPECT_TRUE(_overlay->activeSelf());
    EXPECT_TRUE(_shadow->activeSelf());
    EXPECT_FALSE(side.inTransition());
    EXPECT_FLOAT_EQ(X(), 0.f);
}

TEST_F(VyrSidePanelTest, TapOnTheOverlayCloses) {
    VyrSidePanel& side = Make(0.2f);
    side.SetOpenState(true);
    Seconds(0.3);
    backend.Tap({450.f, 400.f});
    EXPECT_FALSE(side.targetOpenedState());
    Seconds(0.3);
    EXPECT_FALSE(side.opened());
    EXPECT_FALSE(_overlay->activeSelf());
}

}  // namespace
}  // namespace VyrUITest
