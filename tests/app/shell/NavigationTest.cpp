// View switching through the side panel and the top bar, by taps on the real screen.

#include <string>
#include <vector>

#include "app/shell/EmptyView.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "tests/app/shell/AppFixture.h"

namespace NoctavisTools::Testing {
namespace {

using View = BaseView::NoctavisView;

// A roll view with a text field and a routine that counts frames; its guarded
// callback counts calls.
class CountingView : public BaseView {
public:
    // Answers with the roll view's identifier, so the button and the requests for V5Roll2D treat
    // this class as the real roll view.
    NoctavisView noctavisView() const override { return NoctavisView::V5Roll2D; }
    void SceneStart() override { StartRoutine(Count()); }
    // The loop has no end of its own: it adds one and then waits for the next frame. It stops only
    // when the view that runs it goes away, which is what the tests measure.
    Engine::Routine Count() {
        while (true) {
            ++*frames;
            co_await Engine::NextFrame{};
        }
    }
    // Not owned. It must be set before the routine first runs, since Count writes through it
    // unchecked. The counter lives in the fixture so that it can still be read after the view is
    // gone.
    int* frames = nullptr;
};

class NavigationTest : public AppFixture {
protected:
    // The roll view replaced by a CountingView holding a text field.
    void StartWithFieldView() {
        // Builds the shell without waiting for a view, because the template has to be swapped
        // before the first view is made from it.
        Build();
        for (auto& prefab : selection()._baseViewsPrefabs) {
            if (prefab.noctavisView != View::V5Roll2D) continue;
            prefab.build = [this](Engine::Element& parent) -> Engine::Element& {
                return Engine::Instantiate(parent, "FieldView", [this](Engine::Element& root) {
                    root.Stretch();
                    Engine::Element& field = root.AddChild("Field");
                    field.SetSizeDelta({300.f, 48.f});
                    field.AddComponent<Engine::Image>();
                    Engine::Element& text = field.AddChild("Text");
                    text.Stretch();
                    auto& input = field.AddComponent<Engine::InputField>();
                    // The input field shows its text through a label on the child element, so that
                    // child is made first and then handed over.
                    input.SetTextComponent(&text.AddComponent<Engine::Label>());
                    root.AddComponent<CountingView>().frames = &_frames;
                });
            };
        }
        // Runs until the start view exists, with 20 as the limit. A failed ASSERT leaves this
        // helper only, not the test that called it.
        ASSERT_TRUE(backend().RunUntil([this] { return selection().activeView() != nullptr; }, 20));
        backend().RunFrame();
    }

    // Looks the field up in the active view on each call, so after a change of view it gives the
    // new view's field and not a stale one.
    Engine::InputField& Field() { return Must(activeView().GetComponentInChildren<Engine::InputField>()); }
    // Being opened is not enough: the panel must also have finished sliding.
    bool PanelOpen() { return sidePanel().opened() && !sidePanel().inTransition(); }
    bool OverlayShown() { return Find("Screen/SidePanel/CloseOverview").activeSelf(); }

