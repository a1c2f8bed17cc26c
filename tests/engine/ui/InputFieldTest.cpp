/*
 * Types, selects, pastes and taps in a single-line input field and checks its text, caret,
 * selection and scrolling. The fixture wires a label and a placeholder to the field and records
 * the texts reported on change and on end of editing. Keys reach the field while it has the focus,
 * so tests call Focus before typing. The clipboard is shared beyond the field, and tests that
 * paste fill it first.
 */
#include <string>
#include <vector>

#include "engine/core/Clipboard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/UITest.h"

namespace Engine::Testing {
namespace {

class InputFieldTest : public UITest {
protected:
    // The field spans 200 by 40 and the label inside it x 5 to 195, which the caret and pixel
    // tests rely on. The elements belong to the world, and the fixture keeps plain pointers to
    // them. Elsewhere is an empty area below the field to tap on.
    InputFieldTest() {
        Element& e = Box(Root(), "Field", {0, 0, 200, 40});
        Fill(e, {0.1f, 0.1f, 0.1f, 1.f});
        Element& text = Box(e, "Text", {5, 5, 190, 30});
        label = &text.AddComponent<Label>();
        Element& hint = Box(e, "Placeholder", {5, 5, 190, 30});
        placeholder = &hint.AddComponent<Label>();
        placeholder->SetText("Name");
        field = &e.AddComponent<InputField>();
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
        Box(Root(), "Elsewhere", {0, 100, 200, 100});
        backend.RunFrame();
    }

    // The world outlives these members: its teardown ends the editing, which must not reach them.
    ~InputFieldTest() override {
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
    }

    void Focus() { Tap({100, 20}); }
    void Key(KeyCode key, int modifiers = MODIFIER_NONE) { backend.PressKey(key, modifiers); }

    InputField* field = nullptr;
    Label* label = nullptr;
    Label* placeholder = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypingEditsAtTheCaretAndKeysMoveIt) {
    EXPECT_TRUE(placeholder->enabled());
    Focus();
    ASSERT_TRUE(field->isFocused());
    backend.TypeText("héllo");
    EXPECT_EQ(field->text(), "héllo");
    EXPECT_EQ(label->text(), "héllo");
    EXPECT_FALSE(placeholder->enabled());
    // The caret counts characters, not bytes: é takes more than one byte in UTF-8, yet the caret
    // stands at 5.
    EXPECT_EQ(field->caretPosition(), 5);

    Key(KeyCode::LeftArrow);
    Key(KeyCode::LeftArrow);
    Key(KeyCode::Backspace);  // removes the "l" before the caret
    EXPECT_EQ(field->text(), "hélo");
    Key(KeyCode::Delete);     // removes the "l" after it
    EXPECT_EQ(field->text(), "héo");
    Key(KeyCode::Home);
    backend.TypeText(">");
    Key(KeyCode::End);
    backend.TypeText("<");
    EXPECT_EQ(field->text(), ">héo<");
    // A typed string arrives as one change however long it is, and moving the caret reports
    // nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"héllo", "hélo", "héo", ">héo", ">héo<"}));
}

TEST_F(InputFieldTest, ShiftSelectionIsReplacedByTypingAndGoesThroughTheClipboard) {
    Focus();
    backend.TypeText("abcdef");
    // The caret stands after f, so two steps to the left select "ef", and typing X then replaces
    // both letters.
    Key(KeyCode::LeftArrow, MODIFIER_SHIFT);
    Key(KeyCode::LeftArrow, MODIFIER_SHIFT);
    EXPECT_EQ(field->SelectedText(), "ef");
    Key(KeyCode::C, MODIFIER_CTRL);
    EXPECT_EQ(Clipboard::GetText(), "ef");
    backend.TypeText("X");
    EXPECT_EQ(field->text(), "abcdX");

    // The selection runs from the caret after X back to the start, so the cut takes the whole
    // text.
    Key(KeyCode::Home, MODIFIER_SHIFT);
    Key(KeyCode::X, MODIFIER_CTRL);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(Clipboard::GetText(), "abcdX");
    // The caret ends up behind the pasted text, so the second paste is appended to the first.
    Key(KeyCode::V, MODIFIER_CTRL);
    Key(KeyCode::V, MODIFIER_CTRL);
    EXPECT_EQ(field->text(), "abcdXabcdX");
    Clipboard::SetText("two\nlines");
    Key(KeyCode::A, MODIFIER_CTRL);
    Key(KeyCode::V, MODIFIER_CTRL);
    EXPECT_EQ(field->text(), "twolines") << "a single-line field drops line breaks";
}

TEST_F(InputFieldTest, IntegerContentAcceptsDigitsAndALeadingMinusOnly) {
    field->SetContentType(InputField::ContentType::IntegerNumber);
    Focus();
    struct Case {
        const char* typed;
        const char* expected;
    };
    // Characters that do not fit are dropped one by one and the rest is kept: "1.5" becomes 15
    // with no rounding, and in "-4-5" the second minus goes because it is not at the front.
    for (const Case& c : {Case{"12a3", "123"}, Case{"-4-5", "-45"}, Case{"4-", "4"}, Case{"x", ""},
                          Case{"1.5", "15"}, Case{"--7", "-7"}}) {
        Key(KeyCode::A, MODIFIER_CTRL);
        Key(KeyCode::Backspace);
        backend.TypeText(c.typed);
        EXPECT_EQ(field->text(), c.expected) << "typed " << c.typed;
    }
    // Nothing can go in front of the sign.
    Key(KeyCode::Home);
    // The text is still "-7" from the last case, and a digit before the minus would leave the sign
    // in the middle.
    backend.TypeText("9");
    EXPECT_EQ(field->text(), "-7");
    field->SetText("12ab-3");
    EXPECT_EQ(field->text(), "123") << "code setting the text is filtered too";
}

TEST_F(InputFieldTest, CharacterLimitCutsTypingAndPasting) {
    field->SetCharacterLimit(4);
    Focus();
    backend.TypeText("abcdef");
    EXPECT_EQ(field->text(), "abcd");
    // Selects the d, so the paste replaces one character of a full field. That leaves room for
    // one, and of XYZ just the X gets in.
    Key(KeyCode::LeftArrow, MODIFIER_SHIFT);
    Clipboard::SetText("XYZ");
    Key(KeyCode::V, MODIFIER_CTRL);
    EXPECT_EQ(field->text(), "abcX");
}

TEST_F(InputFieldTest, EditingEndsOnReturnKeypadEnterAndATapElsewhere) {
    // The text is not cleared between rounds, so the first round ends with "a" and the second with
    // "aa".
    for (KeyCode end : {KeyCode::Return, KeyCode::KeypadEnter}) {
        Focus();
        backend.TypeText("a");
        Key(end);
        EXPECT_FALSE(field->isFocused());
        backend.TypeText("b");  // not focused: ignored
    }
    Focus();
    // Nothing was typed since the focus came back, yet the end of editing is still reported,
    // giving the third entry, again "aa".
    Tap({100, 150});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"a", "aa", "aa"}));
    EXPECT_EQ(field->text(), "aa");
}

