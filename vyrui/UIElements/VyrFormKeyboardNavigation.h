#pragma once
// The keyboard of a form in a scroll view. Tab goes through the form as through the rest
// of the screen (the event system's order); a text field it reaches shows whole with its
// title. Page Up and Page Down scroll the form by a viewport. Keys are left alone while a
// popup is shown: they answer the popup, not the form under it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class ScrollRect;
}  // namespace Engine

namespace VyrUI::UIElements {

class VyrFormKeyboardNavigation : public Engine::Component, public Engine::IShowFocusedHandler {
public:
    // Editor fields.
    Engine::Handle<Engine::ScrollRect> _scrollRect;  // the form is its content
    float _margin = 12.f;                            // kept clear around a field scrolled into view

    // Scrolls the focused part of the form into view, a text field with its title.
    void ShowFocused(Engine::Element& focused) override;

protected:
    void Update() override;
};

}  // namespace VyrUI::UIElements
