/*
 * Runs the pointer's frame: Update refreshes the distance limits, works out the clicks, drops
 * stale memory and then dispatches. Dispatch first sends hover, press and release to every layer
 * set, and only then the left and right clicks. GetHits supplies the sorted hits, OfferHits walks
 * them and Offer walks the listeners for one hit. Hover and click memory lives in each
 * PrioritizedLayer, so a listener taking an event in one set does not keep it from the next set.
 */
#include "vyrspace/tools/Caster/VyrCaster.h"

#include <algorithm>

#include "engine/core/Element.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/Physics.h"
#include "engine/services/Log.h"
#include "vyrspace/tools/Caster/RayCastTools.h"
#include "vyrspace/tools/Caster/RaycastedCollidersContainer.h"
#include "vyrspace/tools/UtilsUI.h"

namespace VyrSpace {

namespace {

using Engine::RaycastHit;
using Engine::Vector2;

RaycastedCollidersContainer* ContainerOf(const RaycastHit& hit) {
    Engine::Element* object = hit.element();
    return object ? object->GetComponentInParent<RaycastedCollidersContainer>() : nullptr;
}

// On the same object, or on objects of the same container.
bool SameTarget(const RaycastHit& a, const RaycastHit& b) {
    if (a.element() == b.element()) return true;
    RaycastedCollidersContainer* container = ContainerOf(a);
    // The null check matters: without it, two unrelated objects outside any container would count
    // as the same target.
    return container && container == ContainerOf(b);
}

// Compares position by position, so the same objects in another order of distance count as a
// different stack.
bool SameTargets(const std::vector<RaycastHit>& a, const std::vector<RaycastHit>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameTarget);
}

float SquaredDistance(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

void VyrCaster::Awake() {
    // The stable sort keeps the editor's order among sets of equal executeOrder.
    std::stable_sort(_layers.begin(), _layers.end(),
                     [](const PrioritizedLayer& a, const PrioritizedLayer& b) { return a.executeOrder < b.executeOrder; });
    _camera = GetComponent<Engine::Camera>();
    if (!_camera) Engine::Log::Error("VyrCaster : no camera on " + element().name + ", nothing is cast");
    RefreshDistances();
}

void VyrCaster::AddListener(IVyrCastListener* listener, int32_t executeOrder) {
    if (!listener) return;
    // A listener may be added more than once; each entry is then offered events separately.
    _listeners.push_back({listener, executeOrder});
    std::stable_sort(_listeners.begin(), _listeners.end(),
                     [](const Listener& a, const Listener& b) { return a.executeOrder < b.executeOrder; });
}

void VyrCaster::RemoveListener(IVyrCastListener* listener) {
    std::erase_if(_listeners, [&](const Listener& entry) { return entry.listener == listener; });
}

bool VyrCaster::IsListening(const Listener& entry) const {
    // An entry matches on both listener and order, so one removed and added again with another
    // order no longer counts as the old entry.
    return std::find(_listeners.begin(), _listeners.end(), entry) != _listeners.end();
}

bool VyrCaster::MouseInRange(Vector2 a, Vector2 b, ScreenDistanceType screenDistance) const {
    float limit = 0.f;
    switch (screenDistance) {
        case ScreenDistanceType::click: limit = _squaredMaxMouseDistanceForClick; break;
        case ScreenDistanceType::doubleClickDistance: limit = _squaredMaxMouseDistanceForDoubleClick; break;
        case ScreenDistanceType::nextClickDistance: limit = _squaredMaxMouseDistanceBeforeReset; break;
        // The limit stays 0 here, so only identical positions are in range.
        default: Engine::Log::Warning("Not implement case !");
    }
    return MouseInRange(a, b, limit);
}

bool VyrCaster::MouseInRange(Vector2 a, Vector2 b, float maxSquaredScreenDistance) {
    return SquaredDistance(a, b) <= maxSquaredScreenDistance;
}

std::string VyrCaster::PrintLayers(const std::vector<int32_t>& layer) {
    std::string text = "[";
    for (size_t k = 0; k < layer.size(); ++k) text += (k ? ", " : "") + std::to_string(layer[k]);
    return text + "]";
}

void VyrCaster::RefreshDistances() {
    if (!_camera) return;
    const int32_t w = _camera->pixelWidth(), h = _camera->pixelHeight();
    // The limits depend only on the view size; the initial -1 values make the first call compute
    // them.
    if (w == _lastCameraPixelWidth && h == _lastCameraPixelHeight) return;
    // Scaling both sides gives the square of that share of the diagonal. For 1920 x 1080, 0.02
    // gives 38.4 and 21.6, so 1941.12, or about 44 pixels; 0.05 gives about 110 pixels.
    const auto squared = [&](float share) {
        const float x = share * static_cast<float>(w), y = share * static_cast<float>(h);
        return x * x + y * y;
    };
    _squaredMaxMouseDistanceBeforeReset = squared(0.05f);
    _squaredMaxMouseDistanceForClick = _squaredMaxMouseDistanceForDoubleClick = squared(0.02f);
    _lastCameraPixelWidth = w;
    _lastCameraPixelHeight = h;
}

void VyrCaster::Update() {
    if (!_camera) return;
    RefreshDistances();
    const bool overUI = UtilsUI::IsPointerOverUIObject();
    const auto [left, right] = GetClickState(overUI);
    const Vector2 pointer = Engine::Input::mousePosition();
    // This runs before the interface check, so a click cycle also ends when the pointer travels
    // far enough over the interface.
    for (PrioritizedLayer& layer : _layers) ForgetWhatIsGone(layer, pointer);
    if (overUI) return;
    Dispatch(left, right, Engine::Input::GetMouseButtonDown(0), Engine::Input::GetMouseButtonUp(0), pointer);
}

std::optional<ClickData> VyrCaster::DetectClick(int button, Press& press) const {
    if (Engine::Input::GetMouseButtonDown(button)) {
        press = {Engine::Input::mousePosition(), static_cast<float>(Engine::Time::time())};
        return std::nullopt;
    }
    if (!Engine::Input::GetMouseButtonUp(button) || !press.position) return std::nullopt;
    std::optional<ClickData> click;
    const float held = static_cast<float>(Engine::Time::time()) - press.time;
    // The click carries the position and time of the press: pressed at 5.00 and released at 5.15,
    // it is stamped 5.00.
    if (held <= MAX_CLICK_DURATION && MouseInRange(*press.position, Engine::Input::mousePosition(), ScreenDistanceType::click))
        click.emplace(false, *press.position, press.time);
    // Cleared even when the release came too late or too far away, so that this press cannot serve
    // a later release.
    press = {};
    return click;
}

void VyrCaster::BufferClick(const ClickData& click) {
    // The gap is measured from press to press. With a window of 0.3, clicks at 1.0 and 1.25 pair,
    // provided they are also close enough on screen.
    const bool pairs = _doubleClickTime > 0.f && _lastSingleClick &&
                       click.clickTime - _lastSingleClick->clickTime <= _doubleClickTime &&
                       MouseInRange(_lastSingleClick->position, click.position, ScreenDistanceType::doubleClickDistance);
    if (pairs) {
        // The first click was already queued as an ordinary click, so the double click follows it
        // rather than replacing it. It must be built before the reset below, as it reads
        // _lastSingleClick.
        _bufferedClick.emplace_back(&*_lastSingleClick, &click);
        _lastSingleClick.reset();  // a third click starts a new pair
    } else {
        _bufferedClick.push_back(click);
        _lastSingleClick = click;
    }
}

std::pair<std::optional<ClickData>, std::optional<ClickData>> VyrCaster::GetClickState(bool overUI) {
    std::optional<ClickData> right;
    if (!overUI) {
        if (auto click = DetectClick(0, _leftPress)) BufferClick(*click);
        right = DetectClick(1, _rightPress);
    }
    std::optional<ClickData> left;
    // At most one click enters per call and one leaves, so a click goes out in the frame of its
    // release.
    if (!_bufferedClick.empty()) {
        left = _bufferedClick.front();
        _bufferedClick.erase(_bufferedClick.begin());
    }
    return {left, right};
}

void VyrCaster::ForgetWhatIsGone(PrioritizedLayer& layer, Vector2 pointer) const {
    const auto gone = [](const RaycastHit& hit) { return hit.element() == nullptr; };
    if (layer._lastSortedHits && std::any_of(layer._lastSortedHits->begin(), layer._lastSortedHits->end(), gone))
        layer.ForgetClicks();
    if (std::any_of(layer._lastHovered.begin(), layer._lastHovered.end(),
                    [&](const ListenerHitPair& pair) { return !IsListening(pair.listener) || gone(pair.hit); }))
        layer._lastHovered.clear();
    // The distance counts from the click that began the cycle, not from the latest one, so small
    // moves between clicks add up.
    if (layer._lastSortedHits && !MouseInRange(pointer, layer.lastClickPosition, ScreenDistanceType::nextClickDistance))
        layer.ForgetClicks();
}

VyrCaster::Hits VyrCaster::GetHits(const PrioritizedLayer& layer, const Engine::Ray& ray, float farDistance) {
    Hits hits = Engine::Physics::RaycastAll(ray, farDistance, PrioritizedLayer::GetLayerMask(layer.layers));
    // Sorting must come first: the filter below keeps the first hit it meets of each container.
    // Hits at 3 and 5 in one container and at 7 outside any leave those at 3 and 7.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return RayCastTools::SortRaycastHit(a, b) < 0; });
    // A container's objects count as one: its nearest hit stands for all.
    std::vector<RaycastedCollidersContainer*> seen;
    std::erase_if(hits, [&](const RaycastHit& hit) {
        RaycastedCollidersContainer* container = ContainerOf(hit);
        if (!container) return false;
        if (std::find(seen.begin(), seen.end(), container) != seen.end()) return true;
        seen.push_back(container);
        return false;
    });
    return hits;
}

bool VyrCaster::Offer(const PrioritizedLayer& layer, const Engine::Ray& ray, const RaycastHit* hit,
                      VyrCasterEventType type, const Hits& hits, const Offered& offered) {
    bool taken = false;
    int32_t takenOrder = 0;
    for (const Listener& entry : _dispatching) {
        // With orders 0, 0 and 1, when the first listener takes the event the second still hears
        // it and the third does not.
        if (taken && entry.executeOrder != takenOrder) break;
        if (!IsListening(entry)) continue;  // removed during this frame's dispatch
        // Recorded before the call, so a listener that declines the hit still counts as having
        // been offered it.
        if (offered && hit) offered(entry, *hit);
        // The call stands before the taken test, so listeners of the same order are called even
        // after one has taken the event.
        if (entry.listener->OnVyrCast(layer.layers, ray, hit, type, hits) && !taken) {
            taken = true;
            takenOrder = entry.executeOrder;
        }
    }
    return taken;
}

void VyrCaster::OfferHits(const PrioritizedLayer& layer, const Engine::Ray& ray, VyrCasterEventType type,
                          const Hits& hits, const Offered& offered) {
    // An empty pass is still announced once, with a null hit, so listeners can react to pointing
    // at nothing.
    if (hits.empty()) {
        Offer(layer, ray, nullptr, type, hits, offered);
        return;
    }
    for (const RaycastHit& hit : hits)
        if (Offer(layer, ray, &hit, type, hits, offered)) return;
}

void VyrCaster::HoverPass(PrioritizedLayer& layer, const Engine::Ray& ray, const Hits& hits) {
    std::vector<ListenerHitPair> hovered;
    OfferHits(layer, ray, VyrCasterEventType::mouseHover, hits, [&](const Listener& entry, const RaycastHit& hit) {
        hovered.push_back({layer.layers, entry, hit});
    });
    for (const ListenerHitPair& before : layer._lastHovered) {
        // The offers above may have destroyed the object or removed the listener, so both are
        // checked again.
        if (!before.hit.element() || !IsListening(before.listener)) continue;
        if (std::find(hovered.begin(), hovered.end(), before) != hovered.end()) continue;
        // The ending event carries a default ray and a list holding just the hit that was left.
        before.listener.listener->OnVyrCast(layer.layers, Engine::Ray{}, &before.hit, VyrCasterEventType::mouseHoverEnded,
                                            {before.hit});
    }
    // Replaced only now, because the loop above still reads the previous pairs.
    layer._lastHovered = std::move(hovered);
}

void VyrCaster::UpdateClickMemory(PrioritizedLayer& layer, const Hits& hits, Vector2 pointer) const {
    if (layer._lastSortedHits && SameTargets(hits, *layer._lastSortedHits)) {
        auto& order = layer._hitsClickOrder;
        // For a stack A, B, C the first click offers A, B, C, the second B, C, A and the third C,
        // A, B. _lastSortedHits stays in order of distance, so the next comparison still works. An
        // empty stack has nothing to rotate, and begin() + 1 would be invalid.
        if (!order.empty()) std::rotate(order.begin(), order.begin() + 1, order.end());
        return;
    }
    layer._lastSortedHits = hits;
    layer._hitsClickOrder = hits;
    layer.lastClickPosition = pointer;
}

void VyrCaster::Dispatch(const std::optional<ClickData>& left, const std::optional<ClickData>& right, bool mouseDown,
                         bool mouseUp, Vector2 pointer) {
    IDOnBeginRaycast.Invoke([&](IBeginRaycastListener& listener) {
        listener.OnBeginRaycast(left ? &*left : nullptr, right ? &*right : nullptr, mouseDown, mouseUp, pointer);
    });
    Engine::Camera* camera = _camera.get();
    if (!camera) return;  // a begin listener may have destroyed it
    // Copied after the begin listeners ran, so listeners they added take part in this frame. Later
    // additions wait for the next one, and changes to _listeners cannot disturb the loop in Offer.
    _dispatching = _listeners;
    const Engine::Ray ray = camera->ScreenPointToRay(pointer);
    const float far = camera->farClipPlane;
    for (PrioritizedLayer& layer : _layers) {
        const Hits hits = GetHits(layer, ray, far);
        HoverPass(layer, ray, hits);
        const RaycastHit* nearest = hits.empty() ? nullptr : &hits.front();
        // A press or release concerns only the nearest hit; unlike a click, it does not pass to
        // farther ones when declined.
        if (mouseDown) Offer(layer, ray, nearest, VyrCasterEventType::clickDown, hits);
        if (mouseUp) Offer(layer, ray, nearest, VyrCasterEventType::clickUp, hits);
    }
    if (left) {
        for (PrioritizedLayer& layer : _layers) {
            // Cast again, since listeners in the first pass may have changed the scene. The ray
            // goes through the current pointer, not through the click's stored position.
            const Hits hits = GetHits(layer, ray, far);
            if (left->isDoubleClick) {
                // A double click goes nearest first and leaves the click cycle as it was.
                OfferHits(layer, ray, VyrCasterEventType::doubleClick, hits);
                continue;
            }
            UpdateClickMemory(layer, hits, pointer);
            // Listeners receive the list in cycle order here, so its first entry need not be the
            // nearest.
            OfferHits(layer, ray, VyrCasterEventType::click, Hits(layer._hitsClickOrder));
        }
    }
    // Right clicks have no cycle: each starts again from the nearest hit.
    if (right)
        for (PrioritizedLayer& layer : _layers) OfferHits(layer, ray, VyrCasterEventType::rightClick, GetHits(layer, ray, far));
}

}  // namespace VyrSpace
