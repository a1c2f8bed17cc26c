#pragma once
// Queries about the interface around an element.

#include <vector>

#include "engine/core/Element.h"

namespace VyrSpace {

class UtilsUI {
public:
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
