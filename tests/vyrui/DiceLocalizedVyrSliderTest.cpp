/*
 * Checks that a dice slider writes its value into its number label at the start, after a tap and
 * after a value is set, and that numbers are formatted by the current culture. Make prepares
 * slider and label together inside the Instantiate callback, and Shown reads the label back.
 */
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "tests/vyrui/MustHave.h"
#include "tests/vyrui/WidgetTestSupport.h"
#include "vyrspace/json/Culture.h"
#include "vyrui/UIElements/DiceLocalizedVyrSlider.h"
#include "vyrui/UIElements/WidgetTemplates.h"

using namespace VyrUI::UIElements;
using VyrUITest::Must;

namespace {

class DiceLocalizedVyrSliderTest : public VyrUITest::WidgetTest {
protected:
    // A dice slider from 1 to 20 whose count label sits under it; the template's value
    // is set before the slider starts, as a row template does.
    DiceLocalizedVyrSlider& Make(float value) {
        DiceLocalizedVyrSlider* made = nullptr;
        Engine::Instantiate(screen, "Row", [&](Engine::Element& row) {
            Engine::Element& root = BuildSlider(row, "Dice", [&](Engine::Element& e) -> VyrSlider& {
                return *(made = &e.AddComponent<DiceLocalizedVyrSlider>());
            });
            PlaceAt(root, 40.f, 100.f);
            Engine::Slider& track = Must(made->_slider);
            track.SetWholeNumbers(true);
            // The range goes first, so the value is held against 1 to 20. No listener is told of
            // that value, so the label has to pick it up when the slider starts.
            track.SetRange(1.f, 20.f);
            track.SetValueWithoutNotify(value);
            made->_diceNumber = &root.AddChild("DiceNumber").AddComponent<Engine::Label>();
        });
        backend.RunFrame();
        return *made;
    }
    static std::string Shown(const DiceLocalizedVyrSlider& slider) { return Must(slider._diceNumber).text(); }
};

TEST_F(DiceLocalizedVyrSliderTest, ShowsItsValueFromTheStartAndFollowsATap) {
    auto& slider = Make(4.f);
    EXPECT_EQ(Shown(slider), "4");

    // The handle slides within its parent, so that parent's right end stands for the maximum;
    // whole numbers round the tap to 20.
    const Engine::Rect track = Must(Must(Must(slider._slider).handleRect()).parent()).screenRect();
    backend.Tap({track.xMax() - 1.f, track.center().y});
    EXPECT_EQ(slider.sliderValue(), 20.f);
    EXPECT_EQ(Shown(slider), "20");
    slider.SetSliderValue(-5.f);  // clamped, shown as it is held
    EXPECT_EQ(Shown(slider), "1");
}

TEST_F(DiceLocalizedVyrSliderTest, NumbersInTheCurrentCultureWholeOnesWithoutDecimals) {
    VyrSpace::Culture french;
    french.decimalSeparator = ",";
    // Holds for the rest of the test. A whole number has no decimals to separate (3 gives "3"),
    // while 2.5 takes the comma.
    VyrSpace::ScopedCulture culture(french);
    struct Case {
        float value;
        const char* shown;
    };
    for (const Case c : {Case{3.f, "3"}, Case{2.5f, "2,5"}, Case{-1.f, "-1"}, Case{0.f, "0"}, Case{12.25f, "12,25"}})
        EXPECT_EQ(DiceLocalizedVyrSlider::FormatDiceNumber(c.value), c.shown) << c.value;
}

}  // namespace
