/*
 * Funnels left clicks and keyboard submits into Press, which checks the button's state before
 * running the onClick listeners.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != 0) return;
    Press();
}

void Button::OnDestroy() { onClick.RemoveAllListeners(); }

}  // namespace Engine
