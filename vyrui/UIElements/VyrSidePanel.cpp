#include "vyrui/UIElements/VyrSidePanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Time.h"

namespace VyrUI::UIElements {

void VyrSidePanel::Awake() {
    for (const auto& button : {_closeOverview, _closeButton})
        if (button) button->onClick.AddListener(Engine::Guarded(*this, [this] { OnClickCloseButton(); }));
    if (_closeOverview) _closeOverview->element().SetActive(_opened);
    SetPanelPosition(_closePosition);
    Show(_dropShadow, false);
}

void VyrSidePanel::Update() {
    if (_escapeToggleMenu && Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) SetOpenState(!_targetOpenedState);
}

void VyrSidePanel::OnClickCloseButton() { SetOpenState(false); }

void VyrSidePanel::SetOpenState(bool state) {
    if (_inTransition) {
        if (state == _targetOpenedState) return;
        StopRoutine(_currentSlideRoutine);
    }
    _targetOpenedState = state;
    _currentSlideRoutine = StartRoutine(SildeOpen(state));
}

Engine::Routine VyrSidePanel::SildeOpen(bool goToOpenState) {
    if (_closeOverview) _closeOverview->element().SetActive(goToOpenState);
    _inTransition = true;
    const float endGoal = goToOpenState ? _openPosition : _closePosition;
    const float farEnd = goToOpenState ? _closePosition : _openPosition;
    const float realStartPos = PanelPosition();
    // Equal ends or no time: nothing to animate, the slide ends in this step.
    const float span = std::abs(endGoal - farEnd);
    float animationTime = 0.f;
    if (span > 0.f && _animationTime > 0.f)
        animationTime = _animationTime * std::clamp(1.f - std::abs(realStartPos - farEnd) / span, 0.f, 1.f);
    const double startTime = Engine::Time::time();
    const double endTime = startTime + animationTime;
    if (goToOpenState) Show(_dropShadow, true);

    while (Engine::Time::time() < endTime) {
        const float p = std::clamp(static_cast<float>((Engine::Time::time() - startTime) / animationTime), 0.f, 1.f);
        SetPanelPosition(realStartPos + (endGoal - realStartPos) * p);
        co_await Engine::NextFrame{};
    }
    if (!goToOpenState) Show(_dropShadow, false);
    SetPanelPosition(endGoal);
    _inTransition = false;
    _opened = goToOpenState;
    _currentSlideRoutine = {};
}

float VyrSidePanel::PanelPosition() const { return _panel ? _panel->anchoredPosition().x : _closePosition; }

void VyrSidePanel::SetPanelPosition(float x) {
    if (_panel) _panel->SetAnchoredPosition({x, _panel->anchoredPosition().y});
}

void VyrSidePanel::Show(const Engine::Handle<Engine::Element>& element, bool shown) {
    if (element) element->SetActive(shown);
}

}  // namespace VyrUI::UIElements
