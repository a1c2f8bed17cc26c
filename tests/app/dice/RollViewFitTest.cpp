// The roll view inside the app's view container: every part on screen and tappable from a
// small phone to a desktop window, in portrait and landscape, with a few dice or many, and
// its colours following the theme.

#include <algorithm>
#include <string>
#include <vector>

#include "app/dice/CharacterOptionView.h"
#include "app/dice/RollViewLayout.h"
#include "app/dice/Simple2DDiceScene.h"
#include "app/dice/SliderOptionPanel.h"
#include "app/dice/SliderOptionView.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/TextLayout.h"
#include "engine/services/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "tests/app/dice/RollViewAppFixture.h"
#include "tests/engine/ui/UITest.h"

namespace NoctavisTools::Testing {
namespace {

using Engine::Rect;

// Edges may stick out by up to half a pixel, which absorbs rounding in the layout: against an
// outer right edge of 360, an inner one of 360.4 passes and 360.6 fails. Equal rectangles count as
// inside.
bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float E = 0.5f;
    return inner.x >= outer.x - E && inner.y >= outer.y - E && inner.xMax() <= outer.xMax() + E &&
           inner.yMax() <= outer.yMax() + E;
}
// A gap along one axis is enough, and touching edges count as apart. The half pixel here allows a
// slight overlap: a right edge of 100 is apart from a left edge of 99.5, but with 99.4 the
// rectangles must be separated on some other side.
bool Apart(const Rect& a, const Rect& b) {
    return a.xMax() <= b.x + 0.5f || b.xMax() <= a.x + 0.5f || a.yMax() <= b.y + 0.5f || b.yMax() <= a.y + 0.5f;
}
std::string Show(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

// Shared by the tests that measure the layout. Both helpers look their object up on each call, so
// they stay right after a test calls Start again for another screen size.
class RollViewFitTest : public RollViewAppFixture {
protected:
    SliderOptionView& Sliders() { return FreeRoll(); }
    Rect Container() { return Find("Screen/Views").screenRect(); }
};

struct FitCase {
    float width, height;
    int pool;
};

// Each case starts the app anew at its size, sets the free roll's pool, rolls a scripted messy
// critical and then compares rectangles in screen coordinates. The size text goes into the
// messages, since all six cases share one loop.
TEST_F(RollViewFitTest, EveryPartOnScreenAndTappableAtEachSize) {
    for (const FitCase c : {FitCase{540.f, 960.f, 5}, FitCase{360.f, 640.f, 5}, FitCase{960.f, 540.f, 5},
                            FitCase{540.f, 960.f, 30}, FitCase{360.f, 640.f, 30}, FitCase{960.f, 540.f, 30}}) {
        const std::string size = std::to_string(static_cast<int>(c.width)) + "x" +
                                 std::to_string(static_cast<int>(c.height)) + ", " + std::to_string(c.pool) + " dice";
        // The size has to be in place before Start, and the scene is fetched after it, because a
        // reference from the previous round would belong to the earlier run.
        _screenSize = {c.width, c.height};
        Start();
        Simple2DDiceScene& scene = Scene();
        // The hunger slider is left where it starts. The reading expected below needs at least one
        // hunger die among the two that show 10.
        TapSliderAt(Must(Sliders()._diceSlider.get()), static_cast<float>(c.pool));
        ASSERT_EQ(scene.sceneDices().size(), static_cast<size_t>(c.pool)) << size;

        // A hunger 10 and a normal 10: a messy critical, with strategies offered.
        std::vector<int> values{9, 9};
        // The remaining dice get a 2, which shows as a 3 and is no success: a pool of 5 draws 9,
        // 9, 2, 2, 2 and so shows 10, 10, 3, 3, 3.
        values.resize(static_cast<size_t>(c.pool), 2);
        size_t next = 0;
        // The lambda holds values and next by reference, so both are declared before it and
        // outlive it. Once the list is used up, further draws give the lowest value of their
        // range.
        Engine::ScopedRandomSource random([&](int min, int) { return next < values.size() ? values[next++] : min; });
        const Rect container = Container();
        const Rect roll = Must(scene._rollDices.get()).element().screenRect();
        EXPECT_TRUE(Inside(roll, container)) << size << " roll " << Show(roll);
        TapOn(Must(scene._rollDices.get()).element());
        // The dice take time to reveal, so the test waits for the result, with a limit that turns
        // a roll that does not settle into a failure. The reading and the strategies are measured
        // after this point, when they are filled in.
        ASSERT_TRUE(backend().RunUntil([&] { return scene.showingAResult(); }, 300)) << size;
        EXPECT_NE(Must(scene._resultText.get()).text().find("Messy critical"), std::string::npos) << size;

        const Rect panel = Must(scene._optionPanel.get()).element().screenRect();
        // The dice's area on screen; the dice themselves in its content, which may scroll.
        const Rect dice = Must(Must(scene._layout.get())._diceArea.get()).screenRect();
        const Rect diceContent = Must(scene._diceParent.get()).screenRect();
        const Rect reading = Must(scene._resultText.get()).element().screenRect();
        const Rect strategies = Must(scene._strategyParent.get()).screenRect();
        // The dice area is held to the container but its content is not: with 30 dice on a small
        // screen the content may be taller than the area and scroll.
        for (const Rect& part : {panel, dice, reading, strategies})
            EXPECT_TRUE(Inside(part, container)) << size << " " << Show(part) << " in " << Show(container);
        for (const Rect& part : {panel, reading, strategies, roll}) EXPECT_TRUE(Apart(part, dice)) << size;
        EXPECT_TRUE(Apart(strategies, roll) && Apart(reading, strategies)) << size;
        // Dice are compared with the content they are laid out in, as one scrolled out of the area
        // would fail against the area although its place is right.
        for (Simple2DV5Dice* d : scene.sceneDices())
            EXPECT_TRUE(Inside(d->element().screenRect(), diceContent))
                << size << " die " << Show(d->element().screenRect());

        // Each strategy offered is a button of its own on screen; a tap selects its dice.
        std::vector<Rect> shown;
        for (auto s : {V5WillPowerStrategy::MaximiseSucess, V5WillPowerStrategy::SeekCritical,
                       V5WillPowerStrategy::AvoidMessy}) {
            const Engine::Element& button = Must(scene.strategyButton(s)).element();
            // A strategy that the roll does not offer still has its button, but inactive, and its
            // rectangle says nothing about the layout.
            if (!button.activeInHierarchy()) continue;
            const Rect r = button.screenRect();
            EXPECT_TRUE(Inside(r, strategies)) << size << " strategy " << Show(r);
            // Comparing each button with those already accepted covers every pair once.
            for (const Rect& other : shown) EXPECT_TRUE(Apart(r, other)) << size;
            shown.push_back(r);
        }
        // This has to stop the test when it fails, because the tap below takes the first entry of
        // the list.
        ASSERT_FALSE(shown.empty()) << size;
        // The tap goes to a point on the screen instead of to the button itself, so it also shows
        // that nothing else lies over the button there.
        backend().Tap(shown.front().center());
        backend().RunFrame();
        EXPECT_GT(scene.CountSelectedDices(), 0) << size;
    }
}

bool Visible(const Rect& r, const Rect& viewport) { return Inside(r, viewport); }

// A label whose text, laid out at its width, fits its rectangle.
::testing::AssertionResult Unclipped(const Engine::Label& label) {
    const Rect r = label.element().screenRect();
    // The width is given and the text wraps to it, so the height is what can run out. With half a
    // pixel allowed, a text needing 40.4 fits a rectangle 40 high.
    const float needed = label.layout().Measure(r.width).y;
    if (needed <= r.height + 0.5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << label.text() << "\" needs " << needed << " in " << Show(r);
}

// The reading's rectangle holds the longest reading there can be, wrapped at its width.
::testing::AssertionResult HoldsTheLongestReading(const Engine::Label& reading) {
    // The text is measured in a layout of its own with the label's style, which leaves the reading
    // on screen untouched. The text itself is asked for at each call, so it follows the language
    // in use.
    Engine::TextLayout longest(reading.style());
    longest.SetRichText(LongestRollReading());
    const Rect r = reading.element().screenRect();
    const float needed = longest.Measure(r.width).y;
    if (needed <= r.height + 0.5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << LongestRollReading() << "\" needs " << needed << " in " << Show(r);
}

// Adds what larger pools need: a character whose ratings go past the free roll's slider, and a way
// to bring a die into view before it is tapped.
class RollViewSizeTest : public RollViewFitTest {
protected:
    // A sheet rated far past the usual five, whose choices reach the screen's fifty dice.
    void StoreBigSheet() {
        auto character = StoreCharacter("Goliath");
        // Strength 20, Brawl 20 and Celerity 10 add up to the 50 dice of the largest pool.
        character->kAttributes.Set("STRENGHT", 20);
        character->kSkills.Set("BRAWL", {}).Set(CharacterData::SKILL_MAIN, 20);
        character->kDisciplines.Set("CELERITY", 10);
    }
    // The pool: on the free roll tab by its slider, or on a character tab from the sheet.
    void SetPool(int dice) {
        Simple2DDiceScene& scene = Scene();
        // Up to 30 dice come from the free roll's slider; a larger pool has to be put together
        // from a sheet's ratings. That way gives 50 whatever number was asked for, so 50 is the
        // one value above 30 to pass.
        if (dice <= 30) {
            TapSliderAt(Must(Sliders()._diceSlider.get()), static_cast<float>(dice));
            TapSliderAt(Must(Sliders()._hungerSlider.get()), 0.f);
            return;
        }
        // The character is stored before the tab is added, so that the new tab has a character to
        // show. StoreCharacter also turns off the slider question, and the tab therefore opens
        // straight on the character's view.
        StoreBigSheet();
        auto& panel = Must(dynamic_cast<SliderOptionPanel*>(scene._optionPanel.get()));
        TapOn(Must(panel.addTab()).element());
        backend().RunFrame();
        auto& view = Must(dynamic_cast<CharacterOptionView*>(panel.activeView()));
        TapSliderAt(Must(view._hungerSlider.get()), 0.f);
        CharacterStatSelection& fields = Must(view._characterStatSelection.get());
        // The popup's lines are matched as whole texts, rating included, so these three must
        // change together with the ratings in StoreBigSheet.
        ChooseInField(Must(fields._attributesDropdown.get()), "Strength (20)");
        ChooseInField(Must(fields._skillsDropdown.get()), "Brawl (20)");
        ChooseInField(Must(fields._disciplinesDropdown.get()), "Celerity (10)");
    }
    // Wheels the dice area, a quarter notch at a time, until the die shows in it whole;
    // false when it never does.
    bool ScrollIntoView(const Engine::Element& die) {
        const Rect area = Must(Must(Scene()._layout.get())._diceArea.get()).screenRect();
        // The area stays put while its content moves, so the die's rectangle is read again at each
        // step. A die above the area's top is wheeled one way, any other the opposite way. Small
        // steps keep a die from jumping across a low area, and 400 of them, 100 notches in all,
        // bound the search.
        for (int i = 0; i < 400 && !Visible(die.screenRect(), area); ++i)
            backend().Scroll(area.center(), {0.f, die.screenRect().y < area.y ? 0.25f : -0.25f});
        // The loop ends either on a visible die or on the step limit, so the answer is worked out
        // once more.
        return Visible(die.screenRect(), area);
    }
};

struct SizeCase {
    float width, height;
};

// Sixteen combinations of size and pool, each on a fresh start. Every die is scrolled into view,
// measured and, if it is a normal one, tapped; then the parts around the dice are checked for
// overlap and their texts for clipping.
TEST_F(RollViewSizeTest, EveryDieIsReadableReachableAndTappableAndNothingIsClippedAtEverySize) {
    for (const SizeCase size : {SizeCase{360.f, 640.f}, SizeCase{540.f, 960.f}, SizeCase{960.f, 540.f},
                                SizeCase{1920.f, 1080.f}})
        for (const int pool : {1, 5, 20, 50}) {
            const std::string what = std::to_string(static_cast<int>(size.width)) + "x" +
                                     std::to_string(static_cast<int>(size.height)) + ", " + std::to_string(pool) +
                                     " dice";
            _screenSize = {size.width, size.height};
            Start();
            SetPool(pool);
            Simple2DDiceScene& scene = Scene();
            ASSERT_EQ(scene.sceneDices().size(), static_cast<size_t>(pool)) << what;
            // The pool of 50 is chosen through three popups; all must have closed before the taps
            // below are meant for the view.
            ASSERT_EQ(PopupQueries::OpenPopups(), 0) << what;
            // A messy critical, a critical pair and failures: strategies and a long reading.
            std::vector<int> values{9, 9, 9, 0};
            // Resizing also cuts the list: one die gets just the 9, five get 9, 9, 9, 0, 2 and
            // show 10, 10, 10, 1, 3.
            values.resize(static_cast<size_t>(pool), 2);
            size_t next = 0;
            Engine::ScopedRandomSource random([&](int min, int) { return next < values.size() ? values[next++] : min; });
            TapOn(Must(scene._rollDices.get()).element());
            ASSERT_TRUE(backend().RunUntil([&] { return scene.showingAResult(); }, 300)) << what;
            backend().RunFrame();

            const Rect container = Container();
            const Rect area = Must(Must(scene._layout.get())._diceArea.get()).screenRect();
            EXPECT_TRUE(Inside(area, container)) << what << " dice area " << Show(area);
            for (Simple2DV5Dice* d : scene.sceneDices()) {
                const Rect r = d->element().screenRect();
                // The smaller side is held to the lower limit and the larger side to the upper
                // one, so both sides stay between 36 and 96, give or take half a pixel.
                EXPECT_GE(std::min(r.width, r.height), 36.f - 0.5f) << what;
                EXPECT_LE(std::max(r.width, r.height), 96.f + 0.5f) << what;
                // A die outside the area cannot be tapped, so the test stops here instead of
                // reporting a selection that failed for that reason. The rectangle in the message
                // is the one from before the scrolling.
                ASSERT_TRUE(ScrollIntoView(d->element())) << what << " die " << Show(r);
                auto* normal = dynamic_cast<Simple2DV5NormalDice*>(d);
                // Hunger dice take part in the size and scroll checks, but the selection check is
                // for normal dice.
                if (!normal) continue;
                TapOn(normal->element());
                EXPECT_TRUE(normal->selected()) << what << " die at " << Show(normal->element().screenRect());
                // The second tap checks that a die can be let go again, and leaves nothing
                // selected before the next die is tried.
                TapOn(normal->element());
                EXPECT_FALSE(normal->selected()) << what;
            }

            // The foot: apart from the dice and the panel, inside the view, texts whole.
            const Rect panel = Must(scene._optionPanel.get()).element().screenRect();
            const Engine::Label& reading = Must(scene._resultText.get());
            const Rect readingRect = reading.element().screenRect();
            const Engine::Element& roll = Must(scene._rollDices.get()).element();
            const Rect strategies = Must(scene._strategyParent.get()).screenRect();
            for (const Rect& part : {panel, readingRect, strategies, roll.screenRect()}) {
                EXPECT_TRUE(Inside(part, container)) << what << " " << Show(part);
                EXPECT_TRUE(Apart(part, area)) << what << " " << Show(part) << " on the dice " << Show(area);
            }
            // These three pairs are neighbours in the order panel, reading, strategies, roll
            // button; the dice area was compared with each of them above.
            EXPECT_TRUE(Apart(panel, readingRect) && Apart(readingRect, strategies) && Apart(strategies, roll.screenRect()))
                << what;
            // An empty label would pass the clipping check below, so the reading must first hold
            // some text.
            EXPECT_FALSE(reading.text().empty()) << what;
            EXPECT_TRUE(Unclipped(reading)) << what;
            // The reading of this roll may be short, so its room is also measured against the
            // longest text, which another roll could bring.
            EXPECT_TRUE(HoldsTheLongestReading(reading)) << what;
            EXPECT_TRUE(Unclipped(Must(roll.GetComponentInChildren<Engine::Label>()))) << what;
            // The odds line and the best reroll: whole, apart from the dice and the rest.
            const Engine::Label& odds = Must(scene._oddsText.get());
            const Engine::Label& advice = Must(scene._adviceText.get());
            EXPECT_TRUE(Unclipped(odds)) << what;
            EXPECT_TRUE(Unclipped(advice)) << what;
            // Clipping is judged on the label, but the place on screen on its parent, the box that
            // holds the text.
            const Rect oddsRect = Must(odds.element().parent()).screenRect();
            const Rect adviceRect = Must(advice.element().parent()).screenRect();
            for (const Rect& part : {oddsRect, adviceRect}) {
                EXPECT_TRUE(Inside(part, container)) << what << " " << Show(part);
                EXPECT_TRUE(Apart(part, area)) << what << " " << Show(part) << " on the dice " << Show(area);
            }
            EXPECT_TRUE(Apart(oddsRect, panel) && Apart(readingRect, adviceRect) && Apart(adviceRect, strategies))
                << what;
            int shown = 0;
            for (auto s : {V5WillPowerStrategy::MaximiseSucess, V5WillPowerStrategy::SeekCritical,
                           V5WillPowerStrategy::AvoidMessy}) {
                const RectangularStrategyView& button = Must(scene.strategyButton(s));
                // Inactive buttons are passed over, so shown counts the strategies this roll
                // offers.
                if (!button.element().activeInHierarchy()) continue;
                ++shown;
                EXPECT_TRUE(Inside(button.element().screenRect(), strategies)) << what;
                EXPECT_TRUE(Unclipped(Must(button._title.get()))) << what;
                EXPECT_TRUE(Unclipped(Must(button._figures.get()))) << what;
            }
            if (pool > 1) {
                EXPECT_GT(shown, 0) << what;  // one die showing 10 leaves nothing to reroll
            }
        }
}

// The same label is measured before and after a switch of language while the app runs, on the
// narrowest of the sizes, where texts wrap soonest.
TEST_F(RollViewSizeTest, TheReadingKeepsRoomForTheLongestOneInEachLanguage) {
    _screenSize = {360.f, 640.f};
    Start();
    const Engine::Label& reading = Must(Scene()._resultText.get());
    EXPECT_TRUE(HoldsTheLongestReading(reading));
    manager().SetLanguage(Locale(SOUITextLocalizeStringCollection::FRENCH_LANGUAGE));
    // The frames let the view take up the new language before the label's rectangle is read again.
    backend().RunFrames(2);
    // Shows that the switch has reached the longest reading; without it the check below could pass
    // on the text of the previous language.
    EXPECT_NE(LongestRollReading().find("Critique chaotique"), std::string::npos);
    EXPECT_TRUE(HoldsTheLongestReading(reading));
    Engine::TextLayout french(reading.style());
    french.SetRichText(LongestRollReading());
    // With more than one line needed, the check above could not have passed on a label with room
    // for a single line.
    EXPECT_GT(french.LineCount(reading.element().screenRect().width), 1) << "on a phone it takes a second line";
}

// Switches themes while the view is open and reads colours from the painted frame at three fixed
// points: on the option card, just beside it and on the roll button. The points are worked out
// once, so the test relies on a theme changing colours and not positions.
TEST_F(RollViewFitTest, ThemeSwitchRepaintsTheRollView) {
    Start();
    Simple2DDiceScene& scene = Scene();
    const auto& optionPanel = Must(Find("Screen/Views").GetComponentInChildren<SliderOptionPanel>());
    const Rect cardRect = Must(optionPanel._optionViewParent.get()).screenRect();
    // On the option card's margin beside the sliders, and just beside the card on the view background.
    const Engine::Vector2 card{cardRect.xMax() - 8.f, cardRect.center().y};
    const Engine::Vector2 beside{cardRect.xMax() + 4.f, card.y};
    const Rect roll = Must(scene._rollDices.get()).element().screenRect();
    const Engine::Vector2 rollEdge{roll.x + 10.f, roll.center().y};
    std::vector<Engine::Color> cards;
    // The order matters at the end, where the first and the last theme are compared; those two
    // must have different view colours.
    for (const char* file : {"BlueAndYellow.json", "WhiteAndBlack.json", "RedAndBlackLight.json", "RedAndBlack.json"}) {
        auto theme = Must(manager().gameDataManager.get()).GetThemeData(file);
        ASSERT_TRUE(manager().gameDataManager->SetApplicationTheme(*theme, false));
        // The frame that is run lets the view take up the theme, and the capture then paints what
        // the canvas reads.
        backend().RunFrame();
        backend().CaptureFrame();
        const Engine::Canvas canvas(backend().frame());
        auto at = [&](Engine::Vector2 p) { return canvas.ColorAt(static_cast<int>(p.x), static_cast<int>(p.y)); };
        // The card: the view's text colour faintly over the background beside it.
        const Engine::Color background = at(beside);
        const Engine::Color text = theme->secondaryOnColorText;
        // The card is the text colour at 6 percent over the background: a channel going from 0
        // towards 1 becomes 0.06, about 15 steps of 255. The tolerance of 3 steps allows for
        // rounding, yet tells a painted card from a bare background wherever the two colours
        // differ by more than about a fifth.
        const float a = 0.06f;
        const Engine::Color expected{background.r + (text.r - background.r) * a,
                                     background.g + (text.g - background.g) * a,
                                     background.b + (text.b - background.b) * a, 1.f};
        EXPECT_TRUE(Engine::Testing::NearColor(at(card), expected, 3.f / 255.f)) << file;
        EXPECT_TRUE(Engine::Testing::NearColor(at(rollEdge), theme->primaryColor)) << file;
        EXPECT_EQ(Must(scene._resultText.get()).color(), theme->secondaryOnColorText) << file;
        cards.push_back(at(card));
    }
    // The light grey and the light red themes share their view colours; the others differ.
    EXPECT_FALSE(Engine::Testing::NearColor(cards.front(), cards.back()));
}

}  // namespace
}  // namespace NoctavisTools::Testing
