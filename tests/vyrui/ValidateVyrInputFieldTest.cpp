/*
 * Drives validated input fields with taps, keystrokes and setter calls, and checks what a validity
 * check leaves behind: the flag, the colour of text and title, and a (valid, text) event. The
 * fixture builds a field from its template function, gives it two distinct colours and records
 * validity events in one shared list, which tests clear when they want to count from a later
 * point. Internal fields take their validity from a predicate that runs when it is set and again
 * on text changes. External fields take it from SetValidityState, and typing leaves it alone.
 */
#include "vyrui/UIElements/ValidateVyrInputField.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "tests/vyrui/MustHave.h"
#include "tests/vyrui/WidgetTestSupport.h"
#include "vyrui/UIElements/FieldTemplates.h"

using namespace VyrUI::UIElements;
using Engine::Color;
using Engine::KeyCode;

namespace {

// The two differ in red, green and blue alike, so a comparison can't take one for the other.
const Color VALID{0.f, 1.f, 0.f, 1.f};
const Color ERROR{1.f, 0.f, 1.f, 1.f};

// Accepts lengths 1 to 5: "Anast" (5) passes, while "" and "Anasta" (6) fail.
bool NonEmptyUpToFive(const std::string& text) { return !text.empty() && text.size() <= 5; }

class ValidateInputFieldTest : public VyrUITest::WidgetTest {
protected:
    // The listener goes on before a test sets its predicate, so the event from the immediate check
    // in SetValidText is recorded as well. Tests that compare later events must clear the list
    // after that call or expect the extra entry.
    template <class T>
    T& Make(Engine::Element& (*build)(Engine::Element&, std::string)) {
        T& field = MakeField<T>(build);
        field.SetColors(VALID, ERROR);
        field.AddListener([this](bool valid, const std::string& text) { events.emplace_back(valid, text); });
        return field;
    }
    InternalValidateVyrInputField& MakeInternal() {
        return Make<InternalValidateVyrInputField>(&BuildInternalValidateVyrInputField);
    }
    // A missing graphic gives Clear, so the colour comparison fails in the test instead of a null
    // pointer being read.
    static Color ColorOf(const Engine::Graphic* graphic) { return graphic ? graphic->color() : Color::Clear(); }
    static Color TextColor(const VyrInputField& field) {
        return ColorOf(field.inputField() ? field.inputField()->textComponent() : nullptr);
    }
    static Color TitleColor(const VyrInputField& field) { return ColorOf(field._title.get()); }
    // Typed text goes to the focused field, so tests call this before TypeText. Without an input
    // field nothing is tapped, and the checks on the text that follow show it.
    void Focus(const VyrInputField& field) {
        if (field.inputField()) Tap(field.inputField()->element());
    }