    int _frames = 0;
};

TEST_F(NavigationTest, PanelListsEveryViewInOrderAndOpensFromTheTopBar) {
    Start();
    const auto& buttons = sidePanel().sceneButtons();
    ASSERT_EQ(buttons.size(), SidePanelViews().size());
    // Starts below zero so that a first button at the very top, y = 0, still passes the strict
    // comparison.
    float previousTop = -1.f;
    for (size_t i = 0; i < buttons.size(); ++i) {
        NoctavisSceneButton& button = Must(buttons[i].get());
        EXPECT_EQ(button.view(), SidePanelViews()[i]);
        EXPECT_EQ(LabelText(button.element()), Wording(ApplicationManager::txt().GetSceneName(SidePanelViews()[i])));
        // Shown top to bottom in list order, the spacer after them.
        EXPECT_GT(button.element().screenRect().y, previousTop);
        previousTop = button.element().screenRect().y;
    }
    // Sibling indexes count from zero, so n buttons take 0 to n - 1 and the spacer after them has
    // index n.
    EXPECT_EQ(Find("Screen/SidePanel/Panel/SceneButtons/BottomSpace").GetSiblingIndex(),
              static_cast<int>(buttons.size()));
    EXPECT_FALSE(OverlayShown());
    // The right edge lies at the left border of the screen, with under a pixel of tolerance, so
    // the closed panel is out of sight.
    EXPECT_LT(Find("Screen/SidePanel/Panel").screenRect().xMax(), 1.f);

    OpenPanel();
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(OverlayShown());
    EXPECT_FLOAT_EQ(Find("Screen/SidePanel/Panel").screenRect().x, 0.f);

    // A tap on the overlay beside the panel closes it.
    backend().Tap({500.f, 500.f});
    // Waits slightly longer than the slide, so the checks see the end state and not a panel on its
    // way.
    backend().RunSeconds(SLIDE + 0.05);
    EXPECT_FALSE(sidePanel().opened());
    EXPECT_FALSE(OverlayShown());
}

TEST_F(NavigationTest, ButtonOfTheShownViewClosesThePanelAndKeepsWhatWasTyped) {
    StartWithFieldView();
    // Keeps the address to prove that the very same view is still shown, not an equal one built
    // again, which would have lost the typed text.
    BaseView* shown = &activeView();
    TapOn(Field().element());
    backend().TypeText("Vlad");
    ASSERT_EQ(Field().text(), "Vlad");

    OpenPanel();
    TapSceneButton(View::V5Roll2D);
    EXPECT_FALSE(sidePanel().opened());
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(selection().activeView(), shown);
    EXPECT_TRUE(shown->alive());
    EXPECT_EQ(Field().text(), "Vlad");
    // Null here means that no new view was made, since the requested one is already shown. It is
    // the same answer a failed request gives.
    EXPECT_EQ(selection().SetActiveScene(View::V5Roll2D), nullptr);
    EXPECT_EQ(Field().text(), "Vlad");
}

TEST_F(NavigationTest, AnotherViewReplacesTheShownOneWhoseRoutinesAndCallbacksStop) {
    StartWithFieldView();
    // A handle, unlike a raw pointer, can be asked after the view is destroyed and then reads as
    // false.
    Engine::Handle<BaseView> old = &activeView();
    int guardedCalls = 0;
    auto answer = activeView().Guard([&guardedCalls] { ++guardedCalls; });
    answer();
    // The callback must work while the view lives, and the counter must have moved, or the later
    // checks that both stand still would prove nothing.
    ASSERT_EQ(guardedCalls, 1);
    ASSERT_GT(_frames, 0);

    OpenPanel();
    TapSceneButton(View::About);
    // Taken after the switch, so frames that ran while the panel was opening and being tapped are
    // not counted against the old view.
    const int framesWhenLeft = _frames;
    backend().RunFrames(5);
    EXPECT_FALSE(old);
    EXPECT_EQ(_frames, framesWhenLeft);  // its routine stopped with it
    answer();                            // a popup answering late reaches nothing
    EXPECT_EQ(guardedCalls, 1);
    EXPECT_EQ(activeView().noctavisView(), View::About);
    // Inactive objects are searched too, so a replaced view that was merely hidden would be found
    // here as a second one.
    EXPECT_EQ(Engine::FindObjectsOfType<BaseView>(true).size(), 1u);
    EXPECT_FALSE(sidePanel().opened());

    // Going back makes a new view: nothing typed before survives.
    OpenPanel();
    TapSceneButton(View::V5Roll2D);
    EXPECT_EQ(activeView().noctavisView(), View::V5Roll2D);
    EXPECT_EQ(Field().text(), "");
}

TEST_F(NavigationTest, RequestsThatMakeNoViewChangeNothing) {
    Start();
    BaseView* shown = &activeView();
    EXPECT_EQ(selection().SetActiveScene(View::Unknown), nullptr);
    EXPECT_EQ(selection().activeView(), shown);

    // With the template list empty even a known view cannot be made. The request logs an error
    // with the number of the identifier, 6 for About, and returns null.
    selection()._baseViewsPrefabs.clear();
    _log.Clear();
    EXPECT_EQ(selection().SetActiveScene(View::About), nullptr);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "No template for view 6"));
}

TEST_F(NavigationTest, TheSwitcherShowsOnlyTheViewsTheScreenIsGiven) {
    ApplicationScreenOptions options = StartingOn(View::About);
    // Replaces the list of views with About alone, so the roll view has no template although its
    // identifier is valid, and the request for it must leave About in place.
    options.views = {{View::About, BuildAboutView}};
    Start(options);
    EXPECT_EQ(activeView().noctavisView(), View::About);
    _log.Clear();
    EXPECT_EQ(selection().SetActiveScene(View::V5Roll2D), nullptr);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "No template for view 3"));
    EXPECT_EQ(activeView().noctavisView(), View::About);
}

TEST_F(NavigationTest, EveryViewOpensUnderItsIdentifier) {
    // A request for the view already shown returns null, so the start view must differ from the
    // first entry of the list or the loop would fail at once.
    Start(StartingOn(View::Option));
    for (const View view : SidePanelViews()) {
        BaseView* made = selection().SetActiveScene(view);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->noctavisView(), view);
        backend().RunFrame();
        EXPECT_EQ(Engine::FindObjectsOfType<BaseView>(true).size(), 1u);
    }
}

TEST_F(NavigationTest, TheShellStartsTheViewsItOpensItselfAndOnlyThose) {
    // Builds without waiting for the start view, so that the hook is in place before the shell
    // opens it.
    Build(StartingOn(View::CharacterCreation));
    // Records the address of each view the shell starts, so the tests can tell both how often it
    // happened and for which object.
    std::vector<const BaseView*> started;
    for (auto& prefab : selection()._baseViewsPrefabs)
        if (prefab.noctavisView == View::CharacterCreation)
            prefab.startFromShell = [&started](BaseView& view) { started.push_back(&view); };
    ASSERT_TRUE(backend().RunUntil([this] { return selection().activeView() != nullptr; }, 20));
    ASSERT_EQ(started.size(), 1u) << "the start view";
    EXPECT_EQ(started.back(), &activeView());

    OpenPanel();
    TapSceneButton(View::CharacterCreation);
    EXPECT_EQ(started.size(), 1u) << "already shown: not started again";
    OpenPanel();
    TapSceneButton(View::About);
    OpenPanel();
    // About was opened in between, so this tap makes a new view and the count goes from 1 to 2,
    // while the earlier tap on the shown view left it at 1.
    TapSceneButton(View::CharacterCreation);
    ASSERT_EQ(started.size(), 2u) << "a side-panel button";
    EXPECT_EQ(started.back(), &activeView());

    // Calling SetActiveScene directly stands for a request from another view: it makes the view
    // but does not run the shell's start hook, so the count stays at 2.
    selection().SetActiveScene(View::About);
    ASSERT_NE(selection().SetActiveScene(View::CharacterCreation), nullptr);
    EXPECT_EQ(started.size(), 2u) << "a view asked for by another view is started by that view";
}

}  // namespace
}  // namespace NoctavisTools::Testing
