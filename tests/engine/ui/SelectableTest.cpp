/*
 * Exercises the interactive widgets (buttons, toggles, toggle groups and sliders) through
 * simulated pointer input, checking their state, their colours and the notifications they raise.
 * Listeners append to a list or bump a counter, so a test can tell a real change from a repeated
 * or silent one. The slider fixtures build on one another: the first supplies a slider and the
 * list of reported values, the second places a slider inside a scroll view, where both compete for
 * the same drag.
 */
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UITest.h"

namespace Engine::Testing {
namespace {

class SelectableTest : public UITest {
protected:
    // Each state has its own colour, so a pixel tells which state is showing. The fade takes 0.1
    // seconds, and the tests run 0.15 to be past its end.
    static ColorBlock Colors() {
        ColorBlock colors;
        colors.normalColor = {1.f, 0.f, 0.f, 1.f};
        colors.highlightedColor = {0.f, 1.f, 0.f, 1.f};
        colors.pressedColor = {0.f, 0.f, 1.f, 1.f};
        colors.selectedColor = {1.f, 1.f, 0.f, 1.f};
        colors.disabledColor = {0.5f, 0.5f, 0.5f, 1.f};
        colors.fadeDuration = 0.1f;
        return colors;
    }
};

TEST_F(SelectableTest, ButtonFadesThroughItsColourStates) {
    Element& e = Box(Root(), "Button", {0, 0, 100, 100});
    // White is neutral when multiplied, so the pixels show the state colour unchanged.
    Image& image = Fill(e, Color::White());
    auto& button = e.AddComponent<Button>();
    button.SetColors(Colors());
    backend.RunFrame();
    EXPECT_TRUE(NearColor(image.crossFadeColor(), Colors().normalColor));
    EXPECT_TRUE(NearColor(PixelAt({50, 50}), Colors().normalColor)) << "the state colour multiplies the image";

    backend.QueuePointerMove({50, 50});
    backend.RunFrame();
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Highlighted);
    EXPECT_FALSE(NearColor(image.crossFadeColor(), Colors().highlightedColor)) << "fades, not a jump";
    backend.RunSeconds(0.15);
    EXPECT_TRUE(NearColor(image.crossFadeColor(), Colors().highlightedColor));

    backend.QueuePointerDown({50, 50});
    backend.RunFrame();
    backend.RunSeconds(0.15);
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Pressed);
    EXPECT_TRUE(NearColor(PixelAt({50, 50}), Colors().pressedColor));

    // Release and move are handled in the same frame. The button is let go with the pointer over
    // it and the pointer then leaves, so neither pressed nor highlighted applies and the selection
    // shows.
    backend.QueuePointerUp({50, 50});
    backend.QueuePointerMove({150, 150});
    backend.RunFrame();
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Selected) << "a pressed button keeps the focus";

    button.SetInteractable(false);
    backend.RunSeconds(0.15);
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Disabled);
    EXPECT_TRUE(NearColor(PixelAt({50, 50}), Colors().disabledColor));
}

