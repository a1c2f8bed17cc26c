// The popup dropdown fields through their popup: opened by a tap, answered by taps and keys.

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "tests/vyrui/MustHave.h"
#include "tests/vyrui/WidgetTestSupport.h"
#include "vyrui/Popup/PopupTemplates.h"
#include "vyrui/Popup/VyrButton.h"
#include "vyrui/Popup/VyrPopupDropDownValue.h"
#include "vyrui/Popup/VyrPopupManager.h"
#include "vyrui/UIElements/FieldTemplates.h"
#include "vyrui/UIElements/LocalizedVyrDropDownPopup.h"

using namespace VyrUI::UIElements;
using Engine::KeyCode;
using Engine::LogLevel;
using VyrUI::VyrObject;
using VyrUI::Popup::VyrPopupDropdown;
using VyrUI::Popup::VyrPopupDropdownValueText;
using VyrUI::Popup::VyrPopupManager;
using VyrUITest::Text;

namespace {

// An empty handle gives a text that matches no expected wording, so a missing label fails the
// comparison instead of being dereferenced.
std::string TextOf(const Engine::Handle<Engine::Label>& label) { return label ? label->text() : "<no label>"; }

// Works on a field and a popup manager on the same screen. A test taps the field's button to open
// the popup, then acts on whichever dropdown popup is on top, looked up afresh for each step
// because confirm and cancel close it. What the field raises is collected in one list.
class DropDownPopupTest : public VyrUITest::WidgetTest {
protected:
    template <class T>
    T& MakeWithManager(Engine::Element& (*build)(Engine::Element&, std::string)) {
        // The listener keeps just the value of the raised pair, so tests for plain and localised
        // fields can compare it the same way although their pair types differ.
        T& field = MakeField<T>(build);
        field.AddListener([this](const VyrObject& pair) { raised.push_back(DropdownPairValue(pair)); });
        VyrUI::Popup::BuildLocalizedVyrPopupManager(screen);
        backend.RunFrame();
        return field;
    }
    // Leaves the field with three options and no active value, so a popup opened right away has no
    // line selected.
    LocalizedVyrDropDownPopup& MakeClanField() {
        auto& field = MakeWithManager<LocalizedVyrDropDownPopup>(&BuildLocalizedVyrDropDownPopup);
        field.SetLocalizedTitle(Text("CLAN"));
        field.SetDropdownValues(std::vector<LocalizedVyrDropdownPair>{
            {Text("BRUJAH"), "BRUJAH"}, {Text("TOREADOR"), "TOREADOR"}, {Text("VENTRUE"), "VENTRUE"}});
        return field;
    }
    // Without a button nothing is tapped; the checks on the popup that follow then fail.
    void Open(const VyrDropDownPopup& field) {
        if (Engine::Button* button = field._button.get()) Tap(button->element());
    }
    // The open dropdown popup on top, or nullptr.
    static VyrPopupDropdown* TopPopup() {
        VyrPopupManager* manager = VyrPopupManager::Instance();
        if (!manager || manager->GetCurrentPopups().empty()) return nullptr;
        // The last popup in the list is the top one. If it is of another kind the cast gives
        // nullptr, the same answer as for no popup at all.
        return dynamic_cast<VyrPopupDropdown*>(manager->GetCurrentPopups().back());
    }
    static int OpenPopups() { return VyrPopupManager::currentlyShownPopupNumber(); }
    // Selects a line but does not answer the popup. A missing popup or line makes this a no-op,
    // which the test's later checks reveal.
    void TapLine(int index) {
        if (VyrPopupDropdown* popup = TopPopup())
            if (auto* line = popup->GetLine(index)) Tap(line->element());
    }
    // Index 0 is the confirm button and index 1 the cancel button.
    void TapAnswer(int index) {
        if (VyrPopupDropdown* popup = TopPopup())
            if (Engine::Button* button = popup->GetButton(index)) Tap(button->element());
    }
    static std::string LineText(int index) {
        VyrPopupDropdown* popup = TopPopup();
        // Only lines that show text have a label to read; another kind of line gives nullptr here
        // and "<no line>" below.
        auto* line = popup ? dynamic_cast<VyrPopupDropdownValueText*>(popup->GetLine(index)) : nullptr;
        return line ? TextOf(line->_text) : "<no line>";
    }
    static std::string AnswerCaption(int index) {
        VyrPopupDropdown* popup = TopPopup();
        Engine::Button* button = popup ? popup->GetButton(index) : nullptr;
        // The caption belongs to the VyrButton component that sits on the same element as the
        // toolkit button.
        auto* answer = button ? button->GetComponent<VyrUI::Popup::VyrButton>() : nullptr;
        return answer ? TextOf(answer->_text) : "<no answer>";
    }

