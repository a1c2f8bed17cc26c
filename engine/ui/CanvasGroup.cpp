/*
 * Keeps the flags on the group alone; the static queries walk from an element to its root and read
 * them at the moment of asking.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/Element.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.f, 1.f);
    // Compared after clamping, so 1.5 on a group already at 1 asks for no repaint.
    if (alpha == _alpha) return;
    _alpha = alpha;
    world().RequestRepaint();
}

void CanvasGroup::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    // The field is set first, so a selectable that queries AllowsInteraction from this call sees
    // the new value.
    for (Selectable* selectable : element().GetComponentsInChildren<Selectable>(true)) selectable->OnCanvasGroupChanged();
    world().RequestRepaint();
}

void CanvasGroup::SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }

bool CanvasGroup::AllowsInteraction(const Element& element) {
    // One enabled group that refuses is enough; a group further in cannot grant interaction back.
    for (const Element* e = &element; e; e = e->parent())
        for (CanvasGroup* group : e->GetComponents<CanvasGroup>())
            if (group->enabled() && !group->_interactable) return false;
    return true;
}

bool CanvasGroup::AllowsRaycasts(const Element& element) {
    for (const Element* e = &element; e; e = e->parent())
        for (CanvasGroup* group : e->GetComponents<CanvasGroup>())
            if (group->enabled() && !group->_blocksRaycasts) return false;
    return true;
}

void CanvasGroup::OnEnable() { world().RequestRepaint(); }
void CanvasGroup::OnDisable() { world().RequestRepaint(); }

}  // namespace Engine
