/*
 * Keeps one shared stack of handles to the scopes holding the focus, with the newest at the back.
 * Enabling pushes a scope and clears a focus lying outside it, remembering that element. Disabling
 * and destroying both run Release, which removes the scope and may restore the focus.
 */
#include "engine/ui/FocusScope.h"

#include <algorithm>

#include "engine/core/Element.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

std::vector<Handle<FocusScope>>& FocusScope::Stack() {
    static std::vector<Handle<FocusScope>> stack;
    return stack;
}

FocusScope* FocusScope::Top() {
    auto& stack = Stack();
    std::erase_if(stack, [](const Handle<FocusScope>& scope) { return !scope; });
    // Searched from the back, so a scope that is not active is passed over for the next older one.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (FocusScope* scope = it->get(); scope && scope->isActiveAndEnabled()) return scope;
    return nullptr;
}

void FocusScope::OnEnable() {
    // The flag pairs each push with one release: a destroy after a disable finds it cleared and
    // does nothing.
    if (_holding) return;
    _holding = true;
    Stack().emplace_back(this);
    EventSystem* events = EventSystem::current();
    if (!events) return;
    Element* selected = events->currentSelected();
    if (!selected || selected->IsChildOf(element())) return;
    _returnTo = selected;
    _returnShown = events->focusVisible();
    events->SetSelected(nullptr);
}

void FocusScope::OnDisable() { Release(); }

void FocusScope::OnDestroy() { Release(); }

void FocusScope::Release() {
    if (!_holding) return;
    _holding = false;
    std::erase_if(Stack(), [this](const Handle<FocusScope>& scope) { return !scope || scope.get() == this; });
    Element* back = _returnTo.get();
    _returnTo.Reset();
    EventSystem* events = EventSystem::current();
    if (!events || !back || !back->activeInHierarchy()) return;
    // Only a focus still inside the scope (or gone with it) goes back.
    Element* selected = events->currentSelected();
    if (selected && selected->activeInHierarchy() && !selected->IsChildOf(element())) return;
    if (_returnShown) events->SelectByKeyboard(back);
    else events->SetSelected(back);
}

}  // namespace Engine