    // Values in the order the field raised them. SetDropdownActiveValue adds one too, so tests
    // clear the list after set-up.
    std::vector<VyrObject> raised;
};

TEST_F(DropDownPopupTest, TapOpensThePopupWithTheOptionsAndTheActiveLine) {
    auto& field = MakeClanField();
    field.SetDropdownActiveValue("TOREADOR");
    Open(field);

    VyrPopupDropdown* popup = TopPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->_titleText), "Clan");
    ASSERT_EQ(popup->lineCount(), 3);
    EXPECT_EQ(LineText(0), "Brujah");
    EXPECT_EQ(LineText(2), "Ventrue");
    auto* active = popup->activeLine();
    ASSERT_NE(active, nullptr);
    // The selected line must hold the very object of the field's option, which is stricter than
    // holding an equal text.
    EXPECT_TRUE(active->value().ReferenceEquals(field.dropdownValue()));
    // No captions were set on the field, so these are the defaults.
    EXPECT_EQ(AnswerCaption(0), "Confirm");
    EXPECT_EQ(AnswerCaption(1), "Cancel");
}

TEST_F(DropDownPopupTest, ConfirmSetsTheTappedLine) {
    auto& field = MakeClanField();
    field.SetDropdownActiveValue("BRUJAH");
    // Setting "BRUJAH" raised an event of its own; without this the list below would have two
    // entries.
    raised.clear();
    Open(field);
    TapLine(2);
    TapAnswer(0);

    EXPECT_EQ(OpenPopups(), 0);
    EXPECT_EQ(field.dropdownValue(), VyrObject("VENTRUE"));
    EXPECT_EQ(TextOf(field._buttontext), "Ventrue");
    // One entry means that tapping the line raised nothing and the value was set on confirm.
    EXPECT_EQ(raised, std::vector<VyrObject>{"VENTRUE"});
}

TEST_F(DropDownPopupTest, ConfirmWithoutTouchingALineSetsTheSameValueAgain) {
    auto& field = MakeClanField();
    field.SetDropdownActiveValue("TOREADOR");
    raised.clear();
    Open(field);
    // The line of the active value is selected when the popup opens, so confirming sends
    // "TOREADOR" back to the field, which raises it although nothing changed.
    TapAnswer(0);
    EXPECT_EQ(raised, std::vector<VyrObject>{"TOREADOR"});
    EXPECT_EQ(field.dropdownValue(), VyrObject("TOREADOR"));
}

TEST_F(DropDownPopupTest, ConfirmWithNoLineSelectedChangesNothing) {
    auto& field = MakeClanField();
    Open(field);
    VyrPopupDropdown* popup = TopPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->activeLine(), nullptr);
    // With no line selected, confirm hands the field a null value. None of the three options holds
    // null, so the field logs an error and stays as it was, while the popup still closes.
    TapAnswer(0);

    EXPECT_EQ(OpenPopups(), 0);
    // Null prints as nothing, which leaves the two spaces after the colon.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find object element :  in 3 elements."));
    EXPECT_TRUE(field.dropdownValue().isNull());
    EXPECT_TRUE(raised.empty());
}

TEST_F(DropDownPopupTest, CancelOnlyLogs) {
    auto& field = MakeClanField();
    field.SetDropdownActiveValue("BRUJAH");
    raised.clear();
    Open(field);
    TapLine(1);
    TapAnswer(1);

    EXPECT_EQ(OpenPopups(), 0);
    // Cancel is told the line selected at that moment, "TOREADOR", and logs it. The field keeps
    // "BRUJAH" and raises nothing.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "OnCancel : TOREADOR"));
    EXPECT_EQ(field.dropdownValue(), VyrObject("BRUJAH"));
    EXPECT_TRUE(raised.empty());
}

