/*
 * Drives a dropdown with three options through simulated taps and keys, and checks its value, its
 * caption and the notifications it sends. The fixture builds the field once for each test and
 * records notified indices in picked, so a test can tell a changed value from a notified one.
 * Input goes through the backend, and a frame is run where the closed list must be gone or the
 * focus must be back.
 */
#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/UITest.h"

namespace Engine::Testing {
namespace {

class DropdownTest : public UITest {
protected:
    // The field covers x 20 to 180 and y 20 to 50, and list rows are 25 high; the tap positions in
    // the tests depend on these numbers. The listener is added after the options, so picked holds
    // nothing from the set-up.
    DropdownTest() {
        Element& e = Box(Root(), "Dropdown", {20, 20, 160, 30});
        Fill(e, {0.2f, 0.2f, 0.2f, 1.f});
        caption = &Box(e, "Caption", {5, 0, 150, 30}).AddComponent<Label>();
        dropdown = &e.AddComponent<Dropdown>();
        Dropdown::ListStyle style;
        style.itemHeight = 25.f;
        dropdown->SetListStyle(style);
        dropdown->SetCaptionText(caption);
        dropdown->AddOptions({"Brujah", "Gangrel", "Toreador"});
        dropdown->onValueChanged.AddListener([this](int i) { picked.push_back(i); });
        backend.RunFrame();
    }
    Dropdown* dropdown = nullptr;
    Label* caption = nullptr;
    std::vector<int> picked;
};

TEST_F(DropdownTest, ListOpensBelowAndATapOnAnOptionSelectsIt) {
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "Brujah");
    Tap({100, 35});
    ASSERT_TRUE(dropdown->IsExpanded());
    // The list starts at the field's bottom edge, y 50. Two rows of 25 put the third option at 100
    // to 125, and 12 more lands in its middle.
    Tap({100, 50 + 25 * 2 + 12});  // the third option, below the field
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "Toreador");
    EXPECT_EQ(picked, (std::vector<int>{2}));
}

TEST_F(DropdownTest, FromTheKeyboardArrowsPickAndTheOpenedListHoldsTheFocus) {
    EventSystem& events = ui.eventSystem();
    backend.PressKey(KeyCode::Tab);
    ASSERT_EQ(events.currentSelected(), &dropdown->element());
    backend.PressKey(KeyCode::DownArrow);
    backend.PressKey(KeyCode::DownArrow);
    backend.PressKey(KeyCode::DownArrow);
    backend.PressKey(KeyCode::UpArrow);
    // From 0 the arrows give 1, 2, still 2, then 1. The third Down changes nothing and so adds no
    // entry.
    EXPECT_EQ(picked, (std::vector<int>{1, 2, 1})) << "held at the last option";

    backend.PressKey(KeyCode::Space);
    ASSERT_TRUE(dropdown->IsExpanded());
    auto focused = [&events] {
        const Element* e = events.currentSelected();
        return e ? e->name : std::string("none");
    };
    EXPECT_EQ(focused(), "Item 1") << "the focus on the selected option";
    // Three options make three presses a full circle: Item 2, Item 0, Item 1.
    backend.PressKey(KeyCode::Tab);
    backend.PressKey(KeyCode::Tab);
    backend.PressKey(KeyCode::Tab);
    EXPECT_EQ(focused(), "Item 1") << "Tab goes round the options only";
    // One step back from Item 1 is Item 0, which Return then picks, hence the value 0 below.
    backend.PressKey(KeyCode::Tab, MODIFIER_SHIFT);
    backend.PressKey(KeyCode::Return);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 0);
    backend.RunFrame();
    EXPECT_EQ(events.currentSelected(), &dropdown->element()) << "closed, the focus is back on the field";
}

TEST_F(DropdownTest, TapBesideOrEscapeClosesWithoutChange) {
    Tap({100, 35});
    // This point is right of the field, which ends at x 180, and below the list, which ends at y
    // 125.
    Tap({190, 190});
    EXPECT_FALSE(dropdown->IsExpanded());
    Tap({100, 35});
    backend.PressKey(KeyCode::Escape);
    EXPECT_FALSE(dropdown->IsExpanded());
    backend.RunFrame();
    EXPECT_EQ(Root().childCount(), 1) << "the list is gone";
    EXPECT_TRUE(picked.empty());
}

TEST_F(DropdownTest, ValueIsClampedAndOnlyRealChangesNotify) {
    // Index 7 is clamped to the last option, 2, and notifies. Setting 2 again is no change, and
    // neither the silent set nor the clearing reports, so picked ends with a single 2.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->SetValue(2);
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(caption->text(), "Brujah");
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), -1);
    EXPECT_EQ(caption->text(), "");
    EXPECT_EQ(picked, (std::vector<int>{2}));
}

}  // namespace
}  // namespace Engine::Testing