TEST_F(SelectableTest, CanvasGroupDisablesTheButtonsUnderIt) {
    Element& group = Box(Root(), "Group", {0, 0, 200, 200});
    auto& canvasGroup = group.AddComponent<CanvasGroup>();
    Element& e = Box(group, "Button", {0, 0, 100, 100});
    Fill(e, Color::White());
    auto& button = e.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    backend.RunFrame();

    canvasGroup.SetInteractable(false);
    // The state is read before any frame has run, so it must follow the group at once; only the
    // colour needs time to fade.
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Disabled);
    backend.RunSeconds(0.15);
    EXPECT_TRUE(NearColor(button.targetGraphic()->crossFadeColor(), ColorBlock{}.disabledColor))
        << "shown without waiting for the pointer";
    Tap({50, 50});
    EXPECT_EQ(clicks, 0);
    canvasGroup.SetInteractable(true);
    // A count of exactly one also shows that the tap made while disabled was dropped, not kept for
    // later.
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(SelectableTest, ToggleFlipsOnClickShowsItsGraphicAndReportsRealChanges) {
    Element& e = Box(Root(), "Toggle", {0, 0, 100, 100});
    Fill(e, {0.2f, 0.2f, 0.2f, 1.f});
    Element& check = Box(e, "Check", {25, 25, 50, 50});
    Image& mark = Fill(check, Color::White());
    // The mark covers 25 to 75, right where the tests tap. Taking it out of hit testing lets the
    // tap reach the toggle's own background.
    mark.SetRaycastTarget(false);
    auto& toggle = e.AddComponent<Toggle>();
    toggle.SetGraphic(&mark);
    std::vector<bool> values;
    toggle.onValueChanged.AddListener([&](bool on) { values.push_back(on); });
    backend.RunFrame();
    EXPECT_FALSE(mark.enabled());

    Tap({50, 50});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(mark.enabled());
    toggle.SetIsOn(true);           // no change, no call
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark.enabled());
    Tap({50, 50});
    // The two entries come from the two taps. SetIsOn(true) on a toggle that is already on adds
    // nothing, and the silent switch to off adds no false, yet it makes the second tap a change to
    // on again.
    EXPECT_EQ(values, (std::vector<bool>{true, true}));
}

TEST_F(SelectableTest, ToggleGroupKeepsExactlyOneOn) {
    auto& group = Root().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        std::string name = "T";
        name += std::to_string(i);
        // The toggles start at x 0, 60 and 120 and are 50 wide, so taps at 25 and 145 hit the
        // first and the third.
        Element& e = Box(Root(), name, {static_cast<float>(i) * 60.f, 0, 50, 50});
        Fill(e, Color::White());
        auto& t = e.AddComponent<Toggle>();
        t.SetGroup(&group);
        toggles.push_back(&t);
    }
    backend.RunFrame();
    Tap({25, 25});
    Tap({145, 25});
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    Tap({145, 25});  // the last one on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    // Until this is set, tapping the toggle that is on leaves it on; afterwards the same tap may
    // leave the group with none on.
    group.SetAllowSwitchOff(true);
    Tap({145, 25});
    EXPECT_FALSE(group.AnyTogglesOn());
}

class SliderTest : public SelectableTest {
protected:
    // A 200-wide track at y 0..20 with a handle.
    Slider& MakeSlider() {
        Element& e = Box(Root(), "Slider", {0, 0, 200, 20});
        Fill(e, {0.3f, 0.3f, 0.3f, 1.f});
        Element& fill = Box(e, "Fill", {0, 0, 0, 20});
        // The fill lies over the track, so it is kept out of hit testing and presses reach the
        // slider's element.
        Fill(fill, {0.8f, 0.1f, 0.1f, 1.f}).SetRaycastTarget(false);
        auto& slider = e.AddComponent<Slider>();
        slider.SetFillRect(&fill);
        slider.onValueChanged.AddListener([this](float v) { values.push_back(v); });
        return slider;
    }
    std::vector<float> values;
};

TEST_F(SliderTest, DragSetsWholeNumbersAndReportsOnlyRealChanges) {
    Slider& slider = MakeSlider();
    slider.SetWholeNumbers(true);
    slider.SetRange(0.f, 4.f);
    backend.RunFrame();
    // Drops anything reported during setup, so that the list holds just what the drag causes.
    values.clear();

    // Press at 0, then move in small steps to the end: 0 → 1 → 2 → 3 → 4, each once.
    backend.Drag({1, 10}, {199, 10}, 40);
    // The value is the pointer's share of the track times 4, rounded: 1 / 200 gives 0, which is no
    // change and goes unreported, and 199 / 200 gives 3.98, so 4. Forty moves of about 5 units are
    // much finer than the 50 units a whole number spans, so none is skipped.
    EXPECT_EQ(values, (std::vector<float>{1.f, 2.f, 3.f, 4.f}));
    EXPECT_EQ(slider.value(), 4.f);
    // Past the end stays clamped; no new value.
    backend.Drag({199, 10}, {400, 10}, 4);
    EXPECT_EQ(values.size(), 4u);
}

