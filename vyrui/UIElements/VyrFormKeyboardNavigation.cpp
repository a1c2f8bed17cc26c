#include "vyrui/UIElements/VyrFormKeyboardNavigation.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Element.h"
#include "engine/core/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "vyrui/Popup/VyrPopupManager.h"

namespace VyrUI::UIElements {

void VyrFormKeyboardNavigation::Update() {
    Engine::ScrollRect* scroll = _scrollRect.get();
    if (!scroll || Popup::VyrPopupManager::currentlyShownPopup()) return;
    for (const Engine::InputEvent& event : Engine::Input::events()) {
        if (event.type != Engine::InputEventType::KeyDown) continue;
        switch (event.key) {
            case Engine::KeyCode::Tab: MoveFocus((event.modifiers & Engine::MODIFIER_SHIFT) ? -1 : 1); break;
            case Engine::KeyCode::PageUp: scroll->ScrollByPages(-1.f); break;
            case Engine::KeyCode::PageDown: scroll->ScrollByPages(1.f); break;
            default: break;
        }
    }
}

Engine::InputField* VyrFormKeyboardNavigation::MoveFocus(int step) {
    Engine::ScrollRect* scroll = _scrollRect.get();
    Engine::Element* content = scroll ? scroll->content() : nullptr;
    if (!content || step == 0) return nullptr;
    std::vector<Engine::InputField*> fields;
    for (Engine::InputField* field : content->GetComponentsInChildren<Engine::InputField>())
        if (field->IsInteractable() && !field->readOnly()) fields.push_back(field);
    if (fields.empty()) return nullptr;

    const int count = static_cast<int>(fields.size());
    const auto focused = std::find_if(fields.begin(), fields.end(), [](auto* f) { return f->isFocused(); });
    int index = step > 0 ? step - 1 : count + step;
    if (focused != fields.end()) index = static_cast<int>(focused - fields.begin()) + step;
    index = ((index % count) + count) % count;
    Engine::InputField& next = *fields[static_cast<size_t>(index)];
    next.ActivateInputField();
    // As in any form: what the field holds is selected, so typing replaces it.
    next.SetSelection(0, std::numeric_limits<int>::max());
    // The whole field with its title when the text box sits in a field of the form.
    Engine::Element* shown = &next.element();
    if (Engine::Element* field = shown->parent(); field && field != content && field->IsChildOf(*content))
        shown = field;
    scroll->ScrollToShow(*shown, _margin);
    return &next;
}

}  // namespace VyrUI::UIElements
