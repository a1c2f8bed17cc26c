// The foldable form section: its heights follow the parts shown, and unfolding it inside
// a scroll view glides the view down by the unfolded height in 0.2 s of the frame clock
// (fixed time steps), clamped to the bottom, still when there is nothing to scroll, and
// dead with the view that started it.

#include <cmath>
#include <vector>

#include "app/characters/ExtendButton.h"
#include "app/characters/FormContainer.h"
#include "app/texts/SOUITextLocalizeStringCollection.h"
#include "engine/core/Time.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/app/characters/SheetWidgetsFixture.h"
#include "tests/engine/services/ReducedMotionScope.h"

namespace NoctavisTools::Testing {
namespace {

// The two heights differ so that a mix-up between minimum and preferred height shows in the sums.
constexpr float FOLDABLE_MIN = 100.f;
constexpr float FOLDABLE_PREFERRED = 300.f;

class FormContainerTest : public SheetWidgetsFixture {
protected:
    // Builds a scroll view 600 units high whose content takes its height from its children. Tests
    // add sections and fillers to the content, and the range to scroll follows from their heights.
    FormContainerTest() {
        Engine::Element& view = screen->AddChild("Scroll");
        view.SetAnchors({0.f, 0.f}, {1.f, 0.f});
        view.SetPivot({0.5f, 0.f});
        view.SetSizeDelta({0.f, VIEWPORT});
        view.AddComponent<Engine::RectMask>();
        scroll = &view.AddComponent<Engine::ScrollRect>();
        content = &view.AddChild("Content");
        content->SetAnchors({0.f, 0.f}, {1.f, 0.f});
        // Positions grow downwards here, so a pivot at 0 holds the content's top edge in place and
        // a section that unfolds pushes the rest down.
        content->SetPivot({0.5f, 0.f});
        content->SetSizeDelta({0.f, 0.f});
        auto& layout = content->AddComponent<Engine::VerticalLayoutGroup>();
        layout.SetChildControlSize(true, true);
        // Children fill the width but are not stretched in height; a filler thus takes up just the
        // height it was given, which the arithmetic of the tests relies on.
        layout.SetChildForceExpand(true, false);
        // Without the fitter the content would keep its height of 0 and there would be nothing to
        // scroll.
        content->AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll->SetContent(content);
    }
    void AddFiller(float height) {
        content->AddChild("Filler").AddComponent<Engine::LayoutElement>().SetPreferredHeight(height);
    }
    // The section with a part of FOLDABLE_MIN / FOLDABLE_PREFERRED in its foldable part.
    FormContainer& AddForm(Engine::Element& parent) {
        // The section comes back built but not initialised. Each test calls Initialize itself,
        // because title and scroll view are what the tests vary.
        FormContainer& made = Must(BuildFormContainer(parent).GetComponent<FormContainer>());
        auto& part = Must(made.foldableTransform()).AddChild("Part").AddComponent<Engine::LayoutElement>();
        part.SetMinHeight(FOLDABLE_MIN);
        part.SetPreferredHeight(FOLDABLE_PREFERRED);
        return made;
    }
    // A section near the top of the view, with a long form below it.
    FormContainer& AddTappableForm() {
        // The 300 units above leave the section within the first 600, where it can be tapped
        // without scrolling. With the 1600 below, the fillers alone exceed the viewport by 1300,
        // so gliding down by 300 does not reach the bottom.
        AddFiller(300.f);
        FormContainer& made = AddForm(*content);
        for (int i = 0; i < 4; ++i) AddFiller(400.f);
        return made;
    }
    // Runs from 1 at the top to 0 at the bottom, so gliding down makes it smaller.
    float Position() const { return scroll->verticalNormalizedPosition(); }
    // How far the content can move. It is zero or negative when everything fits, so a test that
    // divides by it needs a content taller than the viewport.
    float Scrollable() const { return content->rect().height - scroll->element().rect().height; }
    // The tap goes to the button's place on the screen, which is why tests run a frame after
    // Initialize, before calling this.
    void TapExtend(FormContainer& form) { Tap(Must(form._extendButton)); }
    // The folded heights: paddings, the spacing between two shown parts, title and button.
    float FoldedHeight(const FormContainer& form, bool withTitle) const {
        const auto& group = Must(form._layoutGroup);
        // With the title hidden the button is the one part shown, so no spacing is counted; the
        // title brings its own height and one spacing with it.
        float height = group.padding().vertical() + Must(form._extendButtonLayoutElement).preferredHeight();
        if (withTitle) height += group.spacing() + Must(form._titleLayoutElement).preferredHeight();
        return height;
    }

