// The roll history panel at phone, tablet and desktop sizes, in both languages and the
// four themes, over a history whose newest entry is as long as one gets (50 dice, three
// rerolls, a long name): the panel and its answers stay on the screen and no line of an
// entry is cut.

#include <string>
#include <vector>

#include "app/data/RollHistory.h"
#include "engine/ui/Label.h"
#include "tests/app/dice/RollViewAppFixture.h"
#include "vyrui/Popup/VyrPopupDropdown.h"

namespace NoctavisTools::Testing {
namespace {

struct ScreenCase {
    float width, height;
    const char* locale;
    const char* theme;
};

class RollHistoryLookTest : public RollViewAppFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // The faces run 1 to 10 five times. Each reroll pairs zero-based dice positions with their new
    // faces, so the first turns the dice at 5, 6 and 7 into 10s. All the positions lie past the
    // five hunger dice, which come first.
    static RollRecord Longest() {
        RollRecord record;
        record.when = RollRecord::Time(std::chrono::seconds(1'790'000'000));
        record.character = "Marguerite-Éléonore de Saint-Aubin-des-Ormeaux";
        record.hunger = 5;
        record.difficulty = 10;
        for (int32_t i = 0; i < 50; ++i) record.faces.push_back(1 + i % 10);
        record.rerolls = {{{5, 6, 7}, {10, 10, 10}}, {{8, 9, 10}, {1, 2, 3}}, {{11, 12, 13}, {6, 7, 8}}};
        return record;
    }
};

TEST_P(RollHistoryLookTest, ThePanelFitsTheScreenAndNoEntryIsCut) {
    const ScreenCase screen = GetParam();
    // Set before Start, so that the app starts at the size under test.
    _screenSize = {screen.width, screen.height};
    {
        // The inner block ends this history's life before the app starts and reads the entries
        // from the same default path.
        RollHistory history(RollHistory::DefaultPath());
        for (int32_t i = 0; i < 30; ++i) history.Add(Longest());
    }
    Start();
    localization().SetSelectedLocale(Locale(screen.locale));
    ASSERT_TRUE(Must(manager().gameDataManager.get()).SetApplicationTheme(
        Must(Must(manager().gameDataManager.get()).GetThemeData(std::string(screen.theme) + ".json").get()), false));
    backend().PressKey(Engine::KeyCode::H);
    backend().RunFrames(3);

    // The cast gives null both when no popup is open and when the top one is of another type; the
    // assertion stops the test before either is dereferenced.
    auto* popup = dynamic_cast<VyrUI::Popup::VyrPopupDropdown*>(PopupQueries::TopPopup());
    ASSERT_NE(popup, nullptr);
    // Half a unit of slack absorbs rounding in the layout: on a 360 wide screen a right edge at
    // 360.5 passes and one at 361 does not.
    const auto within = [&](const Engine::Rect& r) {
        return r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= screen.width + 0.5f && r.yMax() <= screen.height + 0.5f;
    };
    EXPECT_TRUE(within(popup->element().screenRect()));
    for (int i = 0; i < popup->buttonCount(); ++i) EXPECT_TRUE(within(Must(popup->GetButton(i)).element().screenRect())) << i;
    // An assertion, because with no lines the loop below would find nothing cut and the test would
    // pass without checking an entry.
    ASSERT_EQ(popup->lineCount(), 30);
    std::vector<std::string> cut;
    for (int i = 0; i < popup->lineCount(); ++i) {
        const auto* label = Must(popup->GetLine(i)).element().GetComponentInChildren<Engine::Label>();
        const Engine::Rect r = Must(label).element().screenRect();
        // Compares the height the text needs with the height its label got, with one unit of
        // slack: 101 in 100 passes, 102 counts as cut. Position is not checked, so an entry may
        // lie outside the visible part of the list.
        if (label->preferredHeight() > r.height + 1.f) cut.push_back(label->text());
    }
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(cut.empty()) << cut.front();
}

// Each of the three sizes runs once in English and once in French. The themes are spread over
// these six cases rather than combined with every size, so a new theme needs a row of its own.
INSTANTIATE_TEST_SUITE_P(Screens, RollHistoryLookTest,
                         ::testing::Values(ScreenCase{360.f, 640.f, "English (en)", "RedAndBlack"},
                                           ScreenCase{360.f, 640.f, "French (fr)", "WhiteAndBlack"},
                                           ScreenCase{540.f, 960.f, "French (fr)", "BlueAndYellow"},
                                           ScreenCase{540.f, 960.f, "English (en)", "RedAndBlackLight"},
                                           ScreenCase{1920.f, 1080.f, "English (en)", "WhiteAndBlack"},
                                           ScreenCase{1920.f, 1080.f, "French (fr)", "RedAndBlack"}));

}  // namespace
}  // namespace NoctavisTools::Testing