TEST_F(InputFieldTest, TapPutsTheCaretAtThePressedCharacter) {
    field->SetText("mmmmmmmm");
    Focus();
    float start = label->element().screenRect().x;
    // Asks the label's own layout which character lies one pixel from its left edge, using the
    // label's rectangle on screen. The field must arrive at the same index, here 0.
    int before = label->layout().IndexAt({start + 1.f, 20.f}, {start, 5.f, 190.f, 30.f});
    Tap({start + 1.f, 20.f});
    EXPECT_EQ(field->caretPosition(), before);
    EXPECT_EQ(field->caretPosition(), 0);
}

TEST_F(InputFieldTest, LongTextScrollsSoTheCaretStaysInside) {
    Focus();
    backend.TypeText(std::string(60, 'w'));
    // A negative offset shifts the text to the left, which brings the caret at its end back into
    // view.
    EXPECT_LT(label->textOffset().x, 0.f);
    Key(KeyCode::Home);
    EXPECT_EQ(label->textOffset().x, 0.f);
}

TEST_F(InputFieldTest, LongTextStaysInsideTheFieldOnceEditingEnds) {
    label->SetColor(Color::White());
    Focus();
    backend.TypeText(std::string(60, 'W'));
    Key(KeyCode::Return);
    ASSERT_EQ(label->textOffset().x, 0.f) << "back at its start";
    // Past the label's right edge the field's own fill shows, not the text running on.
    const Color fill{0.1f, 0.1f, 0.1f, 1.f};
    backend.CaptureFrame();
    Canvas canvas(backend.frame());
    int inside = 0;
    // The rows stay inside the label's y 5 to 35. The columns 196 to 199 lie between the label's
    // right edge at 195 and the field's at 200, where no letter may show.
    for (int y = 6; y < 34; ++y) {
        for (int x : {196, 197, 198, 199}) EXPECT_TRUE(NearColor(canvas.ColorAt(x, y), fill)) << x << ", " << y;
        for (int x = 10; x < 190; x += 3) inside += !NearColor(canvas.ColorAt(x, y), fill);
    }
    // The loop takes 60 samples in each of 28 rows. Without this check an empty field would pass
    // the test as well.
    EXPECT_GT(inside, 50) << "the text shows inside";
}

}  // namespace
}  // namespace Engine::Testing
