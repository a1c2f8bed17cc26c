// The titled rating row: its title follows the language until a plain title replaces it,
// and the slider operations reach its dice.

#include "app/characters/CharacSlider.h"
#include "app/characters/DiceCharacteristicSlider.h"
#include "app/texts/SOUITextLocalizeStringCollection.h"
#include "engine/ui/Image.h"
#include "tests/app/characters/SheetWidgetsFixture.h"

namespace NoctavisTools::Testing {
namespace {

// Drives one CharacSlider row, built by the fixture, through its title and its rating. The title
// test switches between localized and plain titles across language changes, and the slider test
// compares the row's value with the state of the dice beneath it. Both read the row's widgets
// directly after each step.
class CharacSliderTest : public SheetWidgetsFixture {
protected:
    CharacSliderTest() : row(Make<CharacSlider>(BuildCharacSlider)) {}
    void SetLanguage(const char* code) {
        // The frame after the switch gives the row a chance to update, so the titles are read only
        // once it has run.
        localization.SetSelectedLocale(Must(localization.FindLocale(code)));
        backend.RunFrame();
    }
    CharacSlider& row;
};

// The localized title is set a second time at the end to show that a plain title suspends the link
// to the language and does not break it for good.
TEST_F(CharacSliderTest, TitleFollowsTheLanguageUntilAPlainTitleIsSet) {
    const auto& streetwise = ApplicationManager::txt().skillStreetwise();
    row.SetLocalizedTitle(streetwise);
    EXPECT_EQ(row.title(), "Streetwise") << "shown at once";
    SetLanguage("fr");
    EXPECT_EQ(row.title(), "Expérience de la rue");

    row.SetTitle("Night driving");
    EXPECT_EQ(row.title(), "Night driving");
    SetLanguage("en");
    EXPECT_EQ(row.title(), "Night driving") << "a plain title stays through a language change";

    row.SetLocalizedTitle(streetwise);
    EXPECT_EQ(row.title(), "Streetwise");
    SetLanguage("fr");
    EXPECT_EQ(row.title(), "Expérience de la rue");
}

// The value is checked in both directions: a tap on the fourth die must reach the row, and a value
// set on the row must reach the dice.
TEST_F(CharacSliderTest, SliderOperationsReachItsDice) {
    DiceCharacteristicSlider& dice = Must(row._diceCharacteristicSlider);
    Tap(Must(dice._dice4));
    EXPECT_EQ(row.sliderValue(), 4.f);

    row.SetSliderValue(2.f);
    EXPECT_EQ(dice.sliderValue(), 2.f);
    // With a value of 2, die 2 is the last one lit and die 3 the first unlit, so this pair pins
    // the exact boundary.
    EXPECT_EQ(Must(dice._dice2).color(), dice._enabledColor);
    EXPECT_NE(Must(dice._dice3).color(), dice._enabledColor);

    // The value is 2 here, so a tap on die 5 that got through would show up as 5.
    row.SetSliderInteractible(false);
    Tap(Must(dice._dice5));
    EXPECT_EQ(row.sliderValue(), 2.f);

    row.SetDiceImageSize(false);
    EXPECT_EQ(Must(dice._dice5).element().sizeDelta().x, dice._smallDiceSize);
    row.SetDiceImageSize(true);
    EXPECT_EQ(Must(dice._dice5).element().sizeDelta().x, dice._largeDiceSize);
}

}  // namespace
}  // namespace NoctavisTools::Testing
