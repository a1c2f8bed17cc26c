/*
 * Folds and unfolds a form section and keeps its published height in step. A click on the extend
 * button changes the foldable part's state first, then reaches OnExtendButton, which recomputes
 * the height and, on unfolding, starts a routine that scrolls by the height of what appeared. The
 * routine waits a frame before it measures, because the scroll range depends on the new layout.
 */
#include "app/characters/FormContainer.h"

#include <algorithm>

#include "app/characters/ExtendButton.h"
#include "engine/core/Element.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "engine/services/ReducedMotion.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/ScrollRect.h"
#include "vyrspace/tools/Easing.h"

namespace NoctavisTools {

namespace {

// The part's sizes as its layout element publishes them, its content's where it sets none.
Engine::LayoutSizes PartSizes(const Engine::Handle<Engine::LayoutElement>& part) {
    if (Engine::LayoutElement* layout = part.get()) return Engine::LayoutUtility::Measure(layout->element());
    return {};
}

bool Shown(const Engine::Handle<Engine::LayoutElement>& part) { return part && part->element().activeSelf(); }

}  // namespace

void FormContainer::Initialize(const std::optional<Engine::LocalizedText>& title, Engine::ScrollRect* scrollView) {
    if (Engine::LocalizeStringEvent* binder = _title.get()) {
        binder->element().SetActive(title.has_value());
        if (title) binder->SetStringReference(*title);
    }
    // Guarded ties the callback to this form's lifetime, since the button keeps it.
    if (ExtendButton* button = _extendButton.get())
        button->Initialize(false, Engine::Guarded(*this, [this](bool state) { OnExtendButton(state); }));
    // Needed here because the button's Initialize does not call back, and placed after it so that
    // the folded state is what gets measured.
    ComputeElementHeight();
    if (scrollView) _currentScrollRect = scrollView;
}

void FormContainer::ComputeElementHeight() {
    Engine::Log::Info("ComputeElementHeight FormContainer");
    Engine::LayoutElement* layout = _layoutElement.get();
    if (!layout) return;
    float fixed = 0.f;
    if (Engine::HorizontalOrVerticalLayoutGroup* group = _layoutGroup.get()) {
        int active = 0;
        for (int i = 0; i < element().childCount(); ++i)
            if (element().GetChild(i)->activeSelf()) ++active;
        // Spacing falls between children: three active ones have two gaps, and folding one of them
        // away leaves one.
        fixed = group->padding().vertical() + group->spacing() * static_cast<float>(active - 1);
    }
    float minimum = fixed, preferred = fixed;
    auto add = [&](const Engine::Handle<Engine::LayoutElement>& part) {
        Engine::LayoutSizes sizes = PartSizes(part);
        minimum += sizes.minHeight;
        preferred += sizes.preferredHeight;
    };
    if (Shown(_titleLayoutElement)) add(_titleLayoutElement);
    add(_extendButtonLayoutElement);
    // The foldable part counts only while extended, so changes to hidden content do not alter the
    // height.
    if (_extendButton && _extendButton->extended()) add(_foldableLayoutElement);
    layout->SetMinHeight(minimum);
    layout->SetPreferredHeight(preferred);
}

Engine::Element* FormContainer::foldableTransform() const {
    Engine::LayoutElement* foldable = _foldableLayoutElement.get();
    return foldable ? &foldable->element() : nullptr;
}

void FormContainer::OnExtendButton(bool state) {
    ComputeElementHeight();
    // The height changes in both directions, but folding does not scroll.
    if (!_currentScrollRect || !state) return;
    // An earlier glide still running would go on writing its own position against the new one.
    StopRoutine(_scrollRoutine);
    _scrollRoutine = StartRoutine(SetVerticalPos(_currentScrollRect, PartSizes(_foldableLayoutElement).preferredHeight));
}

// Takes a handle by value, not a pointer: the routine outlives the call, and the scroll view must
// be resolved again after each wait.
Engine::Routine FormContainer::SetVerticalPos(Engine::Handle<Engine::ScrollRect> scrollView, float distance) {
    // In the frame of the click the content still has its old height, which would give too small a
    // range.
    co_await Engine::NextFrame{};
    Engine::ScrollRect* scroll = scrollView.get();
    if (!scroll || !scroll->content()) co_return;
    const float scrollable = scroll->content()->rect().height - scroll->viewport()->rect().height;
    // Content no taller than its viewport cannot move.
    if (!(scrollable > 0.f)) co_return;
    const float start = scroll->verticalNormalizedPosition();
    // The position is a fraction of the scrollable height, with 1 at the top. Content of 1000 in a
    // viewport of 600 can move 400, so a distance of 100 from 1 gives 1 - 0.25 = 0.75. The clamp
    // stops at the content's end.
    const float target = std::clamp(start - distance / scrollable, 0.f, 1.f);
    const double begin = Engine::Time::time();
    // The setting is read each frame, so turning it on during a glide ends the loop and jumps to
    // the target.
    while (!Engine::ReducedMotion::enabled() && Engine::Time::time() < begin + SCROLL_DURATION) {
        // Eases a fraction from 0 to 1, fast at first: at 0.1 s of 0.2 about 97% of the way is
        // done.
        const double eased = VyrSpace::Easing::QuintEaseOut(Engine::Time::time() - begin, 0.0, 1.0, SCROLL_DURATION);
        scroll->SetVerticalNormalizedPosition(start + (target - start) * static_cast<float>(std::clamp(eased, 0.0, 1.0)));
        co_await Engine::NextFrame{};
        // The scroll view may go before the form does.
        if (!(scroll = scrollView.get())) co_return;
    }
    // The last frame inside the loop falls short of the full duration, so the exact end is set
    // here.
    scroll->SetVerticalNormalizedPosition(target);
}

}  // namespace NoctavisTools