TEST_F(DropDownPopupTest, PlainCaptionsAnswerEnterAndEscape) {
    auto& field = MakeClanField();
    // Captions given as plain text come with keys: Enter confirms and Escape cancels. Compare the
    // localised captions in the next test, where Escape does nothing.
    field.SetPopupConfirmAction("Take");
    field.SetPopupCancelAction("Leave");
    field.SetDropdownActiveValue("BRUJAH");
    raised.clear();

    Open(field);
    EXPECT_EQ(AnswerCaption(0), "Take");
    EXPECT_EQ(AnswerCaption(1), "Leave");
    backend.PressKey(KeyCode::Escape);
    EXPECT_EQ(OpenPopups(), 0) << "Escape cancels";
    EXPECT_TRUE(raised.empty());

    // The field can be opened again after a cancel, and the keypad's Enter takes the newly tapped
    // line just as a tap on the button would.
    Open(field);
    TapLine(1);
    backend.PressKey(KeyCode::KeypadEnter);
    EXPECT_EQ(OpenPopups(), 0);
    EXPECT_EQ(raised, std::vector<VyrObject>{"TOREADOR"});
}

TEST_F(DropDownPopupTest, LocalizedCaptionsLeaveEscapeUnanswered) {
    auto& field = MakeClanField();
    field.SetLocalizedPopupConfirmAction(Text("CONFIRM"));
    field.SetLocalizedPopupCancelAction(Text("CANCEL"));
    // The language changes before the popup opens, so captions and lines must be in French from
    // the start.
    SelectLanguage("fr");
    field.SetDropdownActiveValue("VENTRUE");
    raised.clear();

    Open(field);
    EXPECT_EQ(AnswerCaption(0), "Confirmer");
    EXPECT_EQ(AnswerCaption(1), "Annuler");
    EXPECT_EQ(LineText(1), "Toréador");
    backend.PressKey(KeyCode::Escape);
    EXPECT_EQ(OpenPopups(), 1) << "the localised Cancel answers no key";
    // Confirm does answer Enter with a localised caption, and sends back "VENTRUE", the line
    // selected on opening.
    backend.PressKey(KeyCode::KeypadEnter);
    EXPECT_EQ(OpenPopups(), 0);
    EXPECT_EQ(raised, std::vector<VyrObject>{"VENTRUE"});
}

TEST_F(DropDownPopupTest, PlainOptionsOpenThePlainPopup) {
    auto& field = MakeWithManager<VyrDropDownPopup>(&BuildVyrDropDownPopup);
    field.SetTitle("Modifier");
    field.SetDropdownValues({{"-1", VyrObject::Box(-1)}, {"0", VyrObject::Box(0)}, {"+1", VyrObject::Box(1)}});
    field.SetDropdownActiveValue(VyrObject::Box(0));
    raised.clear();
    Open(field);
    ASSERT_NE(TopPopup(), nullptr);
    EXPECT_EQ(TextOf(TopPopup()->_titleText), "Modifier");
    EXPECT_EQ(LineText(2), "+1");
    TapLine(2);
    TapAnswer(0);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], VyrObject::Box(1));
    EXPECT_EQ(TextOf(field._buttontext), "+1");
}

TEST_F(DropDownPopupTest, PopupShowsAPlainTitleSetAfterALocalizedOne) {
    auto& field = MakeClanField();
    // MakeClanField set a localised title; the plain one must replace it in the popup and not just
    // on the field.
    field.SetTitle("Bloodline");
    Open(field);
    ASSERT_NE(TopPopup(), nullptr);
    EXPECT_EQ(TextOf(TopPopup()->_titleText), "Bloodline");
}