TEST_F(SliderTest, ValueClampsRoundsAndMovesTheFill) {
    Slider& slider = MakeSlider();
    slider.SetRange(10.f, 20.f);
    struct Case {
        bool whole;
        float set;
        float expected;
    };
    // The rows cover a value kept as it is, one clamped at each end of 10 to 20, and rounding up
    // and down to the nearest whole number. The whole-number mode is set before the value so that
    // it applies to that value.
    for (const Case& c : {Case{false, 12.5f, 12.5f}, Case{false, 99.f, 20.f}, Case{false, -5.f, 10.f},
                          Case{true, 12.6f, 13.f}, Case{true, 14.4f, 14.f}}) {
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(c.set);
        EXPECT_EQ(slider.value(), c.expected) << c.set;
    }
    values.clear();
    slider.SetValueWithoutNotify(15.f);
    EXPECT_TRUE(values.empty());
    // The fill's rectangle is read after a frame has laid it out. 15 is halfway from 10 to 20, so
    // the fill takes half of the 200-wide track.
    backend.RunFrame();
    EXPECT_FLOAT_EQ(slider.fillRect()->screenRect().width, 100.f);
    EXPECT_EQ(slider.normalizedValue(), 0.5f);
}

TEST_F(SliderTest, EmptyRangeNeverDividesByZero) {
    Slider& slider = MakeSlider();
    // With equal ends the span is zero. The normalised value then reads 0, and a drag along the
    // track leaves the value at 3.
    slider.SetRange(3.f, 3.f);
    backend.RunFrame();
    backend.Drag({50, 10}, {150, 10}, 3);
    EXPECT_EQ(slider.value(), 3.f);
    EXPECT_EQ(slider.normalizedValue(), 0.f);
}

// A slider across a 100-high view that scrolls a 400-high column.
class SliderInScrollViewTest : public SliderTest {
protected:
    SliderInScrollViewTest() {
        Element& view = Box(Root(), "View", {0, 0, 200, 100});
        Fill(view, {0.1f, 0.1f, 0.1f, 1.f});
        scroll = &view.AddComponent<ScrollRect>();
        // Without a glide after release, the offset equals the distance dragged and can be
        // compared exactly.
        scroll->SetInertia(false);
        content = &Box(view, "Content", {0, 0, 200, 400});
        scroll->SetContent(content);
        // At y 40 to 60 the slider lies under the tests' presses at y 50 while the view is at its
        // top.
        Element& e = Box(*content, "Slider", {0, 40, 200, 20});
        Fill(e, {0.3f, 0.3f, 0.3f, 1.f});
        slider = &e.AddComponent<Slider>();
        slider->SetRange(0.f, 4.f);
        slider->SetWholeNumbers(true);
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        backend.RunFrame();
    }
    float Top() const { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    Element* content = nullptr;
    Slider* slider = nullptr;
};

TEST_F(SliderInScrollViewTest, ADragAcrossTheTrackScrollsAndLeavesTheValue) {
    // The pointer goes 10 units across and 40 up, so the scroll view wins the gesture. Setting the
    // value on press would have given 3 at x 150, so an empty list shows that the slider waits to
    // see which way the pointer goes.
    backend.Drag({150, 50}, {140, 10}, 5);
    EXPECT_FLOAT_EQ(Top(), -40.f);
    EXPECT_TRUE(values.empty()) << "the press only armed the slider";
    EXPECT_EQ(slider->value(), 0.f);
}

TEST_F(SliderInScrollViewTest, ATapOrADragAlongTheTrackSetsTheValue) {
    Tap({150, 50});
    EXPECT_EQ(slider->value(), 3.f);
    // This one goes 100 units across and only 2 down, so the slider takes it. Starting at x 150
    // repeats the 3 set by the tap and is not reported again; moving to x 50 passes 2 and ends at
    // 1.
    backend.Drag({150, 50}, {50, 52}, 5);
    EXPECT_EQ(slider->value(), 1.f);
    EXPECT_FLOAT_EQ(Top(), 0.f) << "the view stays";
    EXPECT_EQ(values, (std::vector<float>{3.f, 2.f, 1.f}));
}

}  // namespace
}  // namespace Engine::Testing
