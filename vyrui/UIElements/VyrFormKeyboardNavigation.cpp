/*
 * Scrolls a form from the keyboard in two ways: Update polls the frame's key events for the page
 * keys, and ShowFocused brings a focused element into view. Both do nothing without a scroll view.
 */
#include "vyrui/UIElements/VyrFormKeyboardNavigation.h"

#include "engine/core/Element.h"
#include "engine/core/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "vyrui/Popup/VyrPopupManager.h"

namespace VyrUI::UIElements {

void VyrFormKeyboardNavigation::Update() {
    Engine::ScrollRect* scroll = _scrollRect.get();
    if (!scroll || Popup::VyrPopupManager::currentlyShownPopup()) return;
    // Goes through each event of the frame, so two Page Down presses in one frame scroll two
    // pages.
    for (const Engine::InputEvent& event : Engine::Input::events()) {
        if (event.type != Engine::InputEventType::KeyDown) continue;
        switch (event.key) {
            case Engine::KeyCode::PageUp: scroll->ScrollByPages(-1.f); break;
            case Engine::KeyCode::PageDown: scroll->ScrollByPages(1.f); break;
            default: break;
        }
    }
}

void VyrFormKeyboardNavigation::ShowFocused(Engine::Element& focused) {
    Engine::ScrollRect* scroll = _scrollRect.get();
    Engine::Element* content = scroll ? scroll->content() : nullptr;
    if (!content || !focused.IsChildOf(*content)) return;
    // The whole field with its title when the text box sits in a field of the form.
    Engine::Element* shown = &focused;
    // Climbs one level at most. A text box directly under the content is shown by itself, since
    // taking its parent would mean scrolling to the whole form.
    if (Engine::Element* field = shown->parent();
        focused.GetComponent<Engine::InputField>() && field && field != content && field->IsChildOf(*content))
        shown = field;
    scroll->ScrollToShow(*shown, _margin);
}

}  // namespace VyrUI::UIElements
