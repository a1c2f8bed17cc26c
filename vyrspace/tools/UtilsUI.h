#pragma once
// Queries about the pointer and the interface around an element.

#include <functional>
#include <vector>

#include "engine/core/Element.h"
#include "engine/core/Rect.h"

namespace Engine {
class Graphic;
}

namespace VyrSpace {

class UtilsUI {
public:
    using HitFilter = std::function<bool(const Engine::Graphic& hit)>;
    using ElementFilter = std::function<bool(const Engine::Element& element)>;

    // Whether a raycast target of the interface lies under the pointer, leaving out the
    // hits for which `shouldIgnore` (optional) is true. False without an event system.
    static bool IsPointerOverUIObject(const HitFilter& shouldIgnore = {});
    // Whether the pointer lies inside the view rectangle (logical units, like the pointer).
    static bool IsPointerOverCamera(const Engine::Rect& cameraRect);
    // Whether an element has the keyboard focus, unless `shouldIgnore` (optional) is true
    // for it. False without an event system.
    static bool HasUIObjectSelected(const ElementFilter& shouldIgnore = {});

    // Walks up from the parent of `me`; at the first ancestor carrying one or more T,
    // calls `action` on each of them in their order on that ancestor, and stops.
    template <class T, class Action>
    static void DoForParents(const Engine::Element& me, Action&& action) {
        for (Engine::Element* ancestor = me.parent(); ancestor; ancestor = ancestor->parent()) {
            std::vector<T*> handlers = ancestor->GetComponents<T>();
            if (handlers.empty()) continue;
            for (T* handler : handlers) action(*handler);
            return;
        }
    }
};

}  // namespace VyrSpace
