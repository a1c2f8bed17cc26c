/*
 * Tests a panel that slides in horizontally, with an overlay and a drop shadow that come and go
 * with it. Time is driven by hand: a frame lasts 0.05 s and the slide is set to one second, so
 * frame counts translate straight into shares of the way. The tests ask for a state through
 * SetOpenState, Escape or a tap, run some frames, then compare the position, the requested and the
 * reached state, and what is visible.
 */
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "tests/vyrui/MustHave.h"
#include "tests/vyrui/WidgetTestSupport.h"
#include "vyrui/UIElements/VyrSidePanel.h"
#include "vyrui/UIElements/WidgetTemplates.h"

using namespace VyrUI::UIElements;
using Engine::KeyCode;
using VyrUITest::Must;

namespace {

// The panel's two resting positions. The fixture does not assign them, so they have to agree with
// what the panel's template sets.
constexpr float OPEN = 0.f;
constexpr float CLOSED = -340.f;
constexpr float DT = 0.05f;  // 20 frames a second

class SidePanelTest : public VyrUITest::WidgetTest {
protected:
    SidePanelTest() {
        backend.SetFixedDeltaTime(DT);
        Engine::Element& root = BuildVyrSidePanel(screen);
        panel = &VyrUITest::ComponentOf<VyrSidePanel>(root);
        // A full slide takes 20 frames, so a frame moves the panel 340 / 20 = 17 units.
        panel->_animationTime = 1.f;
        backend.RunFrame();
    }

    float x() const { return Must(panel->_panel).anchoredPosition().x; }
    bool overlayShown() const { return Must(panel->_closeOverview).element().activeSelf(); }
    bool shadowShown() const { return Must(panel->_dropShadow).activeSelf(); }
    // Runs five frames more than the slide needs. A failed ASSERT here leaves only this helper,
    // and the calling test goes on.
    void Open() {
        panel->SetOpenState(true);
        backend.RunFrames(25);
        ASSERT_TRUE(panel->opened());
    }
    // The release is queued after the frame, so it waits for the next one that the caller runs.
    void PressEscape() {
        backend.QueueKeyDown(KeyCode::Escape);
        backend.RunFrame();
        backend.QueueKeyUp(KeyCode::Escape);
    }

