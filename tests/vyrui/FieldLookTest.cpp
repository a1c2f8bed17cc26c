// What the templates' fields look like on screen, read back from the painted frame.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/PixelBuffer.h"
#include "tests/vyrui/WidgetTestSupport.h"
#include "engine/ui/Button.h"
#include "vyrui/Popup/PopupTemplates.h"
#include "vyrui/Popup/VyrPopupManager.h"
#include "vyrui/UIElements/FieldTemplates.h"
#include "vyrui/UIElements/LocalizedVyrDropDownPopup.h"
#include "vyrui/UIElements/ValidateVyrInputField.h"

using namespace VyrUI::UIElements;

namespace {

// A pixel can count twice: (220, 60, 60) is both error red and reddish. Light needs green above
// 200, so it never overlaps with either.
struct Counts {
    int errorRed = 0;  // the templates' error colour
    int light = 0;     // the templates' text colour
    int reddish = 0;   // red well above green (a highlighted line, a Confirm button)
    int total = 0;
};

// Pixels of the frame inside an element's screen rectangle (scale 1: logical = pixels).
Counts CountIn(const Engine::PixelBuffer& frame, const Engine::Element& element) {
    Counts counts;
    Engine::Rect r = element.screenRect();
    // The edges are cut to whole pixels and the far ends stop at the frame, so an element reaching
    // past the right or bottom edge is counted only up to that edge.
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()) && y < frame.height; ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()) && x < frame.width; ++x) {
            uint32_t argb;
            // The stride is the length of a row in bytes, with 4 bytes to a pixel. Copying avoids
            // reading a byte buffer through a wider pointer.
            std::memcpy(&argb, frame.data + y * frame.stride + x * 4, 4);
            int red = (argb >> 16) & 0xff, green = (argb >> 8) & 0xff, blue = argb & 0xff;
            if (red > 200 && green < 130 && blue < 130) ++counts.errorRed;
            if (red > 200 && green > 200 && blue > 200) ++counts.light;
            // Measured against green, so darker reds count as well: (150, 40, 40) does, (150, 60,
            // 60) does not.
            if (red > 100 && red > 3 * green) ++counts.reddish;
            ++counts.total;
        }
    return counts;
}

class FieldLookTest : public VyrUITest::WidgetTest {
protected:
    // The verdict is fixed by valid, whatever the text is, so the look depends on it alone. The
    // check is installed after the text is set and still has to apply to that text.
    LocalizedValidateVyrInputField& Field(const char* name, float y, const std::string& text, bool valid) {
        Engine::Element& root = BuildLocalizedValidateVyrInputField(screen, name);
        PlaceAt(root, 20.f, y);
        auto& field = *root.GetComponent<LocalizedValidateVyrInputField>();
        field.SetTitle(name);
        field.SetTextValue(text);
        field.SetValidText([valid](const std::string&) { return valid; });
        return field;
    }
};

TEST_F(FieldLookTest, ValidAndInvalidFieldsPaintTextAndTitleInTheirColours) {
    auto& valid = Field("Name", 20.f, "Anastasia", true);
    auto& invalid = Field("Health", 110.f, "12x", false);
    auto& dropdownRoot = BuildLocalizedVyrDropDownPopup(screen, "Clan");
    PlaceAt(dropdownRoot, 20.f, 200.f);
    auto& dropdown = *dropdownRoot.GetComponent<LocalizedVyrDropDownPopup>();
    dropdown.SetLocalizedTitle(VyrUITest::Text("CLAN"));
    dropdown.SetDropdownValues(std::vector<LocalizedVyrDropdownPair>{{VyrUITest::Text("TOREADOR"), "TOREADOR"}});
    dropdown.SetDropdownActiveValue("TOREADOR");
    SaveScreen("fields_valid_invalid");
    Engine::PixelBuffer frame = backend.frame();

    auto* validBox = valid.element().Find("InputField/Text");
    auto* invalidBox = invalid.element().Find("InputField/Text");
    ASSERT_TRUE(validBox && invalidBox);
    Counts validText = CountIn(frame, *validBox), invalidText = CountIn(frame, *invalidBox);
    // 20 pixels are enough to show that text is painted and leave room for soft glyph edges, which
    // miss the colour limits. The opposite colour must be wholly absent: an invalid text is
    // recoloured, not just marked.
    EXPECT_GT(validText.light, 20);
    EXPECT_EQ(validText.errorRed, 0);
    EXPECT_GT(invalidText.errorRed, 20);
    EXPECT_EQ(invalidText.light, 0);

    auto* validTitle = valid.element().Find("Title");
    auto* invalidTitle = invalid.element().Find("Title");
    ASSERT_TRUE(validTitle && invalidTitle);
    EXPECT_EQ(CountIn(frame, *validTitle).errorRed, 0);
    EXPECT_GT(CountIn(frame, *invalidTitle).errorRed, 20);

    auto* caption = dropdownRoot.Find("Button/Text");
    ASSERT_TRUE(caption);
    EXPECT_GT(CountIn(frame, *caption).light, 20) << "the caption shows the active option";
}

TEST_F(FieldLookTest, OpenDropdownPopupShowsItsLinesOverTheBackground) {
    auto& root = BuildLocalizedVyrDropDownPopup(screen, "Clan");
    PlaceAt(root, 20.f, 40.f);
    // Built before the tap, so that a manager is there when the field opens its popup.
    VyrUI::Popup::BuildLocalizedVyrPopupManager(screen);
    backend.RunFrame();
    auto& field = *root.GetComponent<LocalizedVyrDropDownPopup>();
    field.SetLocalizedTitle(VyrUITest::Text("CLAN"));
    field.SetLocalizedPopupConfirmAction(VyrUITest::Text("CONFIRM"));
    field.SetLocalizedPopupCancelAction(VyrUITest::Text("CANCEL"));
    field.SetDropdownValues(std::vector<LocalizedVyrDropdownPair>{
        {VyrUITest::Text("BRUJAH"), "BRUJAH"}, {VyrUITest::Text("TOREADOR"), "TOREADOR"},
        {VyrUITest::Text("VENTRUE"), "VENTRUE"}});
    field.SetDropdownActiveValue("TOREADOR");
    // Without a button there is no tap, no popup opens and the check of the manager below stops
    // the test.
    if (Engine::Button* button = field._button.get()) Tap(button->element());
    SaveScreen("dropdown_popup_open");
    Engine::PixelBuffer frame = backend.frame();

    VyrUI::Popup::VyrPopupManager* manager = VyrUI::Popup::VyrPopupManager::Instance();
    // Comes before back() is used, as that needs at least one popup in the list.
    ASSERT_TRUE(manager && manager->currentlyShownPopup());
    auto* popup = dynamic_cast<VyrUI::Popup::VyrPopupDropdown*>(manager->GetCurrentPopups().back());
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->lineCount(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* line = popup->GetLine(i);
        ASSERT_NE(line, nullptr);
        Counts counts = CountIn(frame, line->element());
        if (i == 1) EXPECT_GT(counts.reddish, counts.total / 2) << "the active line is highlighted";
        else EXPECT_LT(counts.reddish, counts.total / 10) << "line " << i;
        EXPECT_GT(counts.light, 20) << "line " << i << " shows its text";
    }
    // The field behind the popup is dimmed by the background.
    Engine::Element* caption = root.Find("Button/Text");
    ASSERT_NE(caption, nullptr);
    // An uncovered caption of this template has more than 20 light pixels; dimmed, none may still
    // be above 200 in all three channels.
    EXPECT_EQ(CountIn(frame, *caption).light, 0);
}

}  // namespace
