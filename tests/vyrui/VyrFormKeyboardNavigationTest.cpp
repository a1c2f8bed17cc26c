/*
 * Tests keyboard movement through a scrolled form: Tab and Shift+Tab move the focus, Page Down and
 * Page Up move the content, and neither reaches the form while a popup shows. The fixture builds
 * the form, hands its scroll rectangle to the navigation component and runs one frame before a
 * test begins. The tests then send keys or taps through the headless backend and read the outcome
 * from the fields' focus and the content's offset.
 */
#include "vyrui/UIElements/VyrFormKeyboardNavigation.h"

#include <string>
#include <vector>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/vyrui/MustHave.h"
#include "tests/vyrui/WidgetTestSupport.h"
#include "vyrui/Popup/PopupTemplates.h"
#include "vyrui/Popup/VyrPopupManager.h"
#include "vyrui/UIElements/FieldTemplates.h"
#include "vyrui/UIElements/VyrInputField.h"

using namespace VyrUI::UIElements;
using Engine::KeyCode;
using VyrUITest::ComponentOf;
using VyrUITest::Must;

namespace {

// A 300-high view at the top of the screen over a column of eight titled fields, 72 apart;
// the fourth one cannot be edited.
class FormKeyboardTest : public VyrUITest::WidgetTest {
protected:
    FormKeyboardTest() {
        Engine::Element& view = screen.AddChild("View");
        view.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        view.SetPivot({0.f, 0.f});
        view.SetSizeDelta({400.f, 300.f});
        view.AddComponent<Engine::RectMask>();
        scroll = &view.AddComponent<Engine::ScrollRect>();
        scroll->SetInertia(false);
        Engine::Element& content = view.AddChild("Content");
        content.SetAnchors({0.f, 0.f}, {1.f, 0.f});
        content.SetPivot({0.f, 0.f});
        // Zero width over anchors from 0 to 1 makes the content as wide as the view, while the
        // height of 576 leaves 576 - 300 = 276 to scroll.
        content.SetSizeDelta({0.f, 8 * 72.f});
        auto& column = content.AddComponent<Engine::VerticalLayoutGroup>();
        column.SetChildControlSize(true, true);
        column.SetChildForceExpand(true, false);
        for (int i = 0; i < 8; ++i) {
            auto& field = ComponentOf<VyrInputField>(BuildVyrInputField(content, "Field" + std::to_string(i)));
            fields.push_back(&Must(field.inputField()));
        }
        fields[3]->SetInteractable(false);
        scroll->SetContent(&content);
        navigation = &view.AddComponent<VyrFormKeyboardNavigation>();
        navigation->_scrollRect = scroll;
        backend.RunFrame();
    }
    int Focused() const {
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i]->isFocused()) return static_cast<int>(i);
        return -1;
    }
    // Offset of the content in the view: 0 at the top, negative once scrolled down.
    float Top() const { return Must(scroll->content()).anchoredPosition().y; }
    // Measures the parent of the input's element, which takes in the title too, so a field with
    // its title cut off counts as not shown. Touching edges count as inside.
    bool FullyShown(int index) const {
        const Engine::Rect view = scroll->element().screenRect();
        const Engine::Rect field = Must(fields[static_cast<size_t>(index)]->element().parent()).screenRect();
        return field.y >= view.y && field.yMax() <= view.yMax();
    }

    Engine::ScrollRect* scroll = nullptr;
    VyrFormKeyboardNavigation* navigation = nullptr;
    std::vector<Engine::InputField*> fields;
};

TEST_F(FormKeyboardTest, TabWalksTheEditableFieldsAndShowsEachWithItsTitle) {
    // With no focus Tab starts at 0; it steps from 2 to 4 over the locked field 3 and wraps from 7
    // to 0.
    const std::vector<int> forward{0, 1, 2, 4, 5, 6, 7, 0};
    for (int expected : forward) {
        backend.PressKey(KeyCode::Tab);
        EXPECT_EQ(Focused(), expected);
        EXPECT_TRUE(FullyShown(expected)) << expected;
    }
    EXPECT_FLOAT_EQ(Top(), 0.f) << "back at the first field: the top shows";
    // Shift+Tab wraps the other way, from 0 to 7. Stopping at 2 makes the next plain Tab pass over
    // field 3 again.
    const std::vector<int> back{7, 6, 5, 4, 2};
    for (int expected : back) {
        backend.PressKey(KeyCode::Tab, Engine::MODIFIER_SHIFT);
        EXPECT_EQ(Focused(), expected);
        EXPECT_TRUE(FullyShown(expected)) << expected;
    }

    fields[4]->SetText("Old");
    backend.PressKey(KeyCode::Tab);
    ASSERT_EQ(Focused(), 4);
    backend.TypeText("Vlad");
    EXPECT_EQ(fields[4]->text(), "Vlad") << "typing replaces what the field Tab reached held";
}

TEST_F(FormKeyboardTest, ATappedFieldIsWhereTabGoesOnFrom) {
    Tap(fields[1]->element());
    ASSERT_EQ(Focused(), 1);
    backend.PressKey(KeyCode::Tab);
    EXPECT_EQ(Focused(), 2);
    EXPECT_FALSE(fields[1]->isFocused());
}

TEST_F(FormKeyboardTest, PageKeysScrollByTheViewWhileTyping) {
    Tap(fields[0]->element());
    backend.PressKey(KeyCode::PageDown);
    // A whole page of 300 would run past the end, so the move stops at 276; the page back is cut
    // at 0 likewise.
    EXPECT_FLOAT_EQ(Top(), -276.f) << "the end: 576 tall in a 300 view";
    backend.PressKey(KeyCode::PageUp);
    EXPECT_FLOAT_EQ(Top(), 0.f);
    EXPECT_EQ(Focused(), 0) << "paging keeps the focus";
}

TEST_F(FormKeyboardTest, KeysAnswerAShownPopupAndLeaveTheFormAlone) {
    auto& manager = ComponentOf<VyrUI::Popup::VyrPopupManager>(VyrUI::Popup::BuildLocalizedVyrPopupManager(screen));
    backend.RunFrame();
    manager.ShowInfoPopup(VyrUI::Popup::VyrPopupBase::Skin::Default, "Title", "Text", {});
    backend.RunFrame();
    backend.PressKey(KeyCode::Tab);
    backend.PressKey(KeyCode::PageDown);
    // Nothing had the focus before the popup, so -1 shows that Tab did not enter the form behind
    // it.
    EXPECT_EQ(Focused(), -1);
    EXPECT_FLOAT_EQ(Top(), 0.f);
}

}  // namespace