    // Validity events in the order they were raised; text-only listeners do not write here.
    std::vector<std::pair<bool, std::string>> events;
};

TEST_F(ValidateInputFieldTest, PredicateOnAnEmptyFieldShowsTheErrorAtOnce) {
    auto& field = MakeInternal();
    EXPECT_FALSE(field.validText());
    // Setting the predicate checks the current text at once. The empty text fails, so one event is
    // raised although the flag was false before.
    field.SetValidText(&NonEmptyUpToFive);

    EXPECT_FALSE(field.validText());
    EXPECT_EQ(TextColor(field), ERROR);
    EXPECT_EQ(TitleColor(field), ERROR);
    EXPECT_EQ(events, (decltype(events){{false, ""}}));
}

TEST_F(ValidateInputFieldTest, TypedTextIsCheckedAtEveryChange) {
    auto& field = MakeInternal();
    field.SetValidText(&NonEmptyUpToFive);
    // Drops the {false, ""} event from SetValidText, so the list starts with the first typed text.
    events.clear();

    Focus(field);
    backend.TypeText("Ana");
    EXPECT_TRUE(field.validText());
    EXPECT_EQ(TextColor(field), VALID);
    EXPECT_EQ(TitleColor(field), VALID);

    // Typing goes on at the end of "Ana" and gives nine letters, over the limit of five. The whole
    // call counts as one change, hence a single "Anastasia" event below.
    backend.TypeText("stasia");
    EXPECT_EQ(field.inputFieldValue(), "Anastasia");
    EXPECT_FALSE(field.validText());
    EXPECT_EQ(TextColor(field), ERROR);

    // Four deletions take the length from 9 to 5: at 8, 7 and 6 the text still fails, and at 5 it
    // passes.
    for (int i = 0; i < 4; ++i) backend.PressKey(KeyCode::Backspace);
    EXPECT_EQ(field.inputFieldValue(), "Anast");
    EXPECT_TRUE(field.validText());
    EXPECT_EQ(TitleColor(field), VALID);

    // One event per change, also when the validity stays the same.
    decltype(events) expected{{true, "Ana"}, {false, "Anastasia"}, {false, "Anastasi"},
                              {false, "Anastas"}, {false, "Anasta"},  {true, "Anast"}};
    EXPECT_EQ(events, expected);
}

// A name is shown as typed, and as a form fills it back in from a stored record.
TEST_F(ValidateInputFieldTest, ShownTextIsLiteral) {
    auto& field = MakeInternal();
    field.SetValidText([](const std::string&) { return true; });
    // Looks the label up again at each call, so both checks read the one the field has at that
    // moment.
    auto shown = [&field] { return field.inputField() ? field.inputField()->textComponent() : nullptr; };
    Focus(field);
    backend.TypeText(VyrUITest::MARKUP_LIKE_NAMES[0]);
    EXPECT_TRUE(VyrUITest::ShowsLiterally(shown(), VyrUITest::MARKUP_LIKE_NAMES[0]));

    // The second name comes in through the setter instead of the keyboard, because both routes
    // must leave markup-like characters visible.
    field.SetTextValue(VyrUITest::MARKUP_LIKE_NAMES[2]);
    EXPECT_TRUE(VyrUITest::ShowsLiterally(shown(), VyrUITest::MARKUP_LIKE_NAMES[2]));
}

TEST_F(ValidateInputFieldTest, IntegerFieldTakesOnlyDigitsAndChecksTheRange) {
    auto& field = MakeInternal();
    // The content type filters characters as they are typed; the range is left to the predicate
    // below.
    field.inputField()->SetContentType(Engine::InputField::ContentType::IntegerNumber);
    field.SetValidText([](const std::string& text) {
        // std::stoi throws on "" and on a lone "-". The empty text does reach the predicate, since
        // SetValidText checks at once and the loop clears the field, so both are turned away
        // first.
        if (text.empty() || text == "-") return false;
        int value = std::stoi(text);
        return value >= 0 && value <= 10;
    });

    struct Case {
        const char* typed;
        const char* text;
        bool valid;
    };
    // "x12" loses its letter and then fails as 12 > 10, "-4" keeps its sign and fails as negative,
    // and "10" shows that the upper bound is included.
    const Case cases[] = {{"7", "7", true}, {"x12", "12", false}, {"", "", false}, {"-4", "-4", false}, {"10", "10", true}};
    for (const Case& c : cases) {
        // Removes the text of the case before, which typing would otherwise add to.
        field.SetTextValue("");
        Focus(field);
        backend.TypeText(c.typed);
        EXPECT_EQ(field.inputFieldValue(), c.text) << c.typed;
        EXPECT_EQ(field.validText(), c.valid) << c.typed;
        EXPECT_EQ(TextColor(field), c.valid ? VALID : ERROR) << c.typed;
    }
}

// A form set up while hidden (a folded section) keeps its validity listeners once shown.
TEST_F(ValidateInputFieldTest, ListenersAddedBeforeTheFirstActivationStay) {
    Engine::Element& hidden = screen.AddChild("Hidden");
    hidden.SetActive(false);
    // Built by hand rather than with Make, because the field has to sit under a parent that is
    // already inactive.
    auto& field = VyrUITest::Must(BuildInternalValidateVyrInputField(hidden, "Field").GetComponent<InternalValidateVyrInputField>());
    field.AddListener([this](bool valid, const std::string& text) { events.emplace_back(valid, text); });
    field.SetValidText(&NonEmptyUpToFive);
    // The first activation comes after the listener and the predicate are in place. The expected
    // list holds one event from before it, {false, ""}, and one from after it, so a listener lost
    // on activation would leave out "Ana".
    hidden.SetActive(true);
    backend.RunFrame();

    Focus(field);
    backend.TypeText("Ana");
    EXPECT_EQ(events, (decltype(events){{false, ""}, {true, "Ana"}}));
}

TEST_F(ValidateInputFieldTest, TextListenersRunInRegistrationOrderWithTheCheckAmongThem) {
    auto& field = MakeInternal();
    std::vector<std::string> seen;
    // A listener taking one string hears text changes; one taking a bool and a string hears
    // validity.
    field.AddListener([&](const std::string& text) { seen.push_back("before:" + text + ":" + (field.validText() ? "1" : "0")); });
    // The check takes its place among the text listeners here. For "Bob" the listener added
    // earlier still reads the old result (0, from the empty text), and the one added later reads
    // the new result (1).
    field.SetValidText(&NonEmptyUpToFive);
    field.AddListener([&](const std::string& text) { seen.push_back("after:" + text + ":" + (field.validText() ? "1" : "0")); });

    field.SetTextValue("Bob");
    EXPECT_EQ(seen, (std::vector<std::string>{"before:Bob:0", "after:Bob:1"}));
}

TEST_F(ValidateInputFieldTest, SettingTheSameTextRunsNoCheck) {
    auto& field = MakeInternal();
    field.SetTextValue("Eve");
    field.SetValidText(&NonEmptyUpToFive);
    int textEvents = 0;
    field.AddListener([&](const std::string&) { ++textEvents; });
    // "Eve" was already in the field when the predicate was set, so that check raised an event
    // which must not count below.
    events.clear();

    field.SetTextValue("Eve");
    EXPECT_EQ(textEvents, 0);
    EXPECT_TRUE(events.empty());
    field.SetTextValue("Eva");
    EXPECT_EQ(textEvents, 1);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ValidateInputFieldTest, NewColorsShowOnlyFromTheNextCheck) {
    auto& field = MakeInternal();
    field.SetValidText(&NonEmptyUpToFive);
    const Color otherError{0.5f, 0.f, 0.f, 1.f};
    // The setter stores the colour without repainting, so the label keeps the old one until the
    // check below, which runs on the field's current empty text and fails.
    field.SetErrorColor(otherError);
    EXPECT_EQ(TextColor(field), ERROR);
    EXPECT_EQ(field.PerformValidationTest(), false);
    EXPECT_EQ(TextColor(field), otherError);
    EXPECT_EQ(TitleColor(field), otherError);
}

TEST_F(ValidateInputFieldTest, ExternalFieldKeepsItsValidityWhileTheUserTypes) {
    auto& field = Make<ExternalValidateVyrInputField>(&BuildExternalValidateVyrInputField);
    std::vector<std::string> texts;
    field.AddListener([&](const std::string& text) { texts.push_back(text); });
    // The state is set from outside and raises {true, ""} with the text of that moment. Typing
    // "abc" then reaches the text listener but adds no validity event.
    field.SetValidityState(true);
    EXPECT_EQ(TextColor(field), VALID);

    Focus(field);
    backend.TypeText("abc");
    EXPECT_EQ(texts, std::vector<std::string>{"abc"});
    EXPECT_TRUE(field.validText()) << "typing never changes an external field's validity";
    EXPECT_EQ(TextColor(field), VALID);

    field.SetValidityState(false);
    // Setting the same state again raises a second {false, "abc"}: events follow the calls, not
    // changes of state.
    field.SetValidityState(false);
    EXPECT_EQ(TitleColor(field), ERROR);
    EXPECT_EQ(events, (decltype(events){{true, ""}, {false, "abc"}, {false, "abc"}}));
}

TEST_F(ValidateInputFieldTest, NoFocusNoTextWhenNotInteractible) {
    auto& field = MakeInternal();
    field.SetValidText(&NonEmptyUpToFive);
    field.SetInteractible(false);
    // The tap gives no focus to a field that is not interactible, so the typed text has nowhere to
    // go. The flag stays false from the check on the empty text.
    Focus(field);
    backend.TypeText("zed");
    EXPECT_EQ(field.inputFieldValue(), "");
    EXPECT_FALSE(field.validText());
}

TEST_F(ValidateInputFieldTest, ValidityListenersCanBeRemoved) {
    auto& field = MakeInternal();
    int calls = 0;
    auto listener = field.AddListener([&](bool, const std::string&) { ++calls; });
    field.SetValidText(&NonEmptyUpToFive);
    field.RemoveListener(listener);
    field.SetTextValue("a");
    // The one call came from SetValidText; the change to "a" happened after the removal.
    EXPECT_EQ(calls, 1);
    field.RemoveAllListener();
    field.SetTextValue("ab");
    // The fixture's listener saw {false, ""} and {true, "a"}; "ab" came after RemoveAllListener.
    EXPECT_EQ(events.size(), 2u) << "the fixture's listener went with RemoveAllListener";
}

TEST_F(ValidateInputFieldTest, CheckWithoutPredicateIsRefusedAndLogged) {
    auto& field = MakeInternal();
    // With no predicate the check returns false, logs an error and raises no event, so the false
    // here is a refusal and not a verdict on the text.
    EXPECT_FALSE(field.PerformValidationTest("anything"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No validation function"));
    EXPECT_TRUE(events.empty());
}

TEST_F(ValidateInputFieldTest, LocalizedTitleFollowsTheLanguageUntilAPlainTitle) {
    auto& field = Make<LocalizedValidateVyrInputField>(&BuildLocalizedValidateVyrInputField);
    field.SetLocalizedTitle(VyrUITest::Text("NAME"));
    EXPECT_EQ(field.title(), "Name");
    SelectLanguage("fr");
    EXPECT_EQ(field.title(), "Nom");

    // A plain title ends the link to the language, so the switch below must not bring "Name" back.
    // Setting a localised title links it again.
    field.SetTitle("Nickname");
    SelectLanguage("en");
    EXPECT_EQ(field.title(), "Nickname");
    field.SetLocalizedTitle(VyrUITest::Text("NAME"));
    EXPECT_EQ(field.title(), "Name");
}

// A derived field, as the app's themed one: the checks reach its override.
class RecordingField : public LocalizedValidateVyrInputField {
public:
    using LocalizedValidateVyrInputField::SetValidText;
    std::vector<bool> seen;

protected:
    // Declaring this overload hides the base's overloads of the same name, which is why the
    // using-declaration above is needed for calls with a predicate. The base runs first, so the
    // override adds to the check instead of replacing it.
    void SetValidText(bool valid) override {
        LocalizedValidateVyrInputField::SetValidText(valid);
        seen.push_back(valid);
    }
};

TEST_F(ValidateInputFieldTest, DerivedFieldsGetTheTemplateAndEveryCheck) {
    // The template takes a function that adds the component, so it can build its parts around a
    // derived type it does not know.
    Engine::Element& root = BuildInputField(screen, "Derived", [](Engine::Element& e) -> VyrInputField& {
        return e.AddComponent<RecordingField>();
    });
    auto* field = root.GetComponent<RecordingField>();
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->_localizeTitle) << "a localised subclass gets its title binder";
    field->SetValidText(&NonEmptyUpToFive);
    field->SetTextValue("Kai");
    // The first entry is the immediate check on the empty text, the second the one on "Kai".
    EXPECT_EQ(field->seen, (std::vector<bool>{false, true}));
    // This field was not built through Make, so no test colours were set and those of the template
    // show.
    EXPECT_EQ(TextColor(*field), WidgetLook::TEXT) << "the template's valid colour";
    field->SetTextValue("");
    EXPECT_EQ(TitleColor(*field), FieldLook::ERROR_TEXT) << "the template's error colour";
}

}  // namespace
