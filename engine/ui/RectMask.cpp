/*
 * Tests a screen point against the enabled masks from an element up to its root, where one miss is
 * enough to hide it, and asks for a repaint when a mask is switched.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/Element.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"

namespace Engine {

bool RectMask::IsVisibleThrough(const Element& element, Vector2 screenPoint) {
    for (const Element* e = &element; e; e = e->parent())
        for (RectMask* mask : e->GetComponents<RectMask>())
            if (mask->enabled() && !e->screenRect().Contains(screenPoint)) return false;
    return true;
}

void RectMask::OnEnable() { world().RequestRepaint(); }
void RectMask::OnDisable() { world().RequestRepaint(); }

}  // namespace Engine
