// What the side panel and the popups look like on screen, read back from the painted frame.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/PixelBuffer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "tests/vyrui/MustHave.h"
#include "tests/vyrui/WidgetTestSupport.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"
#include "vyrui/Popup/PopupTemplates.h"
#include "vyrui/UIElements/SimpleButtonView.h"
#include "vyrui/UIElements/VyrSidePanel.h"
#include "vyrui/UIElements/VyrSlider.h"
#include "vyrui/UIElements/VyrToggle.h"
#include "vyrui/UIElements/WidgetTemplates.h"

using namespace VyrUI::UIElements;
using namespace VyrUI::Popup;
using VyrUITest::ComponentOf;
using VyrUITest::Must;

namespace {

struct Rgb {
    int r, g, b;
};

// Reads a pixel as a 32-bit value with red in bits 16 to 23, green in 8 to 15 and blue in the
// lowest eight: 0xFF804020 gives 128, 64, 32. The stride counts bytes, and memcpy avoids reading
// through a misaligned or wrongly typed pointer. Coordinates are truncated, not checked, so the
// point must lie inside the frame.
Rgb PixelAt(const Engine::PixelBuffer& frame, Engine::Vector2 point) {
    uint32_t argb;
    std::memcpy(&argb, frame.data + static_cast<int>(point.y) * frame.stride + static_cast<int>(point.x) * 4, 4);
    return {static_cast<int>((argb >> 16) & 0xff), static_cast<int>((argb >> 8) & 0xff), static_cast<int>(argb & 0xff)};
}

// Pixels inside the screen rectangle for which `match` holds.
template <class Match>
int CountIn(const Engine::PixelBuffer& frame, const Engine::Rect& r, Match match) {
    // The far ends are cut at the frame's size but the near ones are not, so the rectangle must
    // not start at a negative coordinate. Its right and bottom edges are left out: from x 10 to
    // xMax 14 the loop visits 10, 11, 12 and 13.
    int count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()) && y < frame.height; ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()) && x < frame.width; ++x)
            if (match(PixelAt(frame, {static_cast<float>(x), static_cast<float>(y)}))) ++count;
    return count;
}

class WidgetLookTest : public VyrUITest::WidgetTest {
protected:
    // A small screen of widgets behind the panel and the popups.
    void BuildScreen() {
        // Has to run before OnButtonFill is used, as `button` is set here.
        Engine::Element& buttonRoot = BuildSimpleButtonView(screen, "Roll");
        PlaceAt(buttonRoot, 300.f, 420.f);
        ComponentOf<SimpleButtonView>(buttonRoot).Initialize("Roll the dice", {});
        button = &buttonRoot;
        Engine::Element& slider = BuildVyrSliderWithTitle(screen);
        PlaceAt(slider, 110.f, 120.f);
        auto& sliderView = ComponentOf<VyrSliderWithTitle>(slider);
        sliderView.SetTitle("Dice pool");
        sliderView.SetSliderValue(0.6f);
        Engine::Element& toggle = BuildVyrToggleWithTitle(screen);
        PlaceAt(toggle, 110.f, 200.f);
        auto& toggleView = ComponentOf<VyrToggleWithTitle>(toggle);
        toggleView.SetTitle("Sound");
        toggleView.SetToggleValue(true);
    }
    // A point of the button's fill beside its caption.
    Engine::Vector2 OnButtonFill() const {
        Engine::Rect r = Must(button).screenRect();
        return {r.x + 8.f, r.center().y};
    }
    // Red must be strong in itself and over three times green: 150 against 30 passes, as 150 > 90,
    // while the same colour dimmed to half, 75 against 15, falls short of 110.
    static bool IsButtonRed(const Rgb& c) { return c.r > 110 && c.r > 3 * c.g; }

    Engine::Element* button = nullptr;
};

TEST_F(WidgetLookTest, OpenSidePanelCoversTheScreenWithItsOverlay) {
    BuildScreen();
    auto& panel = ComponentOf<VyrSidePanel>(BuildVyrSidePanel(screen));
    Engine::Element& entry = BuildSimpleButtonView(Must(Must(panel._panel).Find("Content")), "Entry");
    ComponentOf<SimpleButtonView>(entry).Initialize("Characters", {});
    backend.RunFrames(10);  // colour states faded in
    backend.CaptureFrame();
    // Kept from the closed state and used again after opening, so both readings are of the same
    // spot.
    const Engine::Vector2 behind = OnButtonFill();
    EXPECT_TRUE(IsButtonRed(PixelAt(backend.frame(), behind))) << "closed: the button shows as it is";

    panel.SetOpenState(true);
    backend.RunSeconds(0.5);
    // SaveScreen captures a new frame even when it writes no file; without it the buffer read next
    // would still show the closed panel.
    SaveScreen("side_panel_open");
    Engine::PixelBuffer frame = backend.frame();
    Rgb dimmed = PixelAt(frame, behind);
    EXPECT_FALSE(IsButtonRed(dimmed)) << "open: the overlay darkens what lies outside the panel";
    EXPECT_GT(dimmed.r, dimmed.g) << "darkened, not hidden";
    Rgb inside = PixelAt(frame, {150.f, 700.f});
    // Adding 0.5 before the cast rounds to the nearest step: a channel of 0.05 gives 12.75 + 0.5 =
    // 13.25, so 13, where plain truncation gives 12.
    EXPECT_EQ(inside.r, static_cast<int>(WidgetLook::PANEL.r * 255.f + 0.5f));
    // Both points are at the same height, outside the panel and under the same overlay, so the
    // difference between them comes from the shadow.
    EXPECT_LT(PixelAt(frame, {306.f, 700.f}).r, PixelAt(frame, {480.f, 700.f}).r)
        << "the shadow darkens the screen beside the panel";
}

