#pragma once
// The menu drawer: a panel that slides in from the edge of the screen over an overlay
// that closes it when tapped. Only the panel's horizontal anchored position moves, at a
// constant speed: a full slide takes _animationTime, a reversal mid-way the share of it
// that matches the distance left. The shadow shows from the start of an opening until a
// closing ends; the overlay shows while the panel is open or opening. Escape toggles it.
// With reduced motion the panel stands at its goal in the frame it is asked to move.
// Open or opening, the panel keeps the keyboard focus (Tab goes round its buttons).

#include "engine/core/Component.h"
#include "engine/core/Element.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "vyrui/UIElements/ButtonListener.h"

namespace Engine {
class Button;
class FocusScope;
}

namespace VyrUI::UIElements {

class VyrSidePanel : public Engine::Component {
public:
    // Editor fields.
    Engine::Handle<Engine::Button> _closeOverview;  // covers the screen outside the panel
    Engine::Handle<Engine::Button> _closeButton;
    Engine::Handle<Engine::Element> _panel;
    Engine::Handle<Engine::Element> _dropShadow;
    float _animationTime = 1.f;  // seconds for a full slide
    float _openPosition = 0.f;
    float _closePosition = 0.f;
    bool _escapeToggleMenu = true;

    // Asks for the open (true) or closed (false) state. Ignored while a slide towards the
    // same state runs; a slide the other way is stopped where it is and reversed.
    void SetOpenState(bool state);

    // State reached by the last completed slide, and the one last asked for.
    bool opened() const { return _opened; }
    bool targetOpenedState() const { return _targetOpenedState; }
    bool inTransition() const { return _inTransition; }

protected:
    // The creation step: listens to the overlay and the close button and puts the panel
    // closed. Subclasses extending it call this one first.
    void Awake() override;
    // A slide cut short by deactivation ends at its goal, so the panel is never stuck.
    void OnDisable() override;
    void OnDestroy() override;
    virtual void OnClickCloseButton();
    // Escape (27) toggles the panel while _escapeToggleMenu is set.
    void Update() override;

    void SetEscapeToggleMenu(bool escapeToggleMenu) { _escapeToggleMenu = escapeToggleMenu; }
    Engine::Routine SildeOpen(bool goToOpenState);

    bool _opened = false;
    bool _targetOpenedState = false;
    bool _inTransition = false;
    Engine::RoutineHandle _currentSlideRoutine;

private:
    void EndSlide(bool goToOpenState);
    void SetPanelPosition(float x);
    static void SetShown(const Engine::Handle<Engine::Element>& element, bool shown);
    void SetOverviewShown(bool shown);

    Engine::Handle<Engine::FocusScope> _focusScope;
    ButtonListener _overviewListener;
    ButtonListener _closeListener;
};

}  // namespace VyrUI::UIElements
