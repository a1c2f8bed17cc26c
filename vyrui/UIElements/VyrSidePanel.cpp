/*
 * Slides a panel between a closed and an open x position, with an overlay, a shadow and a focus
 * scope that follow its state. The close buttons and Escape lead to SetOpenState, which records
 * the target and starts the SildeOpen routine; EndSlide then fixes the final state.
 * _targetOpenedState changes at the start of a slide, _opened only at its end.
 */
#include "vyrui/UIElements/VyrSidePanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/services/ReducedMotion.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"

namespace VyrUI::UIElements {

void VyrSidePanel::Awake() {
    _overviewListener.Listen(_closeOverview.get(), *this, [this] { OnClickCloseButton(); });
    _closeListener.Listen(_closeButton.get(), *this, [this] { OnClickCloseButton(); });
    SetOverviewShown(_opened);
    SetPanelPosition(_closePosition);
    SetShown(_dropShadow, false);
    // The overlay only closes the panel: Tab has no business on it.
    if (Engine::Button* overview = _closeOverview.get()) overview->SetNavigable(false);
    if (Engine::Element* panel = _panel.get()) {
        _focusScope = panel->GetComponent<Engine::FocusScope>();
        if (!_focusScope) _focusScope = &panel->AddComponent<Engine::FocusScope>();
        _focusScope->SetEnabled(_opened);
    }
}

// Finishes a running slide at its target at once, so the panel is not left halfway with
// _inTransition still set.
void VyrSidePanel::OnDisable() {
    if (!_inTransition) return;
    StopRoutine(_currentSlideRoutine);
    EndSlide(_targetOpenedState);
}

void VyrSidePanel::OnDestroy() {
    _overviewListener.Stop();
    _closeListener.Stop();
}

void VyrSidePanel::OnClickCloseButton() { SetOpenState(false); }

void VyrSidePanel::Update() {
    // Toggles the target, not _opened, so Escape during an opening slide turns the panel back.
    if (_escapeToggleMenu && Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) SetOpenState(!_targetOpenedState);
}

void VyrSidePanel::SetOpenState(bool state) {
    if (_inTransition) {
        // A repeated request leaves the running slide alone; an opposite one stops it first, or
        // two routines would move the panel at once.
        if (state == _targetOpenedState) return;
        StopRoutine(_currentSlideRoutine);
    }
    _targetOpenedState = state;
    // Open or opening, the panel holds the keyboard; closing, it gives it back.
    if (Engine::FocusScope* scope = _focusScope.get()) scope->SetEnabled(state);
    _currentSlideRoutine = StartRoutine(SildeOpen(state));
}

Engine::Routine VyrSidePanel::SildeOpen(bool goToOpenState) {
    SetOverviewShown(goToOpenState);
    _inTransition = true;
    const float endGoal = goToOpenState ? _openPosition : _closePosition;
    const float farEnd = goToOpenState ? _closePosition : _openPosition;
    const float realStartPos = _panel ? _panel->anchoredPosition().x : endGoal;
    // Equal ends, or a zero or negative duration, make a slide that ends at once.
    const float length = std::abs(endGoal - farEnd);
    // The part of the full way still to go, which keeps the speed the same after a reversal. With
    // closed at -300 and open at 0, closing from -100 gives 1 - 100/300, about 0.67, so a 0.3 s
    // slide takes 0.2 s.
    const float share = length > 0.f ? std::clamp(1.f - std::abs(realStartPos - farEnd) / length, 0.f, 1.f) : 0.f;
    const float fullSlide = Engine::ReducedMotion::enabled() ? 0.f : std::max(0.f, _animationTime);
    const double animationTime = fullSlide * share;
    const double startTime = Engine::Time::time();
    const double endTime = startTime + animationTime;
    if (goToOpenState) SetShown(_dropShadow, true);

    // With an animationTime of 0 the loop is never entered, which also keeps the division below
    // from dividing by zero.
    while (Engine::Time::time() < endTime) {
        const double p = std::clamp((Engine::Time::time() - startTime) / animationTime, 0.0, 1.0);
        SetPanelPosition(realStartPos + (endGoal - realStartPos) * static_cast<float>(p));
        co_await Engine::NextFrame{};
    }
    EndSlide(goToOpenState);
}

// Shared by the finished routine and OnDisable. The shadow goes only here when closing, so it
// stays visible during the slide, and the exact end position makes up for the last frame's
// rounding.
void VyrSidePanel::EndSlide(bool goToOpenState) {
    if (!goToOpenState) SetShown(_dropShadow, false);
    SetPanelPosition(goToOpenState ? _openPosition : _closePosition);
    _inTransition = false;
    _opened = goToOpenState;
    _currentSlideRoutine = {};
}

// Moves along x only; the panel's current y is read back and kept.
void VyrSidePanel::SetPanelPosition(float x) {
    if (Engine::Element* panel = _panel.get()) panel->SetAnchoredPosition({x, panel->anchoredPosition().y});
}

void VyrSidePanel::SetShown(const Engine::Handle<Engine::Element>& element, bool shown) {
    if (Engine::Element* e = element.get(); e && e->activeSelf() != shown) e->SetActive(shown);
}

void VyrSidePanel::SetOverviewShown(bool shown) {
    if (Engine::Button* overview = _closeOverview.get()) SetShown(Engine::Handle<Engine::Element>(overview->element()), shown);
}

}  // namespace VyrUI::UIElements
