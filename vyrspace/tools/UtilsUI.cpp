/*
 * Answers yes-or-no questions about the pointer and the selected element, reading the input and
 * the current event system afresh at each call and keeping no state.
 */
#include "vyrspace/tools/UtilsUI.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace VyrSpace {

bool UtilsUI::IsPointerOverUIObject(const HitFilter& shouldIgnore) {
    const Engine::EventSystem* events = Engine::EventSystem::current();
    if (!events) return false;
    const std::vector<Engine::Graphic*> hits = events->RaycastAll(Engine::Input::mousePosition());
    // Calling an empty std::function throws, so without a filter any hit counts.
    if (!shouldIgnore) return !hits.empty();
    // One hit that is not ignored is enough; no hits, or only ignored ones, give false.
    return std::any_of(hits.begin(), hits.end(), [&](const Engine::Graphic* hit) { return !shouldIgnore(*hit); });
}

bool UtilsUI::IsPointerOverCamera(const Engine::Rect& cameraRect) {
    return cameraRect.Contains(Engine::Input::mousePosition());
}

bool UtilsUI::HasUIObjectSelected(const ElementFilter& shouldIgnore) {
    const Engine::EventSystem* events = Engine::EventSystem::current();
    if (!events) return false;
    const Engine::Element* selected = events->currentSelected();
    if (!selected) return false;
    return !shouldIgnore || !shouldIgnore(*selected);
}

}  // namespace VyrSpace