    static constexpr float VIEWPORT = 600.f;
    Engine::ScrollRect* scroll = nullptr;
    Engine::Element* content = nullptr;
};

// Walks one section through folded, unfolded, grown and folded again, comparing the heights it
// reports to its column at each stage.
TEST_F(FormContainerTest, HeightsFollowThePartsShown) {
    FormContainer& form = AddForm(*content);
    // Cleared after the section is built, so that the counts below start with Initialize.
    log.Clear();
    form.Initialize(ApplicationManager::txt().diceCustomization(), scroll);
    EXPECT_EQ(log.Count("ComputeElementHeight FormContainer"), 1u);
    auto& layout = Must(form._layoutElement);
    const float folded = FoldedHeight(form, true);
    EXPECT_FLOAT_EQ(layout.minHeight(), folded);
    EXPECT_FLOAT_EQ(layout.preferredHeight(), folded);
    EXPECT_EQ(Must(form._title).element().activeSelf(), true);
    EXPECT_FALSE(Must(form.foldableTransform()).activeSelf());

    backend.RunFrame();
    TapExtend(form);
    const float spacing = Must(form._layoutGroup).spacing();
    // The foldable part is a third part shown, so it adds one more spacing besides its own height.
    // The minimum grows by 100 and the preferred height by 300.
    EXPECT_FLOAT_EQ(layout.minHeight(), folded + spacing + FOLDABLE_MIN);
    EXPECT_FLOAT_EQ(layout.preferredHeight(), folded + spacing + FOLDABLE_PREFERRED);
    backend.RunFrame();
    EXPECT_FLOAT_EQ(form.element().rect().height, folded + spacing + FOLDABLE_PREFERRED) << "laid out by its column";

    // The content grows and says so.
    Must(Must(form.foldableTransform()).Find("Part")).GetComponent<Engine::LayoutElement>()->SetPreferredHeight(420.f);
    // The section is told to measure again. Its preferred height then contains 420 in place of
    // 300.
    form.ComputeElementHeight();
    EXPECT_FLOAT_EQ(layout.preferredHeight(), folded + spacing + 420.f);

    TapExtend(form);
    EXPECT_FLOAT_EQ(layout.preferredHeight(), folded);
    // Four computations in all: Initialize, the unfolding tap, the explicit call and the folding
    // tap. Changing the part's preferred height did not cause one of its own.
    EXPECT_EQ(log.Count("ComputeElementHeight FormContainer"), 4u);
}

TEST_F(FormContainerTest, WithoutATitleTheTitleRowIsHiddenAndNotCounted) {
    FormContainer& form = AddForm(*content);
    form.Initialize(std::nullopt, scroll);
    EXPECT_FALSE(Must(form._title).element().activeSelf());
    EXPECT_FLOAT_EQ(Must(form._layoutElement).preferredHeight(), FoldedHeight(form, false));
}

// The second Initialize meets an unfolded section without a title and must undo both: it folds the
// section and brings the title row back.
TEST_F(FormContainerTest, InitialisingAgainStartsFolded) {
    FormContainer& form = AddForm(*content);
    form.Initialize(std::nullopt, nullptr);
    backend.RunFrame();
    TapExtend(form);
    // Makes sure the tap did unfold the section; otherwise the expectations after the second
    // Initialize would hold for no reason.
    ASSERT_TRUE(Must(form._extendButton).extended());
    form.Initialize(ApplicationManager::txt().diceCustomization(), nullptr);
    EXPECT_FALSE(Must(form._extendButton).extended());
    EXPECT_FALSE(Must(form.foldableTransform()).activeSelf());
    EXPECT_EQ(Must(form._title).element().activeSelf(), true);
}

// Follows the glide frame by frame, computing the expected position from the same clock, and then
// checks that it rests at the target and that folding leaves the view where it is.
TEST_F(FormContainerTest, UnfoldingGlidesTheViewDownByTheUnfoldedHeight) {
    FormContainer& form = AddTappableForm();
    form.Initialize(std::nullopt, scroll);
    backend.RunFrame();
    ASSERT_FLOAT_EQ(Position(), 1.f);

    TapExtend(form);
    // The frame after the tap reads the new height and starts from where the view is.
    backend.RunFrame();
    // The clock is read after the frame that starts the glide, so that t is 0 at the position
    // checked just below.
    const double begin = Engine::Time::time();
    const float scrollable = Scrollable();
    // The position is a share of the scrollable range, so a height becomes a share by division:
    // with 2000 units to scroll, 300 of them lead from 1 to 0.85.
    const float target = 1.f - FOLDABLE_PREFERRED / scrollable;
    ASSERT_GT(target, 0.f);
    EXPECT_FLOAT_EQ(Position(), 1.f);

    std::vector<float> positions;
    while (Engine::Time::time() - begin < FormContainer::SCROLL_DURATION) {
        backend.RunFrame();
        positions.push_back(Position());
        // The last frame may pass the 0.2 s, so t is capped at 1; beyond that the curve would no
        // longer describe a view at rest.
        const double t = std::min(1.0, (Engine::Time::time() - begin) / FormContainer::SCROLL_DURATION);
        // Most of the way is covered early: at t = 0.5 the eased value is 1 - 0.03125 = 0.96875,
        // which for a target of 0.85 means a position of about 0.855.
        const double eased = 1.0 - std::pow(1.0 - t, 5.0);  // quintic ease-out
        EXPECT_NEAR(Position(), 1.f + (target - 1.f) * static_cast<float>(eased), 1e-4f) << t;
    }
    // Guards the loop itself: with too few samples the comparison with the curve would say little
    // about a smooth movement.
    EXPECT_GE(positions.size(), 10u);
    EXPECT_FLOAT_EQ(positions.back(), target) << "at the target once the 0.2 s are over";
    for (size_t i = 1; i < positions.size(); ++i) EXPECT_LE(positions[i], positions[i - 1]);
    // Time well past the end, to see that nothing goes on moving the view.
    backend.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Position(), target);

