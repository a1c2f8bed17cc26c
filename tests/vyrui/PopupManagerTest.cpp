/*
 * Drives popups through a simulated backend: queued taps and keys go in, frames run, and the
 * checks read widget state, the log and what the answers' callbacks recorded. The fixture builds
 * one localised manager on the test screen and hands out answers whose callbacks append to two
 * shared lists, so a test shows a popup, answers it, then compares the lists. A popup must have
 * been through a frame before it is tapped, because taps aim at its laid-out position. An answered
 * popup is destroyed, so tests that look at it later hold a Handle, which turns empty.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "tests/vyrui/MustHave.h"
#include "tests/vyrui/WidgetTestSupport.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"
#include "vyrui/Popup/PopupTemplates.h"
#include "vyrui/Popup/VyrButton.h"
#include "vyrui/UIElements/VyrSidePanel.h"
#include "vyrui/UIElements/WidgetTemplates.h"

using namespace VyrUI::Popup;
using namespace VyrUI::Popup::Localized;
using Engine::KeyCode;
using Engine::LogLevel;
using VyrUI::VyrObject;
using VyrUITest::ComponentOf;
using VyrUITest::Must;
using ButtonType = VyrButtonData::ButtonType;
using Skin = VyrPopupBase::Skin;

namespace {

Engine::LocalizedText PopupText(const char* key) { return {"Popups", key}; }

class PopupTest : public VyrUITest::WidgetTest {
protected:
    PopupTest() {
        Engine::Element& root = BuildLocalizedVyrPopupManager(screen);
        manager = &ComponentOf<LocalizedVyrPopupManager>(root);
        backend.RunFrame();
    }

    // An answer that records its name and the data it received.
    VyrButtonDataPtr Answer(const std::string& name, bool enter = false, bool escape = false,
                            ButtonType type = ButtonType::Confirm) {
        // The name is both the caption on the button and the entry in answered, so a check on
        // answered reads like the buttons themselves.
        return std::make_shared<VyrButtonData>(type, name, Record(name), enter, escape);
    }
    // The lambda copies the name but points back at the fixture. Both lists grow together, so
    // answered[i] and received[i] belong to the same call unless a test pushes to or clears one of
    // them by itself.
    VyrButtonData::Callback Record(const std::string& name) {
        return [this, name](const VyrObject& data) {
            answered.push_back(name);
            received.push_back(data);
        };
    }
    // The frame runs before the null check, so a popup that was not built ends in Must's error.
    // The returned reference dies with the popup: wrap it in a Handle if it is needed after an
    // answer.
    VyrPopupText& Show(VyrButtonDataList answers, const char* title = "Title") {
        VyrPopupText* popup = manager->ShowInfoPopup(Skin::Default, title, "Main text", answers);
        backend.RunFrame();  // laid out
        return Must(popup, "popup");
    }
    static std::string TextOf(const Engine::Handle<Engine::Label>& label) { return Must(label).text(); }
    // GetButton gives the engine's button; the caption belongs to the VyrButton component on the
    // same element, so it is reached through that element.
    static std::string CaptionOf(const VyrPopupBase& popup, int index) {
        auto& button = Must(popup.GetButton(index), "answer button");
        return Must(ComponentOf<VyrButton>(button.element())._text).text();
    }
    void TapAnswer(const VyrPopupBase& popup, int index) { Tap(Must(popup.GetButton(index), "answer").element()); }
    void Press(KeyCode key) { backend.PressKey(key); }
    // A tap on an answer whose release comes in the same frame as a keypad Enter.
    void TapWithEnterOnRelease(const VyrPopupBase& popup, int index) {
        // The position is read before the press, while the popup is sure to exist. The release
        // shares its frame with the Enter key, so the popup gets two reasons to answer at once.
        Engine::Vector2 at = CentreOf(Must(popup.GetButton(index), "answer").element());
        backend.QueuePointerDown(at);
        backend.RunFrame();
        backend.QueuePointerUp(at);
        backend.QueueKeyDown(KeyCode::KeypadEnter);
        backend.RunFrame();
        // No frame follows, so the key's release stays queued until the test runs its next one.
        backend.QueueKeyUp(KeyCode::KeypadEnter);
    }
    // Goes through the manager, so it can't be asked once the manager is destroyed; shown() is
    // static and can.
    bool backgroundShown() const { return Must(manager->_popupBackground).element().activeSelf(); }
    static int shown() { return VyrPopupManager::currentlyShownPopupNumber(); }

    // Lives in the element tree under screen: the pointer dangles once a test destroys the
    // manager's element.
    LocalizedVyrPopupManager* manager = nullptr;
    std::vector<std::string> answered;
    std::vector<VyrObject> received;
};

// Indices run from 0, so with two answers index 2 is the first bad one: GetButton returns null for
// it and logs an error instead of throwing.
TEST_F(PopupTest, ShowingPutsThePopupOnTopWithItsTextsAndTheBackground) {
    EXPECT_FALSE(backgroundShown());
    EXPECT_FALSE(VyrPopupManager::currentlyShownPopup());
    auto& popup = Show({Answer("Yes"), Answer("No", false, false, ButtonType::Cancel)});
    EXPECT_TRUE(backgroundShown());
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(TextOf(popup._titleText), "Title");
    EXPECT_EQ(TextOf(popup._mainText), "Main text");
    ASSERT_EQ(popup.buttonCount(), 2);
    EXPECT_EQ(CaptionOf(popup, 0), "Yes");
    EXPECT_EQ(CaptionOf(popup, 1), "No");
    EXPECT_EQ(manager->GetCurrentPopups(), std::vector<VyrPopup*>{&popup});
    EXPECT_EQ(popup.GetButton(2), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Index : 2 not in range"));
}

// No popup is closed between passes, so four are stacked by the end. The colour is read with no
// frame in between, which means that the skin is applied before ShowInfoPopup returns.
TEST_F(PopupTest, SkinsColourTheTopBand) {
    const std::vector<std::pair<Skin, Engine::Color>> skins{{Skin::Default, {0.f, 1.f, 1.f, 1.f}},
                                                            {Skin::Success, {0.f, 1.f, 0.f, 1.f}},
                                                            {Skin::Warning, {1.f, 0.9215686f, 0.01568628f, 1.f}},
                                                            {Skin::Error, {1.f, 0.f, 0.f, 1.f}}};
    for (const auto& [skin, colour] : skins) {
        auto* popup = manager->ShowInfoPopup(skin, "t", "m", {});
        EXPECT_EQ(Must(Must(popup)._topPanel).color(), colour) << static_cast<int>(skin);
    }
}

// nullopt leaves the title label as the template has it, while an empty main text switches the
// label's element off. Both are done when the call returns, as no frame runs here.
TEST_F(PopupTest, MissingTextsKeepTheTemplateAndAnEmptyMainTextIsHidden) {
    auto* popup = manager->ShowInfoPopup(Skin::Default, std::nullopt, "", {});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->_titleText), "");
    EXPECT_FALSE(Must(popup->_mainText).element().activeSelf());
}

// The callback comes first and the removal second: the count read inside the callback is still 1
// and drops to 0 afterwards. The start value -1 can't be a real count, so a callback that never
// ran is told apart from one that saw an empty stack.
TEST_F(PopupTest, ATapRunsTheCallbackWhileStillOnTheStackThenCloses) {
    int stackDuringCallback = -1;
    auto answer = std::make_shared<VyrButtonData>(ButtonType::Confirm, "Ok", [&](const VyrObject& data) {
        stackDuringCallback = shown();
        received.push_back(data);
    }, false, false);
    Engine::Handle<VyrPopupText> popup(&Show({answer}));
    TapAnswer(Must(popup), 0);

    EXPECT_EQ(stackDuringCallback, 1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].isNull()) << "an information popup hands no data";
    EXPECT_FALSE(popup) << "the popup is gone";
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(backgroundShown());
}

// One row of the key table: the answers' flags, the key pressed and the names expected in
// answered. An empty expected list also means that the popup must stay open.
struct KeyCase {
    const char* name;
    std::vector<std::pair<bool, bool>> flags;  // (Enter, Escape) of each answer, named "0", "1", ...
    KeyCode key;
    std::vector<std::string> expected;
};

class PopupKeyTest : public PopupTest, public ::testing::WithParamInterface<KeyCase> {};

// The index becomes the answer's name, so an expected {"1"} means that the second answer ran and
// the first did not.
TEST_P(PopupKeyTest, KeysPressTheFlaggedAnswer) {
    const KeyCase& test = GetParam();
    VyrButtonDataList answers;
    for (size_t i = 0; i < test.flags.size(); ++i)
        answers.push_back(Answer(std::to_string(i), test.flags[i].first, test.flags[i].second));
    Engine::Handle<VyrPopupText> popup(&Show(answers));
    Press(test.key);
    EXPECT_EQ(answered, test.expected);
    EXPECT_EQ(static_cast<bool>(popup), test.expected.empty()) << "the popup closes when answered";
}

// In LaterEscapeAnswerWins two answers claim Escape and the higher index takes it. Return looks
// for the Enter flag, as the keypad's Enter does, and does nothing without one. The lambda at the
// end makes each row's name part of the test's name, so names must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Keys, PopupKeyTest,
    ::testing::Values(KeyCase{"LoneAnswerByEnter", {{true, true}}, KeyCode::KeypadEnter, {"0"}},
                      KeyCase{"LoneAnswerByEscape", {{true, true}}, KeyCode::Escape, {"0"}},
                      KeyCase{"EnterAnswer", {{false, true}, {true, false}}, KeyCode::KeypadEnter, {"1"}},
                      KeyCase{"NoEscapeAnswer", {{true, false}}, KeyCode::Escape, {}},
                      KeyCase{"LaterEscapeAnswerWins", {{false, true}, {false, true}}, KeyCode::Escape, {"1"}},
                      KeyCase{"ReturnAnswersAsEnter", {{false, true}, {true, false}}, KeyCode::Return, {"1"}},
                      KeyCase{"ReturnWithoutEnterAnswer", {{false, true}}, KeyCode::Return, {}}),
    [](const auto& test) { return std::string(test.param.name); });

// Both popups would accept either key, so the recorded names show which of them got it. The
// background goes with the last popup, not with the first one closed.
TEST_F(PopupTest, EscapeAnswersOnlyTheTopPopup) {
    Engine::Handle<VyrPopupText> lower(&Show({Answer("lower", true, true)}, "Lower"));
    Engine::Handle<VyrPopupText> upper(&Show({Answer("upper", true, true)}, "Upper"));
    EXPECT_EQ(shown(), 2);
    Press(KeyCode::Escape);
    EXPECT_EQ(answered, std::vector<std::string>{"upper"});
    EXPECT_TRUE(lower);
    EXPECT_FALSE(upper);
    EXPECT_TRUE(backgroundShown()) << "a popup is still open";
    Press(KeyCode::Escape);
    EXPECT_EQ(answered, (std::vector<std::string>{"upper", "lower"}));
    EXPECT_FALSE(backgroundShown());
}

// Both keys are queued before a single frame, so they arrive together. The two answers have one
// flag each, so a second routed key would leave a second name in the list.
TEST_F(PopupTest, EscapeAndEnterInOneFrameRouteOnlyEscape) {
    Show({Answer("enter", true, false), Answer("escape", false, true)});
    backend.QueueKeyDown(KeyCode::Escape);
    backend.QueueKeyDown(KeyCode::KeypadEnter);
    backend.RunFrame();
    EXPECT_EQ(answered, std::vector<std::string>{"escape"});
}

// The lower popup also takes Enter, which makes both mistakes visible: {"upper", "upper"} if the
// tap and the key each counted, {"upper", "lower"} if the key fell through to the popup beneath.
TEST_F(PopupTest, ATapAndEnterInOneFrameAnswerOnce) {
    Engine::Handle<VyrPopupText> lower(&Show({Answer("lower", true, false)}, "Lower"));
    auto& upper = Show({Answer("upper", true, false)}, "Upper");
    TapWithEnterOnRelease(upper, 0);
    EXPECT_EQ(answered, std::vector<std::string>{"upper"}) << "neither twice nor the lower popup too";
    EXPECT_TRUE(lower);
}

// The callback opens the second popup while the first is still stacked, so closing the first must
// take out that very popup and not whatever is on top. The Enter of that frame could also answer
// the new popup, whose answer carries the flag; the empty answered list shows that it did not.
TEST_F(PopupTest, APopupOpenedFromACallbackLandsOnTopAndIsNotAnsweredByTheSameFrame) {
    Engine::Handle<VyrPopupText> second;
    auto openNext = std::make_shared<VyrButtonData>(ButtonType::Confirm, "Next", [&](const VyrObject&) {
        second = manager->ShowInfoPopup(Skin::Warning, "Sure?", "", {Answer("sure", true, true)});
    }, true, false);
    auto& first = Show({openNext});
    TapWithEnterOnRelease(first, 0);

    ASSERT_TRUE(second);
    EXPECT_TRUE(answered.empty());
    EXPECT_EQ(manager->GetCurrentPopups(), std::vector<VyrPopup*>{second.get()});
    EXPECT_TRUE(backgroundShown());
    Press(KeyCode::KeypadEnter);
    EXPECT_EQ(answered, std::vector<std::string>{"sure"});
}

// One press does two things here: the popup closes and the panel's target state becomes opened.
// Popups do not shield other listeners from Escape, so one that must stay quiet under a popup has
// to see to that itself.
TEST_F(PopupTest, EscapeIsNotConsumedByThePopups) {
    auto& panel = ComponentOf<VyrUI::UIElements::VyrSidePanel>(VyrUI::UIElements::BuildVyrSidePanel(screen));
    Show({Answer("close", false, true)});
    Press(KeyCode::Escape);
    EXPECT_EQ(answered, std::vector<std::string>{"close"});
    EXPECT_TRUE(panel.targetOpenedState()) << "the side panel saw the same Escape";
}

// Switching validation off blocks taps and keys alike. Answers given meanwhile are dropped, not
// saved up: once it is back on, one tap yields exactly one "ok".
TEST_F(PopupTest, AnswersAreIgnoredWhileValidationIsOff) {
    Engine::Handle<VyrPopupText> popup(&Show({Answer("ok", true, true)}));
    Must(popup).SetCanValidate(false);
    EXPECT_FALSE(Must(Must(popup).GetButton(0)).interactable());
    TapAnswer(Must(popup), 0);
    Press(KeyCode::KeypadEnter);
    EXPECT_TRUE(answered.empty());
    EXPECT_TRUE(popup);
    Must(popup).SetCanValidate(true);
    TapAnswer(Must(popup), 0);
    EXPECT_EQ(answered, std::vector<std::string>{"ok"});
}

// The first answer still has its template and the second does not. One missing template is enough
// to give up the whole popup, and the stack and the background end up as if nothing had been
// shown.
TEST_F(PopupTest, AMissingButtonTemplateShowsNothing) {
    std::erase_if(manager->_buttonTypeToVyrButtons,
                  [](const ButtonTypeToVyrButton& entry) { return entry.buttonType() == ButtonType::Info; });
    auto* popup = manager->ShowInfoPopup(Skin::Error, "t", "m", {Answer("fine"), Answer("info", false, false, ButtonType::Info)});
    EXPECT_EQ(popup, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No button prefab for button type : Info"));
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(backgroundShown());
    // A frame gives any postponed destruction time to finish, so that the child count below is the
    // settled one.
    backend.RunFrame();
    EXPECT_EQ(Must(manager->_popupParent).childCount(), 0) << "no half-made popup is left on screen";
}

// A view that opens popups; it paints nothing, so taps reach the popups.
class OwnerView : public Engine::Component {};

// Both halves end alike, with the popup closed and nothing recorded. They differ in whether a tap
// is under way when the owner goes.
TEST_F(PopupTest, APopupWhoseOwnerIsGoneNeverCallsIntoIt) {
    // The owner goes before the user taps: the tap must not reach it.
    Engine::Element& view = screen.AddChild("View");
    auto& owner = view.AddComponent<OwnerView>();
    Engine::Handle<VyrPopupText> tapped(&Show({Answer("tapped")}));
    Must(tapped).SetOwner(owner);
    // The tap is split by hand so that the owner can be destroyed between press and release. The
    // release then closes the popup without running the callback.
    Engine::Vector2 at = CentreOf(Must(Must(tapped).GetButton(0)).element());
    backend.QueuePointerDown(at);
    backend.RunFrame();
    Engine::DestroyImmediate(view);
    backend.QueuePointerUp(at);
    backend.RunFrame();
    EXPECT_TRUE(answered.empty());
    EXPECT_FALSE(tapped);

    // Left alone, the popup of a destroyed owner closes by itself.
    Engine::Element& other = screen.AddChild("Other");
    Engine::Handle<VyrPopupText> waiting(&Show({Answer("waiting", true, true)}));
    Must(waiting).SetOwner(other.AddComponent<OwnerView>());
    Engine::Destroy(other);
    // Destroy need not take effect at once, as DestroyImmediate does. The two frames leave time
    // for the owner to go and for the popup to notice and close.
    backend.RunFrames(2);
    EXPECT_FALSE(waiting);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(backgroundShown());
    EXPECT_TRUE(answered.empty());
}

// No frame runs between the destruction and the checks, so leaving the stack is part of the
// popup's destruction and does not wait for a later update.
TEST_F(PopupTest, APopupDestroyedWithoutClosingLeavesTheStack) {
    Engine::Handle<VyrPopupText> popup(&Show({Answer("ok")}));
    Engine::DestroyImmediate(Must(popup).element());
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(backgroundShown());
}

// Turns the end of a coroutine into a flag that a test can read.
class Waiter : public Engine::Component {
public:
    // Suspended at the co_await until the popup closes. The pointer is used to begin the wait and
    // not after it, so the popup has to be alive when the routine first runs.
    Engine::Routine Wait(VyrPopup* popup) {
        co_await popup->WaitForClose();
        done = true;
    }
    bool done = false;
};

// The three frames show that the wait lasts while the popup is open; the two after the key let the
// routine resume. By then the popup reference is dead, so the test reads the waiter alone.
TEST_F(PopupTest, WaitForCloseEndsWhenThePopupCloses) {
    auto& popup = Show({Answer("ok", true, true)});
    auto& waiter = screen.AddComponent<Waiter>();
    waiter.StartRoutine(waiter.Wait(&popup));
    backend.RunFrames(3);
    EXPECT_FALSE(waiter.done);
    Press(KeyCode::Escape);
    backend.RunFrames(2);
    EXPECT_TRUE(waiter.done);
}

// The callback needs the popup, yet the answers must exist before the popup does. So the pointer
// is captured by reference, set from the return value and read when Enter is pressed. Reading the
// text there is valid because the popup closes after its callback, not before.
TEST_F(PopupTest, AnInputPopupHoldsWhatTheUserTyped) {
    std::string typed;
    VyrPopupInput* popup = nullptr;
    auto ok = std::make_shared<VyrButtonData>(ButtonType::Confirm, "Save",
                                              [&](const VyrObject&) { typed = Must(popup).inputText(); }, true, false);
    popup = manager->ShowInputPopup(Skin::Default, "Name", "", {ok});
    ASSERT_NE(popup, nullptr);
    backend.RunFrame();
    // The tap gives the field the focus, so that the typed text goes into it.
    Tap(Must(popup->_inputField).element());
    backend.TypeText("Lucrezia");
    Press(KeyCode::KeypadEnter);
    EXPECT_EQ(typed, "Lucrezia");
}

// ShowCustomPopup stacks what the builder makes before it has texts or answers: the count is
// already 1 ahead of Initialize. The caller then calls Initialize with the manager and checks its
// result; after that the popup answers keys like the others.
TEST_F(PopupTest, ACustomPopupIsStackedAndLeavesWhenClosed) {
    auto* popup = manager->ShowCustomPopup<VyrPopupText>(&BuildVyrPopupText);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(shown(), 1);
    ASSERT_TRUE(popup->Initialize(manager, Skin::Success, "Custom", "made by hand", {Answer("ok", true, true)}));
    backend.RunFrame();
    Press(KeyCode::KeypadEnter);
    EXPECT_EQ(answered, std::vector<std::string>{"ok"});
    EXPECT_EQ(shown(), 0);
}

// Instance() keeps the first manager, and the later one is gone after a frame. The search by name
// can prove this because the fixture's manager, still in place, is not found under that name.
TEST_F(PopupTest, OneManagerAtATime) {
    Engine::Element& second = BuildVyrPopupManager(screen);
    EXPECT_EQ(VyrPopupManager::Instance(), manager);
    backend.RunFrame();
    EXPECT_EQ(screen.Find("VyrPopupManager"), nullptr) << "the later manager removed itself";
    (void)second;

    // From here the manager pointer dangles, so the checks use static calls. A plain manager may
    // take the free place, but the localised Instance() then returns null and logs an error.
    Engine::DestroyImmediate(manager->element());
    EXPECT_EQ(VyrPopupManager::Instance(), nullptr);
    EXPECT_EQ(shown(), 0);
    VyrPopupManager& plain = ComponentOf<VyrPopupManager>(BuildVyrPopupManager(screen));
    EXPECT_EQ(VyrPopupManager::Instance(), &plain) << "a destroyed manager no longer counts";
    EXPECT_EQ(LocalizedVyrPopupManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a localised one"));
}

// --- dropdown popups

class DropdownPopupTest : public PopupTest {
protected:
    // Enter confirms and Escape cancels, so a test can answer by key. An active value of null
    // selects no line.
    VyrPopupDropdown& ShowDropdown(const VyrObject& active) {
        VyrPopupDropdown* popup = manager->ShowDropdownPopup(Skin::Default, "Clan", "Pick one", options, active,
                                                             {Answer("ok", true, false), Answer("cancel", false, true)});
        backend.RunFrame();
        return Must(popup, "dropdown popup");
    }
    // The cast to a reference throws std::bad_cast for a line of another type, which fails the
    // test.
    static bool Selected(const VyrPopupDropdown& popup, int index) {
        return dynamic_cast<VyrPopupDropdownValueText&>(Must(popup.GetLine(index), "line")).selected();
    }
    static std::string LineText(const VyrPopupDropdown& popup, int index) {
        return Must(dynamic_cast<VyrPopupDropdownValueText&>(Must(popup.GetLine(index), "line"))._text).text();
    }

    // Kept as a member so that the objects handed to a popup are the same ones compared with
    // later: selection and results go by object identity, not by equal content.
    const std::vector<VyrPopupOption> options{{"Brujah", "BRUJAH"}, {"Toreador", "TOREADOR"}, {"Ventrue", "VENTRUE"}};
};

TEST_F(DropdownPopupTest, TappedLineIsWhatTheAnswerReceives) {
    auto& popup = ShowDropdown({});
    ASSERT_EQ(popup.lineCount(), 3);
    EXPECT_EQ(LineText(popup, 1), "Toreador");
    EXPECT_EQ(popup.activeLine(), nullptr);

    Tap(Must(popup.GetLine(2)).element());
    Tap(Must(popup.GetLine(1)).element());
    Tap(Must(popup.GetLine(1)).element());
    EXPECT_TRUE(Selected(popup, 1)) << "tapping the active line again keeps it";
    EXPECT_FALSE(Selected(popup, 2));
    TapAnswer(popup, 0);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].ReferenceEquals(options[1].second));
}

TEST_F(DropdownPopupTest, ActiveValueIsPreselectedByIdentity) {
    auto& popup = ShowDropdown(options[2].second);
    EXPECT_TRUE(Selected(popup, 2));
    Press(KeyCode::KeypadEnter);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].ReferenceEquals(options[2].second));
}

// A missing choice does not block confirming, so a dropdown's callback has to cope with null data.
TEST_F(DropdownPopupTest, ConfirmingWithNothingSelectedPassesNull) {
    ShowDropdown({});
    Press(KeyCode::KeypadEnter);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].isNull());
}

// An unknown active value does not stop the popup: it opens with nothing selected and an error in
// the log. With three lines the valid indices are 0 to 2, so 3 and -1 test both edges, and a
// refused index does not spoil a later valid one.
TEST_F(DropdownPopupTest, ValuesThatAreNotTheOptionsOwnSelectNothing) {
    auto& popup = ShowDropdown(VyrObject("TOREADOR"));
    EXPECT_EQ(popup.activeLine(), nullptr) << "equal content is not the same object";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "object : TOREADOR not in options"));
    popup.SetActiveOption(3);
    popup.SetActiveOption(-1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Index : 3 not in range"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Index : -1 not in range"));
    popup.SetActiveOption(0);
    EXPECT_TRUE(Selected(popup, 0));
}

// This overload takes lines that are already built and hold their values. They are reparented, not
// copied, so the holder ends up empty and the pointers in lines still lead to what the popup
// shows; the tap on lines[0] depends on that.
TEST_F(DropdownPopupTest, ReadyLinesAreMovedIntoThePopup) {
    Engine::Element& holder = screen.AddChild("Holder");
    std::vector<VyrPopupDropDownValue*> lines;
    for (const auto& [text, value] : options) {
        auto& line = ComponentOf<VyrPopupDropdownValueText>(BuildVyrPopupDropdownValueText(holder));
        line.InitializeValue(text, value);
        lines.push_back(&line);
    }
    auto* popup = manager->ShowDropdownPopup(Skin::Default, "Clan", "", lines, {Answer("ok", true, false)});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(holder.childCount(), 0);
    EXPECT_EQ(Must(popup->_lineParent).childCount(), 3);
    backend.RunFrame();
    Tap(lines[0]->element());
    Press(KeyCode::KeypadEnter);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].ReferenceEquals(options[0].second));
}

// The old lines are destroyed before SetOptions returns, as the Handle is empty with no frame run.
// The selection goes with them: option 0 was preselected, yet Enter hands over null and not a
// value that is no longer listed.
TEST_F(DropdownPopupTest, NewOptionsReplaceTheOldLines) {
    auto& popup = ShowDropdown(options[0].second);
    Engine::Handle<Engine::Element> oldLine(&Must(popup.GetLine(0)).element());
    popup.SetOptions(std::vector<VyrPopupOption>{{"Malkavian", "MALKAVIAN"}}, &BuildVyrPopupDropdownValueText);
    EXPECT_FALSE(oldLine) << "the old lines are gone";
    EXPECT_EQ(popup.lineCount(), 1);
    EXPECT_EQ(popup.activeLine(), nullptr) << "the old active line is no longer offered";
    backend.RunFrame();
    EXPECT_EQ(Must(popup._lineParent).childCount(), 1);
    Press(KeyCode::KeypadEnter);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].isNull());
}

// --- localised popups

TEST_F(PopupTest, LocalisedTextsAndAnswersFollowTheLanguage) {
    auto yes = std::make_shared<LocalizedVyrButtonData>(ButtonType::Confirm, PopupText("YES"), Record("yes"), true, false);
    auto plain = std::make_shared<LocalizedVyrButtonData>(ButtonType::Cancel, PopupText("NO"), Record("no"), false, true);
    // SetText drops the localised caption, so a change of language has nothing to put in place of
    // the fixed one. That is why "Yes" turns into "Oui" below while "Never" stays.
    plain->SetText("Never");
    EXPECT_TRUE(plain->localizedText.IsEmpty()) << "at most one caption is set";
    VyrPopupText* popup = manager->ShowInfoPopup(Skin::Default, PopupText("TITLE"), PopupText("MAIN"), {yes, plain});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->_titleText), "Careful");
    EXPECT_EQ(TextOf(popup->_mainText), "The night is long.");
    EXPECT_EQ(CaptionOf(*popup, 0), "Yes");
    EXPECT_EQ(CaptionOf(*popup, 1), "Never");

    SelectLanguage("fr");
    EXPECT_EQ(TextOf(popup->_titleText), "Attention");
    EXPECT_EQ(TextOf(popup->_mainText), "La nuit est longue.");
    EXPECT_EQ(CaptionOf(*popup, 0), "Oui");
    EXPECT_EQ(CaptionOf(*popup, 1), "Never");
}

// Hiding depends on whether the LocalizedText is empty, not on what the label reads at that
// moment. Judging by the label could hide a text that is still to be filled in.
TEST_F(PopupTest, LocalisedMainTextIsNotHiddenBeforeItsWordingArrives) {
    auto* localized = manager->ShowInfoPopup(Skin::Default, PopupText("TITLE"), PopupText("MAIN"), {});
    EXPECT_TRUE(Must(Must(localized)._mainText).element().activeSelf());
    auto* noMain = manager->ShowInfoPopup(Skin::Default, PopupText("TITLE"), Engine::LocalizedText{}, {});
    EXPECT_FALSE(Must(Must(noMain)._mainText).element().activeSelf());
}

// The second popup opens over the first, which stays open and also has an Enter answer, so the
// last checks show that the key reached the top one alone.
TEST_F(DropdownPopupTest, LocalisedLinesFollowTheLanguage) {
    const std::vector<LocalizedVyrPopupOption> localized{{PopupText("OPTION_A"), "A"}, {PopupText("OPTION_B"), "B"}};
    auto* popup = manager->ShowDropdownPopup(Skin::Default, PopupText("TITLE"), {}, localized, localized[1].second,
                                             {Answer("ok", true, false)});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(LineText(*popup, 0), "First");
    EXPECT_TRUE(Selected(*popup, 1));
    SelectLanguage("fr");
    EXPECT_EQ(LineText(*popup, 0), "Premier");
    EXPECT_EQ(TextOf(popup->_titleText), "Attention");

    // Plain options shown under a localised title still get the localised line type, but those
    // lines hold a literal text that no language change replaces.
    auto* plain = manager->ShowDropdownPopup(Skin::Default, PopupText("TITLE"), {}, options, {}, {Answer("ok2", true, false)});
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(dynamic_cast<LocalizedVyrPopupDropdownValueText*>(plain->GetLine(0)), nullptr);
    EXPECT_EQ(LineText(*plain, 0), "Brujah");
    SelectLanguage("en");
    EXPECT_EQ(LineText(*plain, 0), "Brujah") << "a plain line text stays";
    backend.RunFrame();
    Tap(Must(plain->GetLine(2)).element());
    Press(KeyCode::KeypadEnter);
    EXPECT_EQ(answered, std::vector<std::string>{"ok2"}) << "only the top popup answers";
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].ReferenceEquals(options[2].second));
}

// The app's choice popups list character and favourite-roll names as plain options through
// both managers' string routes: each line shows its name as typed.
TEST_F(DropdownPopupTest, PlainLinesShowNamesLiterally) {
    std::vector<VyrPopupOption> names;
    for (const char* name : VyrUITest::MARKUP_LIKE_NAMES) names.emplace_back(name, VyrObject(std::string(name)));
    for (bool localized : {false, true}) {
        SCOPED_TRACE(localized ? "localised manager" : "plain manager");
        const VyrButtonDataList answers{Answer(localized ? "localised" : "plain", true, false)};
        // The type of the title picks the overload: a LocalizedText takes the localised route and
        // a string the plain one, both on the fixture's manager. Inside the loop the name shown
        // hides the fixture's count.
        VyrPopupDropdown* shown =
            localized ? manager->ShowDropdownPopup(Skin::Default, PopupText("TITLE"), {}, names, {}, answers)
                      : manager->ShowDropdownPopup(Skin::Default, "Pick", std::nullopt, names, {}, answers);
        // Emptied because a pass expects exactly one entry. answered is kept, so the check after
        // the loop sees both passes in order.
        received.clear();
        VyrPopupDropdown& popup = Must(shown, "dropdown popup");
        backend.RunFrame();
        ASSERT_EQ(popup.lineCount(), 3);
        for (int i = 0; i < 3; ++i) {
            auto& line = dynamic_cast<VyrPopupDropdownValueText&>(Must(popup.GetLine(i), "line"));
            EXPECT_TRUE(VyrUITest::ShowsLiterally(line._text.get(), VyrUITest::MARKUP_LIKE_NAMES[i]));
        }
        Tap(Must(popup.GetLine(1)).element());
        TapAnswer(popup, 0);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_TRUE(received[0].ReferenceEquals(names[1].second));
    }
    EXPECT_EQ(answered, (std::vector<std::string>{"plain", "localised"}));
}

}  // namespace

namespace {

// A screen width and the captions to show on it; stacked tells whether the answers are expected
// one below another instead of side by side.
struct NarrowCase {
    float screenWidth;
    std::vector<std::string> captions;
    bool stacked;
};

// A pass ends by tapping the first answer, which closes its popup, so the cases do not pile up.
// The size is set before the popup is shown, so that it is laid out for that width from the start.
TEST_F(PopupTest, APopupStaysOnANarrowScreenAndStacksAnswersThatDoNotFitSideBySide) {
    for (const NarrowCase& c : {NarrowCase{540.f, {"Yes", "No"}, false}, NarrowCase{360.f, {"Yes", "No"}, false},
                                NarrowCase{540.f, {"Attribute", "Situational", "Cancel"}, false},
                                NarrowCase{360.f, {"Attribut", "Situationnel", "Annuler"}, true},
                                // Short captions in all, but the third alone is too wide for a third of the row.
                                NarrowCase{360.f, {"Yes", "No", "More info"}, true}}) {
        const std::string label = std::to_string(static_cast<int>(c.screenWidth)) + " " + c.captions[1];
        backend.SetScreenSize(c.screenWidth, 640.f);
        VyrButtonDataList answers;
        for (const std::string& caption : c.captions) answers.push_back(Answer(caption));
        VyrPopupText& popup = Show(answers);
        backend.RunFrame();
        const Engine::Rect card = popup.element().screenRect();
        EXPECT_GE(card.x, 0.f) << label;
        EXPECT_LE(card.xMax(), c.screenWidth) << label;
        for (int i = 0; i < static_cast<int>(c.captions.size()); ++i) {
            Engine::Element& answer = Must(popup.GetButton(i), "answer").element();
            const Engine::Rect r = answer.screenRect();
            EXPECT_TRUE(r.x >= card.x && r.xMax() <= card.xMax() && r.yMax() <= card.yMax()) << label << " " << i;
            const Engine::Label& caption = Must(ComponentOf<VyrButton>(answer)._text);
            // The half unit absorbs rounding. Beyond that, a caption that wants more width than
            // its label has would be cut.
            EXPECT_LE(caption.layout().PreferredWidth(), caption.element().screenRect().width + 0.5f)
                << label << ": \"" << caption.text() << "\" is cut short";
            if (i == 0) continue;
            const Engine::Rect before = Must(popup.GetButton(i - 1), "answer").element().screenRect();
            // y grows downwards, so a previous answer that ends at or above this one's top means a
            // stack; answers side by side overlap in height and give false. The comparison with
            // stacked therefore checks both outcomes.
            EXPECT_EQ(before.yMax() <= r.y, c.stacked) << label << " " << i;
        }
        TapAnswer(popup, 0);
        EXPECT_EQ(answered.back(), c.captions[0]) << label;
    }
}

}  // namespace

namespace {

struct ScreenCase {
    float width, height;
};

// Thirty options, one of them a name too long for one line.
std::vector<VyrPopupOption> ManyOptions() {
    std::vector<VyrPopupOption> options;
    for (int i = 0; i < 30; ++i) options.emplace_back("Option " + std::to_string(i), VyrObject::Box<int32_t>(i));
    options[3].first = "Allies among the night doctors of the city hospital, met through a cousin";
    return options;
}

TEST_F(PopupTest, ALongListScrollsInsideACardThatStaysOnScreenAndLongLinesWrap) {
    for (const ScreenCase c : {ScreenCase{360.f, 640.f}, ScreenCase{960.f, 540.f}, ScreenCase{1920.f, 1080.f}}) {
        const std::string size = std::to_string(static_cast<int>(c.width)) + "x" + std::to_string(static_cast<int>(c.height));
        backend.SetScreenSize(c.width, c.height);
        VyrPopupDropdown& popup = Must(manager->ShowDropdownPopup(Skin::Default, "Advantage", "Pick one", ManyOptions(),
                                                                  {}, {Answer("ok"), Answer("cancel")}),
                                       "dropdown popup");
        backend.RunFrame();
        const Engine::Rect card = popup.element().screenRect();
        // The card keeps 12 units from the screen's edges and is at most 440 wide. At 360 the
        // margins decide, leaving 360 - 24 = 336; at 960 and 1920 the 440 does. The half unit
        // allows for rounding.
        EXPECT_GE(card.x, 12.f - 0.5f) << size;
        EXPECT_LE(card.xMax(), c.width - 12.f + 0.5f) << size;
        EXPECT_LE(card.width, 440.f + 0.5f) << size;
        EXPECT_GE(card.y, 12.f - 0.5f) << size;
        EXPECT_LE(card.yMax(), c.height - 12.f + 0.5f) << size;

        // The lines scroll inside this viewport. Its rectangle is read once, since scrolling moves
        // the lines and not the viewport.
        const Engine::Element& viewport = Must(popup.element().Find("LineViewport"), "line viewport");
        const Engine::Rect list = viewport.screenRect();
        EXPECT_GT(list.height, 80.f) << size;
        auto& longLine = dynamic_cast<VyrPopupDropdownValueText&>(Must(popup.GetLine(3), "line"));
        const Engine::Label& longText = Must(longLine._text);
        // The label is measured at the width it was given: more than one line proves the wrap, and
        // a height no smaller than the preferred one proves that nothing is cut. The row must in
        // turn be as tall as its label.
        EXPECT_GT(longText.layout().LineCount(longText.element().rect().width), 1) << size;
        EXPECT_GE(longText.element().rect().height + 0.5f, longText.layout().PreferredHeight(longText.element().rect().width))
            << size << ": the wrapped name is cut";
        EXPECT_GE(longLine.element().rect().height, longText.element().rect().height) << size;

        // The last line is out of sight at first; the wheel brings it in, and a tap picks it.
        Engine::Element& last = Must(popup.GetLine(29), "line").element();
        EXPECT_GT(last.screenRect().y, list.yMax()) << size;
        // Stops as soon as the last line's bottom edge is in view. The limit of 40 turns broken
        // scrolling into a failed check below instead of an endless loop.
        for (int i = 0; i < 40 && last.screenRect().yMax() > list.yMax() + 0.5f; ++i)
            backend.Scroll(list.center(), {0.f, -3.f});
        EXPECT_LE(last.screenRect().yMax(), list.yMax() + 0.5f) << size;
        Tap(last);
        TapAnswer(popup, 0);
        ASSERT_FALSE(received.empty()) << size;
        // received collects over all three sizes, so the value of this pass is the last entry.
        EXPECT_EQ(Must(received.back().As<int32_t>(), "chosen value"), 29) << size;
    }
}

}  // namespace