    VyrSidePanel* panel = nullptr;
};

TEST_F(SidePanelTest, StartsClosedWithOverlayAndShadowHidden) {
    EXPECT_FLOAT_EQ(x(), CLOSED);
    EXPECT_FALSE(overlayShown());
    EXPECT_FALSE(shadowShown());
    EXPECT_FALSE(panel->opened());
    EXPECT_FALSE(panel->inTransition());
}

TEST_F(SidePanelTest, OpeningSlidesLinearlyOverTheAnimationTime) {
    const float y = Must(panel->_panel).anchoredPosition().y;
    panel->SetOpenState(true);
    EXPECT_TRUE(overlayShown()) << "the overlay shows as the slide starts";
    EXPECT_TRUE(shadowShown());
    EXPECT_TRUE(panel->inTransition());

    backend.RunFrames(10);  // half of the second
    EXPECT_NEAR(x(), CLOSED / 2.f, 0.5f);
    EXPECT_FLOAT_EQ(Must(panel->_panel).anchoredPosition().y, y) << "only the horizontal position moves";
    EXPECT_FALSE(panel->opened()) << "the state changes only when the slide completes";

    // Nineteen frames make 0.95 s, still moving, and 21 make 1.05 s. Stepping over the twentieth
    // keeps rounding in the summed frame times from deciding the result.
    backend.RunFrames(9);
    EXPECT_TRUE(panel->inTransition());
    backend.RunFrames(2);
    EXPECT_FALSE(panel->inTransition());
    EXPECT_TRUE(panel->opened());
    EXPECT_FLOAT_EQ(x(), OPEN);
}

TEST_F(SidePanelTest, ClosingHidesTheOverlayAtOnceAndTheShadowOnlyAtTheEnd) {
    Open();
    panel->SetOpenState(false);
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(shadowShown());

    backend.RunFrames(19);
    EXPECT_TRUE(shadowShown()) << "the shadow stays while the panel moves";
    EXPECT_GT(x(), CLOSED);
    backend.RunFrames(2);
    EXPECT_FALSE(shadowShown());
    EXPECT_FLOAT_EQ(x(), CLOSED);
    EXPECT_FALSE(panel->opened());
}

TEST_F(SidePanelTest, EscapeMidOpeningReversesForTheShareOfTimeCovered) {
    panel->SetOpenState(true);
    backend.RunFrames(6);  // 0.3 s: 30% of the way
    const float reachedAt = x();
    // The expected position is -340 * 0.7 = -238.
    EXPECT_NEAR(reachedAt, CLOSED * 0.7f, 0.5f);

    PressEscape();
    EXPECT_FALSE(panel->targetOpenedState());
    EXPECT_FALSE(overlayShown()) << "the overlay goes at once";
    EXPECT_FLOAT_EQ(x(), reachedAt) << "the reversal starts where the panel stood";

    backend.RunFrames(3);  // half of the 0.3 s way back
    // Halfway between the turning point and the closed end: (-238 - 340) / 2 = -289.
    EXPECT_NEAR(x(), (reachedAt + CLOSED) / 2.f, 1.f);
    // Five frames back make 0.25 s of the 0.3 s, and seven make 0.35 s.
    backend.RunFrames(2);
    EXPECT_TRUE(panel->inTransition());
    backend.RunFrames(2);
    EXPECT_FALSE(panel->inTransition()) << "the way back takes 0.3 s, not the full second";
    EXPECT_FLOAT_EQ(x(), CLOSED);
    EXPECT_FALSE(shadowShown());
}

TEST_F(SidePanelTest, AskingForTheStateAlreadyBeingReachedIsIgnored) {
    panel->SetOpenState(true);
    backend.RunFrames(10);
    const float before = x();
    panel->SetOpenState(true);
    EXPECT_FLOAT_EQ(x(), before);
    // 10 + 11 frames make 1.05 s. Had the second request restarted the slide, only 0.55 s of it
    // would have passed.
    backend.RunFrames(11);
    EXPECT_TRUE(panel->opened()) << "the slide went on unchanged and ended on time";
}

TEST_F(SidePanelTest, OpeningAnOpenPanelEndsInTheSameCall) {
    Open();
    // Both are hidden by hand, so the checks below pass only if the repeated request itself shows
    // them again, with no frame run in between.
    Must(panel->_closeOverview).element().SetActive(false);
    Must(panel->_dropShadow).SetActive(false);
    panel->SetOpenState(true);
    EXPECT_FALSE(panel->inTransition());
    EXPECT_TRUE(overlayShown());
    EXPECT_TRUE(shadowShown());
    EXPECT_FLOAT_EQ(x(), OPEN);
}

TEST_F(SidePanelTest, TapsOnTheOverlayAndTheCloseButtonClose) {
    Open();
    backend.Tap({500.f, 480.f});
    EXPECT_FALSE(panel->targetOpenedState()) << "a tap outside the panel lands on the overlay";

    // Turns back the close just asked for, so the next tap meets a fully open panel.
    Open();
    backend.Tap({150.f, 480.f});
    EXPECT_TRUE(panel->targetOpenedState()) << "a tap on the panel itself is not the overlay's";
    Tap(Must(panel->_closeButton).element());
    EXPECT_FALSE(panel->targetOpenedState());
}

TEST_F(SidePanelTest, EscapeTogglesOnlyWhileAllowed) {
    PressEscape();
    EXPECT_TRUE(panel->targetOpenedState());
    // The slide runs to its end before the next press, and the queued release is handled on the
    // way.
    backend.RunFrames(25);
    PressEscape();
    EXPECT_FALSE(panel->targetOpenedState());
    backend.RunFrames(25);

    panel->_escapeToggleMenu = false;
    PressEscape();
    backend.RunFrames(25);
    EXPECT_FALSE(panel->targetOpenedState());
    EXPECT_FALSE(panel->opened());
    EXPECT_FLOAT_EQ(x(), CLOSED);
}

// A slide with no distance to cover, or no positive time to cover it in.
struct DegenerateSlide {
    const char* name;
    float openPosition;
    float closePosition;
    float animationTime;
};

class DegenerateSlideTest : public SidePanelTest, public ::testing::WithParamInterface<DegenerateSlide> {};

TEST_P(DegenerateSlideTest, EndsAtOnceAtTheGoal) {
    const DegenerateSlide& slide = GetParam();
    panel->_openPosition = slide.openPosition;
    panel->_closePosition = slide.closePosition;
    panel->_animationTime = slide.animationTime;
    for (bool state : {true, false}) {
        panel->SetOpenState(state);
        EXPECT_FALSE(panel->inTransition());
        EXPECT_EQ(panel->opened(), state);
        // Dividing by a zero distance or time could give NaN or infinity; this check tells that
        // apart from a merely wrong position.
        EXPECT_TRUE(std::isfinite(x()));
        EXPECT_FLOAT_EQ(x(), state ? slide.openPosition : slide.closePosition);
        EXPECT_EQ(shadowShown(), state);
        backend.RunFrame();
    }
}

// GoogleTest makes the returned text part of the test name, so it has to be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Slides, DegenerateSlideTest,
                         ::testing::Values(DegenerateSlide{"EqualEnds", CLOSED, CLOSED, 1.f},
                                           DegenerateSlide{"ZeroTime", OPEN, CLOSED, 0.f},
                                           DegenerateSlide{"NegativeTime", OPEN, CLOSED, -2.f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SidePanelTest, DeactivatedMidSlideEndsAtItsGoalAndStaysUsable) {
    panel->SetOpenState(true);
    backend.RunFrames(5);
    // The slide is a quarter done after 0.25 s. Switching the element off has to finish it in the
    // same call, as no frame runs before the checks.
    panel->element().SetActive(false);
    EXPECT_FALSE(panel->inTransition());
    EXPECT_TRUE(panel->opened());
    EXPECT_FLOAT_EQ(x(), OPEN);

    panel->element().SetActive(true);
    panel->SetOpenState(false);
    backend.RunFrames(25);
    EXPECT_FALSE(panel->opened());
    EXPECT_FLOAT_EQ(x(), CLOSED);
}

}  // namespace