// Names the user typed reach the field as plain options: the popup's lines and, once
// chosen, the field's caption show them as typed, whichever field and popup route.
TEST_F(DropDownPopupTest, PlainOptionTextsAreShownLiterally) {
    struct Case {
        const char* what;
        Engine::Element& (*build)(Engine::Element&, std::string);
    };
    // Both fields are handled through VyrDropDownPopup, so the same plain options go through
    // either template.
    const Case cases[] = {{"plain field", &BuildVyrDropDownPopup},
                          {"localised field with plain options", &BuildLocalizedVyrDropDownPopup}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& field = MakeWithManager<VyrDropDownPopup>(c.build);
        std::vector<VyrDropdownPair> values;
        // The name serves as caption and as value. The explicit std::string makes the value a text
        // object built from its content.
        for (const char* name : VyrUITest::MARKUP_LIKE_NAMES) values.emplace_back(name, VyrObject(std::string(name)));
        field.SetDropdownValues(values);
        raised.clear();

        Open(field);
        VyrPopupDropdown* popup = TopPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->lineCount(), 3);
        for (int i = 0; i < 3; ++i) {
            auto* line = dynamic_cast<VyrPopupDropdownValueText*>(popup->GetLine(i));
            ASSERT_NE(line, nullptr);
            EXPECT_TRUE(VyrUITest::ShowsLiterally(line->_text.get(), VyrUITest::MARKUP_LIKE_NAMES[i]));
        }
        // The first round uses the popup opened above, the second opens a new one because
        // confirming closed it. Going from 2 to 0 makes the caption change each time.
        for (int chosen : {2, 0}) {
            if (!TopPopup()) Open(field);
            TapLine(chosen);
            TapAnswer(0);
            EXPECT_EQ(OpenPopups(), 0);
            EXPECT_TRUE(VyrUITest::ShowsLiterally(field._buttontext.get(), VyrUITest::MARKUP_LIKE_NAMES[chosen]));
        }
        EXPECT_EQ(raised.size(), 2u);
        // Takes this case's field away before the next case builds its own.
        Engine::DestroyImmediate(field.element());
    }
}

// Catalogue wordings keep their tags: a localised option is rich in the line and the caption,
// also after the field showed a plain option.
TEST_F(DropDownPopupTest, LocalisedOptionTextsKeepTheirMarkup) {
    auto& field = MakeWithManager<LocalizedVyrDropDownPopup>(&BuildLocalizedVyrDropDownPopup);
    field.SetDropdownValues(std::vector<VyrDropdownPair>{{"<b>Anna</b>", "ANNA"}});
    // Puts the caption into its literal state first, so the rest of the test shows that a
    // localised option turns markup on again.
    field.SetDropdownActiveValue("ANNA");
    ASSERT_TRUE(VyrUITest::ShowsLiterally(field._buttontext.get(), "<b>Anna</b>"));

    // The element type of the vector picks the localised overload, as opposed to the plain one
    // used above.
    field.SetDropdownValues(std::vector<LocalizedVyrDropdownPair>{{Text("BRUJAH"), "BRUJAH"}, {Text("MALKAVIAN"), "MALKAVIAN"}});
    Open(field);
    ASSERT_NE(TopPopup(), nullptr);
    auto& line = VyrUITest::Must(dynamic_cast<VyrPopupDropdownValueText*>(TopPopup()->GetLine(1)), "line");
    Engine::Label& lineText = VyrUITest::Must(line._text, "line text");
    EXPECT_TRUE(lineText.isRichText());
    // The raw wording "<i>Malkavian</i>" has 16 characters, so a count of 9 means that the tags
    // were read as markup and not drawn.
    EXPECT_EQ(lineText.layout().charCount(), 9) << "\"Malkavian\" in italics";
    TapLine(1);
    TapAnswer(0);

    Engine::Label& caption = VyrUITest::Must(field._buttontext.get(), "caption");
    EXPECT_EQ(caption.text(), "<i>Malkavian</i>");
    EXPECT_TRUE(caption.isRichText());
    EXPECT_EQ(caption.layout().charCount(), 9);
}

TEST_F(DropDownPopupTest, NothingOpensWhenNotInteractibleOrWithoutManager) {
    auto& field = MakeClanField();
    // Here the tap is ignored at the button. In the second half the button works, and it is the
    // missing manager that stops the popup.
    field.SetDropdownInteractible(false);
    Open(field);
    EXPECT_EQ(OpenPopups(), 0);

    field.SetDropdownInteractible(true);
    // With the manager gone the field must log an error and return instead of opening anything.
    if (VyrPopupManager* manager = VyrPopupManager::Instance()) Engine::DestroyImmediate(manager->element());
    Open(field);
    EXPECT_EQ(OpenPopups(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No popup manager to open the dropdown : Field"));
}

TEST_F(DropDownPopupTest, ConfirmAfterTheFieldIsGoneDoesNothing) {
    auto& field = MakeClanField();
    Open(field);
    TapLine(0);
    // Destroys the field component while its popup stays open with a line selected. The confirm
    // that follows must close the popup without reaching for the field.
    Engine::DestroyImmediate(field);
    TapAnswer(0);
    EXPECT_EQ(OpenPopups(), 0);
    EXPECT_TRUE(raised.empty());
}

}  // namespace
