// The rouse check from the roll screen, by taps: one die, 6 to 10 passes; on a character
// tab a failure offers to raise the sheet's hunger, saves it through the store (the file
// is read back) and moves the tab's hunger slider; at 5 nothing changes; a failed save
// says so and keeps the hunger; on the free tab the popup only tells.

#include <string>

#include "app/data/GameDataManager.h"
#include "app/dice/CharacterOptionView.h"
#include "app/dice/RouseCheckButton.h"
#include "engine/services/Random.h"
#include "engine/services/Storage.h"
#include "tests/app/dice/RollViewAppFixture.h"
#include "vyrspace/json/VyrJson.h"

namespace NoctavisTools::Testing {
namespace {

using PopupQueries::OpenPopups;
using PopupQueries::TopPopup;

class RouseCheckTest : public RollViewAppFixture {
protected:
    ~RouseCheckTest() override { Engine::Storage::SetReadOnly(false); }

    RouseCheckButton& Rouse() { return Must(Scene().element().GetComponent<RouseCheckButton>()); }

    // Taps the rouse button with the die made to show `face`.
    void CheckShowing(int face) {
        Engine::ScopedRandomSource die([face](int min, int max) { return min == 1 && max == 11 ? face : min; });
        TapOn(Must(Rouse()._button.get()).element());
        backend().RunFrame();
    }
    std::string PopupText() {
        auto* popup = TopPopup();
        return popup && popup->_mainText ? Must(popup->_mainText.get()).text() : "<no popup>";
    }
    void Answer(int index) {
        TapOn(Must(Must(TopPopup()).GetButton(index)).element());
        backend().RunFrame();
    }

    // Anna, stored on disk with `hunger`, in the tab shown.
    CharacterOptionView& AnnaTab(int32_t hunger) {
        auto anna = StoreCharacter("Anna");
        anna->hunger = hunger;
        EXPECT_TRUE(Must(manager().gameDataManager.get()).EditKindredData(*anna, true));
        TapOn(Must(Panel().addTab()).element());
        backend().RunFrame();
        return Must(dynamic_cast<CharacterOptionView*>(Panel().activeView()));
    }
    // The hunger the stored sheet's file holds.
    int32_t HungerOnDisk() {
        std::string text;
        Engine::Storage::ReadFile(GameDataManager::GetCharacterFilePath("Anna"), text);
        return static_cast<int32_t>(VyrSpace::VyrJson::Deserialize(text).AsDictionary().Find("hunger")->AsInt64());
    }
    float Slider(CharacterOptionView& tab) { return Must(tab._hungerSlider.get()).sliderValue(); }
};

TEST_F(RouseCheckTest, AFailureRaisesTheStoredSheetsHungerAndTheSliderFollows) {
    Start();
    CharacterOptionView& tab = AnnaTab(2);
    EXPECT_EQ(Slider(tab), 2.f);  // from the sheet

    CheckShowing(3);
    ASSERT_EQ(OpenPopups(), 1);
    EXPECT_EQ(PopupText(), "The die shows 3: failed. Raise the hunger of Anna from 2 to 3?");
    Answer(1);
    EXPECT_EQ(OpenPopups(), 0);
    EXPECT_EQ(HungerOnDisk(), 3);
    EXPECT_EQ(Must(tab.character().get()).hunger, 3);
    EXPECT_EQ(Slider(tab), 3.f);
    EXPECT_EQ(Must(tab._hungerSlider.get()).title(), "Hunger dice: 3");

    // Leaving it changes nothing.
    CheckShowing(1);
    Answer(0);
    EXPECT_EQ(HungerOnDisk(), 3);
    EXPECT_EQ(Slider(tab), 3.f);
}

TEST_F(RouseCheckTest, AtFiveAFailureSaysSoAndChangesNothing) {
    Start();
    CharacterOptionView& tab = AnnaTab(5);
    const auto before = std::filesystem::last_write_time(GameDataManager::GetCharacterFilePath("Anna"));
    CheckShowing(2);
    EXPECT_EQ(PopupText(),
              "The die shows 2: failed. The hunger of Anna is already 5 and cannot rise further: nothing is changed.");
    ASSERT_EQ(Must(TopPopup()).buttonCount(), 1);
    Answer(0);
    EXPECT_EQ(HungerOnDisk(), 5);
    EXPECT_EQ(std::filesystem::last_write_time(GameDataManager::GetCharacterFilePath("Anna")), before);
    EXPECT_EQ(Slider(tab), 5.f);
}

TEST_F(RouseCheckTest, AFailedSaveShowsAnErrorAndKeepsTheHunger) {
    Start();
    CharacterOptionView& tab = AnnaTab(1);
    CheckShowing(4);
    Engine::Storage::SetReadOnly(true);
    Answer(1);
    ASSERT_EQ(OpenPopups(), 1);
    EXPECT_EQ(Must(Must(TopPopup())._titleText.get()).text(), "Hunger not saved");
    EXPECT_EQ(PopupText(), "The sheet of Anna could not be saved: hunger stays at 1.");
    Engine::Storage::SetReadOnly(false);
    EXPECT_EQ(HungerOnDisk(), 1);
    EXPECT_EQ(Must(tab.character().get()).hunger, 1);
    EXPECT_EQ(Slider(tab), 1.f);
}

TEST_F(RouseCheckTest, OnTheFreeTabThePopupOnlyTellsTheOutcome) {
    Start();
    struct Case {
        int face;
        const char* text;
    };
    for (const Case c : {Case{5, "The die shows 5: failed, hunger rises by one."},
                         Case{6, "The die shows 6: passed, hunger stays where it is."},
                         Case{1, "The die shows 1: failed, hunger rises by one."},
                         Case{10, "The die shows 10: passed, hunger stays where it is."}}) {
        SCOPED_TRACE(c.face);
        CheckShowing(c.face);
        EXPECT_EQ(PopupText(), c.text);
        ASSERT_EQ(Must(TopPopup()).buttonCount(), 1);
        Answer(0);
        EXPECT_EQ(OpenPopups(), 0);
        EXPECT_EQ(Rouse().lastFace(), c.face);
    }
    // Each check is in the history, newest first.
    const auto& rolls = Must(manager().rollHistory.get()).rolls();
    ASSERT_EQ(rolls.size(), 4u);
    EXPECT_TRUE(rolls.front().rouse);
    EXPECT_EQ(rolls.front().faces, std::vector<int32_t>{10});
    EXPECT_FALSE(rolls.front().character);
}

}  // namespace
}  // namespace NoctavisTools::Testing
