// Reduced motion across the app: the roll's first frame shows every face, the side panel
// and a popup stand at their places in the frame they are asked for, and the language
// screen's switch keeps the player's choice (locked on when the environment asks).

#include <string>

#include "app/dice/Simple2DV5Dice.h"
#include "app/shell/OptionScene.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/ui/Toggle.h"
#include "tests/app/dice/RollViewAppFixture.h"
#include "tests/engine/services/ReducedMotionScope.h"

namespace NoctavisTools::Testing {
namespace {

using Engine::ReducedMotion;
using Engine::Testing::ReducedMotionScope;
using View = BaseView::NoctavisView;

class ReducedMotionTest : public RollViewAppFixture, public ::testing::WithParamInterface<bool> {
protected:
    // The environment's request, or none: reduced motion is then what the player chose.
    ReducedMotionScope _environment{GetParam() ? "1" : nullptr};

    int FacesShown() {
        int shown = 0;
        for (auto* die : Must(Scene()._diceParent.get()).GetComponentsInChildren<Simple2DV5Dice>())
            if (die->shownResult() != DiceV5Results::Unknown) ++shown;
        return shown;
    }
    void StartOnLanguageScreen() { Start(StartingOn(View::Option)); }
    OptionScene& Screen() { return Must(dynamic_cast<OptionScene*>(&activeView())); }
    int DiceCount() {
        return static_cast<int>(Must(Scene()._diceParent.get()).GetComponentsInChildren<Simple2DV5Dice>().size());
    }
};

TEST_P(ReducedMotionTest, TheRollsFirstFrameShowsEveryFaceOnlyWhenMotionIsReduced) {
    Start();
    ASSERT_EQ(ReducedMotion::enabled(), GetParam());
    ASSERT_GT(DiceCount(), 1);
    TapOn(Must(Scene()._rollDices.get()).element());  // the roll starts in the release's frame
    EXPECT_EQ(FacesShown() == DiceCount(), GetParam()) << "without, the faces come one after another";
    backend().RunSeconds(0.5);
    EXPECT_EQ(FacesShown(), DiceCount());
}

TEST_P(ReducedMotionTest, TheSidePanelAndAPopupStandAtTheirPlacesInTheFrameTheyAreAskedFor) {
    Start();
    NoctavisVyrSidePanel& side = sidePanel();
    Engine::Element& panel = Must(side._panel.get());
    TapOn(Find("Screen/TopBarSlot/TopBar/Menu"));
    if (GetParam()) {
        EXPECT_TRUE(side.opened());
        EXPECT_EQ(panel.anchoredPosition().x, side._openPosition);
    } else {
        EXPECT_TRUE(side.inTransition()) << "it slides";
    }
    backend().RunSeconds(SLIDE + 0.05);
    TapOn(Must(side._closeButton.get()).element());
    EXPECT_EQ(panel.anchoredPosition().x == side._closePosition, GetParam()) << "closed at once only when reduced";
    backend().RunSeconds(SLIDE + 0.05);

    // Popups never slide: the warning of an empty character list is in place at once.
    TapOn(Must(Panel().addTab()).element());
    VyrUI::Popup::VyrPopupBase& popup = Must(PopupQueries::TopPopup());
    const Engine::Rect first = popup.element().screenRect();
    backend().RunSeconds(0.5);
    EXPECT_EQ(popup.element().screenRect(), first);
}

TEST_P(ReducedMotionTest, TheLanguageScreensSwitchKeepsThePlayersChoice) {
    StartOnLanguageScreen();
    VyrUI::UIElements::LocalizedVyrToggle& toggle = Must(Screen().motionToggle());
    EXPECT_EQ(toggle.toggleValue(), GetParam()) << "it shows what the animations follow";
    Engine::Toggle& box = Must(toggle._toggle.get());
    EXPECT_EQ(box.IsInteractable(), !GetParam()) << "the environment's request is locked on";
    EXPECT_EQ(Must(toggle._title.get()).text(), Wording(ApplicationManager::txt().reducedMotion()));
    if (GetParam()) return;

    TapOn(box.element());
    EXPECT_TRUE(ReducedMotion::enabled());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(ReducedMotion::PREFERENCE_KEY), 1);
    StartOnLanguageScreen();  // the next start
    EXPECT_TRUE(Must(Screen().motionToggle()).toggleValue());
    TapOn(Must(Must(Screen().motionToggle())._toggle.get()).element());
    EXPECT_FALSE(ReducedMotion::enabled());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(ReducedMotion::PREFERENCE_KEY, 7), 0);
}

INSTANTIATE_TEST_SUITE_P(Environment, ReducedMotionTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? std::string("Asked") : std::string("Free"); });

}  // namespace
}  // namespace NoctavisTools::Testing
