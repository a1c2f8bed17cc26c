// The window's title names the view shown, in the player's language.

#include <string>

#include "app/shell/OptionScene.h"
#include "app/themes/ThemeVyrButtonLanguage.h"
#include "tests/app/shell/AppFixture.h"

namespace NoctavisTools::Testing {
namespace {

using View = BaseView::NoctavisView;

class WindowTitleTest : public AppFixture {
protected:
    // The default argument lets TEST_F build this fixture with no arguments, while a derived
    // fixture can hand over another device locale before the test body calls Start().
    explicit WindowTitleTest(const char* deviceLocale = "en_GB.UTF-8") : AppFixture(deviceLocale) {}
    const std::string& Title() { return backend().title(); }
};

class FrenchSystemWindowTitleTest : public WindowTitleTest {
protected:
    // TEST_F passes no constructor arguments, so a second device language needs a fixture class of
    // its own.
    FrenchSystemWindowTitleTest() : WindowTitleTest("fr_FR.UTF-8") {}
};

TEST_F(WindowTitleTest, FollowsEveryViewTheSidePanelOpens) {
    Start();
    EXPECT_EQ(Title(), "NoctavisTools — Dice roller");
    // The roll screen is the view shown at start, so it comes last: each step then changes the
    // view, and a title that never moved would fail at the first one.
    const std::pair<View, const char*> views[] = {
        {View::CharacterList, "NoctavisTools — Characters"}, {View::CharacterCreation, "NoctavisTools — New character"},
        {View::ApplicationData, "NoctavisTools — Settings"},  {View::Option, "NoctavisTools — Language"},
        {View::About, "NoctavisTools — About"},               {View::V5Roll2D, "NoctavisTools — Dice roller"},
    };
    for (const auto& [view, title] : views) {
        OpenPanel();
        TapSceneButton(view);
        // Stops here if the wrong view opened, so a mismatch on the next line concerns the title
        // alone.
        ASSERT_EQ(activeView().noctavisView(), view);
        EXPECT_EQ(Title(), title);
    }
}

TEST_F(WindowTitleTest, FollowsALanguageChosenOnTheLanguageScreen) {
    Start();
    OpenPanel();
    TapSceneButton(View::Option);
    auto& scene = Must(dynamic_cast<OptionScene*>(&activeView()));
    // Guards the index 1 used just below.
    ASSERT_EQ(scene.buttons().size(), 2u);
    TapOn(Must(scene.buttons()[1].get()).element());  // French
    backend().RunFrames(2);
    ASSERT_EQ(localization().selectedLocale().code, "fr");
    EXPECT_EQ(Title(), "NoctavisTools — Langue");
    // Opening another view afterwards shows that the chosen language holds for later titles too,
    // not only for the one on screen when it was picked.
    OpenPanel();
    TapSceneButton(View::V5Roll2D);
    EXPECT_EQ(Title(), "NoctavisTools — Lanceur de dés");
}

TEST_F(FrenchSystemWindowTitleTest, StartsWithAFrenchTitle) {
    Start();
    EXPECT_EQ(Title(), "NoctavisTools — Lanceur de dés");
}

}  // namespace
}  // namespace NoctavisTools::Testing
