#pragma once
// The menu drawer: a panel that slides in horizontally from the screen's edge over an
// overlay that closes it. Only the panel's horizontal anchored position moves.

#include "engine/core/Component.h"
#include "engine/core/Element.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace VyrUI::UIElements {

class VyrSidePanel : public Engine::Component {
public:
    // Opens (true) or closes (false); a request for the state already being reached is
    // ignored, the other reverses the slide from where the panel is.
    void SetOpenState(bool state);

    bool opened() const { return _opened; }  // state of the last completed slide
    bool targetOpenedState() const { return _targetOpenedState; }
    bool inTransition() const { return _inTransition; }

    // Editor fields.
    Engine::Handle<Engine::Button> _closeOverview;
    Engine::Handle<Engine::Button> _closeButton;
    Engine::Handle<Engine::Element> _panel;
    Engine::Handle<Engine::Element> _dropShadow;
    float _animationTime = 1.f;  // seconds of a full slide
    float _openPosition = 0.f;
    float _closePosition = -300.f;
    bool _escapeToggleMenu = true;

protected:
    // The creation step: wires the close buttons and puts the panel closed.
    void Awake() override;
    void Update() override;
    virtual void OnClickCloseButton();
    void SetEscapeToggleMenu(bool escapeToggleMenu) { _escapeToggleMenu = escapeToggleMenu; }
    Engine::Routine SildeOpen(bool goToOpenState);

private:
    float PanelPosition() const;
    void SetPanelPosition(float x);
    static void Show(const Engine::Handle<Engine::Element>& element, bool shown);

    bool _opened = false;
    bool _targetOpenedState = false;
    bool _inTransition = false;
    Engine::RoutineHandle _currentSlideRoutine;
};

}  // namespace VyrUI::UIElements