TEST_F(WidgetLookTest, PopupShowsItsBandTextsAndAnswersOverTheBackground) {
    BuildScreen();
    auto& manager = ComponentOf<VyrPopupManager>(BuildVyrPopupManager(screen));
    auto* popup = manager.ShowInfoPopup(VyrPopupBase::Skin::Warning, "Delete the character?",
                                        "Lucrezia Vasari will be gone for good. This cannot be undone.",
                                        {std::make_shared<VyrButtonData>(VyrButtonData::ButtonType::Cancel, "Cancel",
                                                                         nullptr, false, true),
                                         std::make_shared<VyrButtonData>(VyrButtonData::ButtonType::Confirm, "Delete",
                                                                         nullptr, true, false)});
    ASSERT_NE(popup, nullptr);
    backend.RunFrame();
    SaveScreen("popup_warning");
    Engine::PixelBuffer frame = backend.frame();

    const Engine::Rect card = popup->element().screenRect();
    EXPECT_GT(card.height, 150.f) << "the card grows to its texts and answers";
    // Counting matching pixels against a floor, rather than reading fixed points, lets the layout
    // shift a little without failing the test.
    EXPECT_GT(CountIn(frame, card, [](const Rgb& c) { return c.r > 200 && c.g > 200 && c.b < 60; }), 500)
        << "the warning band is yellow";
    // Only the strokes of the letters are light, hence the much lower floor.
    EXPECT_GT(CountIn(frame, Must(popup->_titleText).element().screenRect(),
                      [](const Rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 50)
        << "the title is light on the dark card";
    // Index 1 is the second answer passed above, "Delete".
    EXPECT_GT(CountIn(frame, Must(popup->GetButton(1)).element().screenRect(), IsButtonRed), 1000)
        << "the confirming answer is red";
    const Engine::Vector2 outside{Must(button).screenRect().xMax() - 8.f, Must(button).screenRect().center().y};
    // Without this the last check would prove little, since the card itself would also hide the
    // red.
    ASSERT_FALSE(card.Contains(outside));
    EXPECT_FALSE(IsButtonRed(PixelAt(frame, outside))) << "the shared background darkens the screen";
}

}  // namespace

namespace {

TEST_F(WidgetLookTest, ALongDropdownStaysOnScreenAndScrollsToItsLastLine) {
    auto& manager = ComponentOf<VyrPopupManager>(BuildVyrPopupManager(screen));
    std::vector<VyrPopupOption> options;
    // The line numbered i sits at index i - 1 and carries i as its value, so "Discipline 24" is
    // options[23].
    for (int i = 1; i <= 24; ++i) options.push_back({"Discipline " + std::to_string(i), VyrUI::VyrObject::Box(i)});
    VyrUI::VyrObject chosen;
    // The first option is passed as the current choice. The callback holds `chosen` by reference,
    // so the popup has to be answered before the test body ends.
    auto* popup = manager.ShowDropdownPopup(
        VyrPopupBase::Skin::Default, "Discipline", "Pick the one to roll", options, options[0].second,
        {std::make_shared<VyrButtonData>(VyrButtonData::ButtonType::Confirm, "Roll",
                                         [&](const VyrUI::VyrObject& value) { chosen = value; }, true, false)});
    ASSERT_NE(popup, nullptr);
    backend.RunFrame();
    SaveScreen("popup_long_dropdown");

    const Engine::Rect card = popup->element().screenRect();
    EXPECT_GE(card.y, 0.f);
    EXPECT_LE(card.yMax(), 960.f) << "the card fits the screen";
    Engine::Element& last = Must(popup->GetLine(23)).element();
    // The lines' parent moves with the scrolling; the element above it is the window they are seen
    // through.
    const Engine::Rect view = Must(Must(popup->_lineParent).parent()).screenRect();
    EXPECT_GT(last.screenRect().y, view.yMax()) << "the last line starts hidden below the list";

    // Stops once the last line's bottom edge is inside the window. The limit of 20 turns ends the
    // loop even if the wheel moves nothing, and the ASSERT below then reports it.
    for (int i = 0; i < 20 && last.screenRect().yMax() > view.yMax(); ++i) backend.Scroll(view.center(), {0.f, -3.f});
    ASSERT_LE(last.screenRect().yMax(), view.yMax() + 0.5f) << "the wheel brings it into view";
    Tap(last);
    backend.PressKey(Engine::KeyCode::KeypadEnter);
    // Identity is asked for, not equality: the callback must get the very object that was passed
    // in. A tap that missed would leave the first option chosen and fail here.
    EXPECT_TRUE(chosen.ReferenceEquals(options[23].second));
}

}  // namespace