    // Folding never scrolls.
    const Engine::Vector2 at = content->anchoredPosition();
    // The offset is compared here and not the normalised position: folding shortens the content,
    // so the same offset then stands for a different share of the range.
    TapExtend(form);
    backend.RunSeconds(0.5);
    EXPECT_EQ(content->anchoredPosition(), at);
}

TEST_F(FormContainerTest, WithReducedMotionUnfoldingJumpsTheViewToTheTarget) {
    // Stays in force until the end of the test, so the tap and the frames after it all run with
    // reduced motion.
    Engine::Testing::ReducedMotionScope reduced;
    FormContainer& form = AddTappableForm();
    form.Initialize(std::nullopt, scroll);
    backend.RunFrame();
    TapExtend(form);
    backend.RunFrame();  // the frame that reads the new height already stands at the target
    const float target = 1.f - FOLDABLE_PREFERRED / Scrollable();
    ASSERT_GT(target, 0.f);
    EXPECT_FLOAT_EQ(Position(), target);
    backend.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Position(), target);
}

// With 450 units above the section and nothing below, less than 300 is left to scroll after
// unfolding. For a range of 250 the plain sum would be 1 - 300 / 250 = -0.2, and the glide has to
// end at 0 instead.
TEST_F(FormContainerTest, GlideStopsAtTheBottomWhenThePartIsTallerThanWhatIsLeft) {
    AddFiller(450.f);
    FormContainer& form = AddForm(*content);
    form.Initialize(std::nullopt, scroll);
    backend.RunFrame();
    TapExtend(form);
    backend.RunFrame();
    ASSERT_LT(Scrollable(), FOLDABLE_PREFERRED) << "less left below than the part's height";
    backend.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Position(), 0.f);
    // The same end seen from the content: it has moved up by the whole range, so its lower edge
    // meets the viewport's.
    EXPECT_NEAR(content->anchoredPosition().y, -Scrollable(), 0.5f);
}

// The unfolded section alone is shorter than the viewport. A range of zero or less gives no usable
// share to glide by, hence the check that the position is still a number.
TEST_F(FormContainerTest, NothingToScrollLeavesThePosition) {
    FormContainer& form = AddForm(*content);
    form.Initialize(std::nullopt, scroll);
    backend.RunFrame();
    TapExtend(form);
    backend.RunFrame();
    ASSERT_LE(Scrollable(), 0.f);
    const Engine::Vector2 at = content->anchoredPosition();
    backend.RunSeconds(0.3);
    EXPECT_EQ(content->anchoredPosition(), at);
    EXPECT_FALSE(std::isnan(Position()));
}

// There is plenty to scroll here, so a position still at 1 shows that unfolding moved nothing, and
// not that the view had nowhere to go.
TEST_F(FormContainerTest, WithoutAScrollViewUnfoldingOnlyResizes) {
    FormContainer& form = AddTappableForm();
    form.Initialize(std::nullopt, nullptr);
    backend.RunFrame();
    TapExtend(form);
    backend.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Position(), 1.f);
}

// The glide dies with the section, and stops when the scroll view goes first.
TEST_F(FormContainerTest, DestroyingTheViewMidGlideStopsIt) {
    // Destroys first the section and then the scroll view while a glide is under way; both halves
    // must get through the following half second quietly.
    FormContainer& form = AddTappableForm();
    form.Initialize(std::nullopt, scroll);
    backend.RunFrame();
    TapExtend(form);
    backend.RunFrames(4);
    // Proves that the glide had begun, as the rest would hold trivially for a view that had not
    // moved yet.
    ASSERT_LT(Position(), 1.f);
    // The content's offset, which the shorter content after the section leaves alone.
    const Engine::Vector2 midway = content->anchoredPosition();
    Engine::Destroy(form.element());
    backend.RunSeconds(0.5);
    EXPECT_EQ(content->anchoredPosition(), midway) << "no glide step after the section went";

    // A section outside the scroll view it moves, the view destroyed mid-glide.
    FormContainer& outside = AddForm(*column);
    // This section hangs in the column beside the scroll view, so it outlives the view it was told
    // to move.
    outside.Initialize(std::nullopt, scroll);
    // Back to the top, because the first half left the view partly scrolled and the new glide
    // needs some way to go.
    scroll->SetVerticalNormalizedPosition(1.f);
    backend.RunFrame();
    TapExtend(outside);
    backend.RunFrames(3);
    // From here on the scroll and content pointers lead nowhere, so only the surviving section is
    // looked at.
    Engine::DestroyImmediate(scroll->element());
    backend.RunSeconds(0.5);
    EXPECT_TRUE(Must(outside._extendButton).extended());
}

}  // namespace
}  // namespace NoctavisTools::Testing
