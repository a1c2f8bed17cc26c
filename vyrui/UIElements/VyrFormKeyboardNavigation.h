#pragma once
// The keyboard of a form in a scroll view: Tab moves the focus to the next text field of
// the form (Shift+Tab to the previous one, both wrapping round), selects what it holds so
// typing replaces it, and scrolls it into view;
// Page Up and Page Down scroll the form by a viewport. Keys are left alone while a popup
// is shown: they answer the popup, not the form under it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class InputField;
class ScrollRect;
}  // namespace Engine

namespace VyrUI::UIElements {

class VyrFormKeyboardNavigation : public Engine::Component {
public:
    // Editor fields.
    Engine::Handle<Engine::ScrollRect> _scrollRect;  // the form is its content
    float _margin = 12.f;                            // kept clear around a field scrolled into view

    // Focuses the text field `step` places after the focused one (before it when negative);
    // with none focused, the first one (the last one going back). Returns it, or nullptr.
    Engine::InputField* MoveFocus(int step);

protected:
    void Update() override;
};

}  // namespace VyrUI::UIElements
