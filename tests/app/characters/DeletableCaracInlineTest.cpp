// The named rating row: the name's colour follows the validity its owner gives, every
// keystroke reaches the owner, and the delete button removes the row only when the owner
// agrees.

#include <string>
#include <vector>

#include "app/characters/DeletableCaracInline.h"
#include "app/characters/DiceCharacteristicSlider.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "vyrui/UIElements/SimpleButtonView.h"
#include "tests/app/characters/SheetWidgetsFixture.h"

namespace NoctavisTools::Testing {
namespace {

// Builds one row and plays its owner. Initialize() hands the row two callbacks: one logs each
// delete request in asked_ and answers with agree, the other logs each reported name in names. The
// tests then drive the row by taps and keys and compare these logs with the row's own state.
class DeletableCaracInlineTest : public SheetWidgetsFixture {
protected:
    // The handle is taken while the row exists, so a test can still ask whether the row is there
    // after a delete, when the reference must no longer be used.
    DeletableCaracInlineTest() : row(Make<DeletableCaracInline>(BuildDeletableCaracInline)), handle(&row) {}
    void Initialize() {
        row.Initialize(
            [this](DeletableCaracInline& asked) {
                asked_.push_back(&asked);
                // Clearing here, before the answer is returned, means the row has to finish the
                // delete without relying on its owner's list.
                if (agree) rows.clear();  // the owner forgets the row inside the call
                return agree;
            },
            [this](DeletableCaracInline& changed, const std::string& text) {
                EXPECT_EQ(&changed, &row);
                names.push_back(text);
            });
        rows = {&row};
    }
    Engine::Label& NameText() { return Must(Must(row._inputField).textComponent()); }
    Engine::Element& DeleteButton() { return Must(row._simpleButtonView).element(); }

    DeletableCaracInline& row;
    Engine::Handle<DeletableCaracInline> handle;
    bool agree = false;
    std::vector<DeletableCaracInline*> asked_, rows;
    std::vector<std::string> names;
};

TEST_F(DeletableCaracInlineTest, NameColourChangesOnlyWhenTheValidityDoes) {
    Initialize();
    EXPECT_EQ(NameText().color(), row._normalColor);
    // A marker colour shows whether the next call recoloured the text.
    const Engine::Color marker{0.1f, 0.9f, 0.1f, 1.f};
    // The marker equals neither state colour, so if it survives a call, that call did not touch
    // the text.
    NameText().SetColor(marker);
    row.SetNameColor(true);
    EXPECT_EQ(NameText().color(), marker) << "already valid: nothing to do";
    row.SetNameColor(false);
    EXPECT_EQ(NameText().color(), row._errorColor);
    NameText().SetColor(marker);
    // A repeated false must leave the marker too: the row compares validity with its last state,
    // not with the colour on show.
    row.SetNameColor(false);
    EXPECT_EQ(NameText().color(), marker);
    row.SetNameColor(true);
    EXPECT_EQ(NameText().color(), row._normalColor);
}

TEST_F(DeletableCaracInlineTest, EveryKeystrokeReachesTheOwner) {
    Initialize();
    Tap(Must(row._inputField));
    for (const char* key : {"A", "l", "l", "y"}) backend.TypeText(key);
    backend.PressKey(Engine::KeyCode::Backspace);
    // Each report carries the whole text, not the key pressed, and Backspace reports as well: four
    // letters and one Backspace give five entries.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "Al", "All", "Ally", "All"}));
    EXPECT_EQ(row.textValue(), "All");
    row.SetTextValue("Herd");
    // Text set from code reaches the owner through the same callback as typing.
    EXPECT_EQ(names.back(), "Herd");
    EXPECT_EQ(row.textValue(), "Herd");
}

TEST_F(DeletableCaracInlineTest, DeleteButtonRemovesTheRowOnlyWhenTheOwnerAgrees) {
    Initialize();
    EXPECT_EQ(Must(Must(row._simpleButtonView)._text).text(), "") << "the button shows its icon only";
    Tap(DeleteButton());
    // A frame passes before the check, so a removal put off to the frame's end would show up here.
    backend.RunFrame();
    ASSERT_TRUE(handle);
    EXPECT_EQ(asked_, (std::vector<DeletableCaracInline*>{&row}));
    EXPECT_EQ(rows.size(), 1u);

    agree = true;
    Tap(DeleteButton());
    // One refused request plus one agreed request. From here on only the logs, the handle and the
    // column are read, not the row.
    EXPECT_EQ(asked_.size(), 2u);
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(handle) << "gone at once for its owner, and from the column at the end of the frame";
    backend.RunFrame();
    EXPECT_EQ(column->childCount(), 0);
}

TEST_F(DeletableCaracInlineTest, AnOwnerMayDestroyTheRowItselfWhileAnswering) {
    row.Initialize(
        [](DeletableCaracInline& asked) {
            // The element is gone before the callback returns true, so the row's delete code
            // resumes after its own destruction and must cope with that.
            Engine::DestroyImmediate(asked.element());
            return true;
        },
        {});
    Tap(DeleteButton());
    backend.RunFrames(2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(column->childCount(), 0);
}

TEST_F(DeletableCaracInlineTest, WithoutAnOwnerTheRowStays) {
    // With both callbacks empty, a tap on delete counts as a refusal and typing still changes the
    // text.
    row.Initialize({}, {});
    Tap(DeleteButton());
    backend.RunFrame();
    EXPECT_TRUE(handle);
    Tap(Must(row._inputField));
    backend.TypeText("Fame");
    EXPECT_EQ(row.textValue(), "Fame");
}

TEST_F(DeletableCaracInlineTest, SliderOperationsReachItsDice) {
    Initialize();
    DiceCharacteristicSlider& dice = Must(row._diceCharacteristicSlider);
    Tap(Must(dice._dice3));
    EXPECT_EQ(row.sliderValue(), 3.f);
    row.SetSliderValue(7.f);
    // 7 is above the range, so the slider stops at 5. The tap on die 1 below must then leave that
    // 5 in place.
    EXPECT_EQ(row.sliderValue(), 5.f);
    row.SetSliderInteractible(false);
    Tap(Must(dice._dice1));
    EXPECT_EQ(row.sliderValue(), 5.f);
}

}  // namespace
}  // namespace NoctavisTools::Testing
