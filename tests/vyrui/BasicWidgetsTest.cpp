/*
 * Builds buttons, sliders and toggles from their templates and works them by taps, drags and
 * direct calls. Make builds one, places it on the screen and runs a frame, after which it can be
 * tapped. Listeners append to the fixture's calls or to a local list, which the tests compare in
 * order. Titles and captions are followed across changes between "en" and "fr".
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/vyrui/MustHave.h"
#include "tests/vyrui/WidgetTestSupport.h"
#include "vyrui/UIElements/SimpleButtonView.h"
#include "vyrui/UIElements/VyrSlider.h"
#include "vyrui/UIElements/VyrToggle.h"
#include "vyrui/UIElements/WidgetTemplates.h"

using namespace VyrUI::UIElements;
using VyrUITest::ComponentOf;
using VyrUITest::Must;

namespace {

Engine::LocalizedText PopupText(const char* key) { return {"Popups", key}; }

class BasicWidgetsTest : public VyrUITest::WidgetTest {
protected:
    // T is the component expected on the built root, so builder and type must match. The frame
    // runs before the widget is returned so that its place on screen is laid out for a tap.
    template <class T>
    T& Make(Engine::Element& (*build)(Engine::Element&, std::string)) {
        Engine::Element& root = build(screen, "Widget");
        PlaceAt(root, 40.f, 100.f);
        T& widget = ComponentOf<T>(root);
        backend.RunFrame();
        return widget;
    }
    static std::string Caption(const SimpleButtonView& view) { return Must(view._text).text(); }

    std::vector<std::string> calls;
};

TEST_F(BasicWidgetsTest, ButtonNeverInitialisedIgnoresTapsAndSimulatedClicks) {
    auto& view = Make<SimpleButtonView>(&BuildSimpleButtonView);
    // Id 0 means nothing was registered, which is why neither the tap nor the simulated click
    // below reaches "early".
    EXPECT_EQ(view.AddListener([this] { calls.push_back("early"); }), 0u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "before Initialize"));
    Tap(view.element());
    view.SimulateClick();
    EXPECT_TRUE(calls.empty());
}

TEST_F(BasicWidgetsTest, ButtonCallsItsCallbacksInOrderOnATap) {
    auto& view = Make<SimpleButtonView>(&BuildSimpleButtonView);
    view.Initialize("Roll", [this] { calls.push_back("first"); });
    // The id is kept so that the middle callback alone can be taken out; "first" and "third" then
    // keep their order.
    Engine::ListenerId second = view.AddListener([this] { calls.push_back("second"); });
    view.AddListener([this] { calls.push_back("third"); });
    EXPECT_EQ(Caption(view), "Roll");

    Tap(view.element());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));

    calls.clear();
    view.RemoveListener(second);
    view.SimulateClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));

    calls.clear();
    view.SetInteractible(false);
    Tap(view.element());
    EXPECT_TRUE(calls.empty()) << "a button that is not interactable takes no tap";

    // Made interactable again first, so the silence after the next tap comes from the empty list
    // alone.
    view.SetInteractible(true);
    view.RemoveAllListener();
    Tap(view.element());
    EXPECT_TRUE(calls.empty());
}

TEST_F(BasicWidgetsTest, ButtonInitialisedTwiceStillCountsATapOnce) {
    auto& view = Make<SimpleButtonView>(&BuildSimpleButtonView);
    // No text at first, then an empty one, which counts as a text to write. A tap must give "new"
    // once: "old" is dropped and the click is not hooked up twice.
    view.Initialize(std::nullopt, [this] { calls.push_back("old"); });
    view.Initialize("", [this] { calls.push_back("new"); });
    EXPECT_EQ(Caption(view), "") << "an empty text is written too";
    Tap(view.element());
    EXPECT_EQ(calls, std::vector<std::string>{"new"}) << "the second Initialize starts a new list";
}

TEST_F(BasicWidgetsTest, LocalizedButtonFollowsTheLanguageUntilGivenAPlainText) {
    auto& view = Make<LocalizedSimpleButtonView>(&BuildLocalizedSimpleButtonView);
    view.Initialize(PopupText("YES"), [this] { calls.push_back("yes"); });
    EXPECT_EQ(Caption(view), "Yes");
    SelectLanguage("fr");
    EXPECT_EQ(Caption(view), "Oui");

    // A plain text ends the tie to the key "YES"; without that the switch to "en" would bring back
    // "Yes".
    view.SetText("Plain");
    SelectLanguage("en");
    EXPECT_EQ(Caption(view), "Plain") << "a plain text is kept across a language change";

    view.SetLocalizedTitle(PopupText("NO"));
    EXPECT_EQ(Caption(view), "No") << "a localised text shows at once";
    SelectLanguage("fr");
    EXPECT_EQ(Caption(view), "Non");
    Tap(view.element());
    EXPECT_EQ(calls, std::vector<std::string>{"yes"});
}

TEST_F(BasicWidgetsTest, SliderValueIsClampedAndNotifiedAsForADrag) {
    auto& slider = Make<VyrSlider>(&BuildVyrSlider);
    Must(slider._slider).SetRange(0.f, 10.f);
    std::vector<float> values;
    Engine::ListenerId id = slider.AddListener([&](float v) { values.push_back(v); });

    // 4 is reported once and its repeat is not; 25 is clamped to the maximum and reported as 10.
    slider.SetSliderValue(4.f);
    slider.SetSliderValue(4.f);
    slider.SetSliderValue(25.f);
    EXPECT_EQ(values, (std::vector<float>{4.f, 10.f})) << "told once per real change, clamped";
    EXPECT_FLOAT_EQ(slider.sliderValue(), 10.f);
    EXPECT_FLOAT_EQ(slider.sliderMin(), 0.f);
    EXPECT_FLOAT_EQ(slider.sliderMax(), 10.f);

    Engine::Rect track = Must(slider._slider).element().screenRect();
    // Presses at the centre and lets go one unit inside the left end. A drag may report several
    // values on its way, so only the last is checked.
    backend.Drag({track.center().x, track.center().y}, {track.x + 1.f, track.center().y});
    ASSERT_FALSE(values.empty());
    EXPECT_LT(values.back(), 1.f) << "a drag to the left end reports a value near the minimum";

    values.clear();
    slider.RemoveListener(id);
    // 5 differs from the value near 0 left by the drag, so only the removed listener explains the
    // silence.
    slider.SetSliderValue(5.f);
    EXPECT_TRUE(values.empty());

    slider.SetSliderInteractible(false);
    EXPECT_FALSE(Must(slider._slider).interactable());
}

TEST_F(BasicWidgetsTest, WidgetsWithoutTheirToolkitPartRegisterNothing) {
    // With no toolkit slider or toggle beside them, the two components answer with id 0 and with
    // the values 0 and false, and ignore what is set.
    Engine::Element& bare = screen.AddChild("Bare");
    auto& slider = bare.AddComponent<VyrSlider>();
    auto& toggle = bare.AddComponent<VyrToggle>();
    log.Clear();
    int heard = 0;
    EXPECT_EQ(slider.AddListener([&](float) { ++heard; }), 0u);
    EXPECT_EQ(toggle.AddListener([&](bool) { ++heard; }), 0u);
    slider.SetSliderValue(1.f);
    toggle.SetToggleValue(true);
    EXPECT_EQ(heard, 0);
    EXPECT_FLOAT_EQ(slider.sliderValue(), 0.f);
    EXPECT_FALSE(toggle.toggleValue());
    EXPECT_TRUE(log.Lines().empty()) << "nothing is reported";
}

TEST_F(BasicWidgetsTest, ToggleFlipsOnATapAndTellsItsListeners) {
    auto& toggle = Make<VyrToggleWithTitle>(&BuildVyrToggleWithTitle);
    std::vector<bool> values;
    toggle.AddListener([&](bool on) { values.push_back(on); });
    Tap(toggle.element());
    EXPECT_TRUE(toggle.toggleValue());
    // The tap has already switched it on, so this is no change; only the tap and the switch off
    // are heard.
    toggle.SetToggleValue(true);
    toggle.SetToggleValue(false);
    EXPECT_EQ(values, (std::vector<bool>{true, false}));

    toggle.SetSliderInteractible(false);
    Tap(toggle.element());
    EXPECT_FALSE(toggle.toggleValue());
}

TEST_F(BasicWidgetsTest, SliderAndToggleTitlesFollowTheLocalisedTitleRule) {
    // Plain, then localised, then plain again, across language changes.
    auto check = [this](auto& widget) {
        // Serves slider and toggle alike, as both have these title calls. It ends in "en", so the
        // second widget starts in the same language as the first.
        widget.SetTitle("Pool");
        EXPECT_EQ(widget.title(), "Pool");
        widget.SetLocalizedTitle(PopupText("MENU"));
        EXPECT_EQ(widget.title(), "Menu");
        SelectLanguage("fr");
        EXPECT_EQ(widget.title(), "Menu (fr)");
        widget.SetTitle("Hunger");
        SelectLanguage("en");
        EXPECT_EQ(widget.title(), "Hunger");
    };
    check(Make<LocalizedVyrSlider>(&BuildLocalizedVyrSlider));
    check(Make<LocalizedVyrToggle>(&BuildLocalizedVyrToggle));
    auto& plain = Make<VyrSliderWithTitle>(&BuildVyrSliderWithTitle);
    plain.SetTitle("Dice");
    EXPECT_EQ(plain.title(), "Dice");
}

}  // namespace
