// The rating drawn as dice: taps and drags through the event system set the rating, the
// dice light up to it (read back from the images and the painted frame), the sizes
// switch, and ratings from outside are clamped to the slider's range.

#include <cmath>
#include <limits>
#include <vector>

#include "app/characters/DiceCharacteristicSlider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/app/characters/SheetWidgetsFixture.h"
#include "tests/engine/ui/UITest.h"

namespace NoctavisTools::Testing {
namespace {

using Engine::Testing::NearColor;
using Slot = ThemeData::ThemeDataColor;

class DiceCharacteristicSliderTest : public SheetWidgetsFixture {
protected:
    DiceCharacteristicSliderTest() : slider(Make<DiceCharacteristicSlider>(BuildDiceCharacteristicSlider)) {
        slider.AddListener([this](float value) { told.push_back(value); });
    }
    std::vector<Engine::Image*> Dice() const {
        return {slider._dice0.get(), slider._dice1.get(), slider._dice2.get(),
                slider._dice3.get(), slider._dice4.get(), slider._dice5.get()};
    }
    Engine::Element& Die(int place) const { return Must(Dice()[static_cast<size_t>(place)]).element(); }
    // The dice 1 to 5 that wear the lit colour.
    std::vector<int> Lit() const {
        std::vector<int> lit;
        for (int place = 1; place <= 5; ++place)
            if (Must(Dice()[static_cast<size_t>(place)]).color() == slider._enabledColor) lit.push_back(place);
        return lit;
    }

    DiceCharacteristicSlider& slider;
    std::vector<float> told;
};

TEST_F(DiceCharacteristicSliderTest, TappingADieSetsTheRatingAndLightsTheDiceUpToIt) {
    const Engine::Color zeroMark = Must(slider._dice0).color();
    const Engine::Color unlit = Must(slider._dice1).color();
    ASSERT_NE(unlit, slider._enabledColor);
    EXPECT_TRUE(Lit().empty()) << "nothing lit at creation";

    Tap(Die(3));
    EXPECT_EQ(slider.sliderValue(), 3.f);
    EXPECT_EQ(Lit(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Must(slider._dice4).color(), unlit);
    EXPECT_EQ(Must(slider._dice0).color(), zeroMark);

    // On screen: a lit die is filled with the accent, an unlit one shows the ground
    // inside its ring.
    const Engine::Color accent = ThemeColor(Slot::primaryColor);
    EXPECT_TRUE(NearColor(PixelAt(Centre(Die(3))), accent, 8.f / 255.f));
    EXPECT_TRUE(NearColor(PixelAt(Centre(Die(4))), ThemeColor(Slot::secondaryColor), 8.f / 255.f));

    // Each place sets its rating, the mark before the first die sets none.
    for (int place : {5, 1, 4, 0, 2}) {
        Tap(Die(place));
        EXPECT_EQ(slider.sliderValue(), static_cast<float>(place)) << place;
        EXPECT_EQ(static_cast<int>(Lit().size()), place) << place;
        EXPECT_EQ(Must(slider._dice0).color(), zeroMark) << place;
    }
    EXPECT_EQ(told, (std::vector<float>{3.f, 5.f, 1.f, 4.f, 0.f, 2.f}));
    // A tap on the rating already set changes nothing.
    Tap(Die(2));
    EXPECT_EQ(told.size(), 6u);
}

TEST_F(DiceCharacteristicSliderTest, DraggingAlongTheRowMovesTheRating) {
    backend.Drag(Centre(Die(1)), Centre(Die(4)), 6);
    EXPECT_EQ(slider.sliderValue(), 4.f);
    EXPECT_EQ(Lit(), (std::vector<int>{1, 2, 3, 4}));
    // Past either end the rating stops at the range.
    backend.Drag(Centre(Die(4)), Centre(Die(5)) + Engine::Vector2{200.f, 0.f}, 6);
    EXPECT_EQ(slider.sliderValue(), 5.f);
    backend.Drag(Centre(Die(5)), {0.f, Centre(Die(5)).y}, 6);
    EXPECT_EQ(slider.sliderValue(), 0.f);
    EXPECT_TRUE(Lit().empty());
}

TEST_F(DiceCharacteristicSliderTest, RatingsFromOutsideAreClampedToTheRange) {
    struct Case {
        float value, shown;
    };
    const Case cases[] = {{3.f, 3.f}, {9.f, 5.f}, {-2.f, 0.f}, {2.6f, 3.f}, {1e30f, 5.f},
                          {std::numeric_limits<float>::quiet_NaN(), 5.f}};
    for (const Case& c : cases) {
        slider.SetSliderValue(c.value);
        EXPECT_EQ(slider.sliderValue(), c.shown) << c.value;
        EXPECT_EQ(static_cast<float>(Lit().size()), c.shown) << c.value;
    }
}

TEST_F(DiceCharacteristicSliderTest, AnInactiveSliderIgnoresTaps) {
    slider.SetSliderInteractible(false);
    Tap(Die(4));
    EXPECT_EQ(slider.sliderValue(), 0.f);
    slider.SetSliderInteractible(true);
    Tap(Die(4));
    EXPECT_EQ(slider.sliderValue(), 4.f);
}

TEST_F(DiceCharacteristicSliderTest, DiceSizeSwitchesBetweenLargeAndSmall) {
    ASSERT_GT(slider._largeDiceSize, slider._smallDiceSize);
    for (bool large : {false, true, false}) {
        const float size = large ? slider._largeDiceSize : slider._smallDiceSize;
        slider.SetDiceImageSize(large);
        backend.RunFrame();
        for (Engine::Image* die : Dice()) {
            EXPECT_EQ(Must(die).element().rect().width, size);
            EXPECT_EQ(Must(die).element().rect().height, size);
        }
    }
    // The places do not move: a tap still finds its die.
    Tap(Die(2));
    EXPECT_EQ(slider.sliderValue(), 2.f);
}

TEST_F(DiceCharacteristicSliderTest, ListenersComeAndGoAndDieWithTheWidget) {
    std::vector<float> second;
    const Engine::ListenerId id = slider.AddListener([&](float value) { second.push_back(value); });
    Tap(Die(2));
    slider.RemoveListener(id);
    Tap(Die(3));
    EXPECT_EQ(second, (std::vector<float>{2.f}));

    // Once the widget is gone its slider lights nothing any more.
    Engine::Slider& track = Must(slider._slider);
    const Engine::Color lit = Must(slider._dice1).color();
    Engine::Image& first = Must(slider._dice1);
    Engine::DestroyImmediate(slider);
    track.SetValue(0.f);
    EXPECT_EQ(first.color(), lit);
}

// Without a slider the widget reads 0 and refuses listeners.
TEST_F(DiceCharacteristicSliderTest, MissingSliderIsHarmless) {
    auto& bare = column->AddChild("Bare").AddComponent<DiceCharacteristicSlider>();
    EXPECT_EQ(bare.AddListener([](float) {}), 0u);
    bare.SetSliderValue(3.f);
    bare.SetSliderInteractible(false);
    bare.SetDiceImageSize(true);
    bare.UdpateDiceColor(4.f);
    EXPECT_EQ(bare.sliderValue(), 0.f);
}

}  // namespace
}  // namespace NoctavisTools::Testing
