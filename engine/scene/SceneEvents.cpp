/*
 * Compares this frame's overlaps and pointer target with those of the pass before and sends the
 * differences to handler components. Contacts lists the overlapping pairs, sends enter or stay for
 * them and exit for those that are gone, then keeps the new list. PointerOverColliders remembers
 * the hovered and the pressed element in the same way. This memory is one static State for the
 * whole process, held through handles because colliders and elements can be destroyed between
 * passes.
 */
#include "engine/scene/SceneEvents.h"

#include <algorithm>
#include <vector>

#include "engine/core/Element.h"
#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/Physics.h"
#include "engine/scene/SceneEventHandlers.h"

namespace Engine {

namespace {

// Calls `call` on every enabled component of the element that implements Handler.
template <class Handler, class Call>
void Send(Element* element, Call&& call) {
    if (!element || !element->alive()) return;
    for (Handler* handler : element->GetComponents<Handler>()) {
        // The handler interfaces carry no enabled state, so the cast reaches the component behind
        // one. The test comes just before each call, so a component disabled by an earlier handler
        // is skipped.
        auto* component = dynamic_cast<Component*>(handler);
        if (component && component->alive() && component->enabled()) call(*handler);
    }
}

// The overlaps of one kind of collider from one pass to the next.
template <class C>
class Contacts {
public:
    void Step(const std::vector<C*>& all) {
        // The pairs are complete before the first message goes out, so handlers that enable or
        // disable colliders don't disturb the walk over the registry.
        std::vector<Pair> now = Overlapping(all);
        for (const Pair& pair : now) {
            const bool known = std::any_of(_pairs.begin(), _pairs.end(), [&](const Pair& p) { return p.Same(pair); });
            if (known)
                Tell<ITriggerStayHandlerOf<C>>(pair, [](auto& h, C& other) { h.OnTriggerStay(other); });
            else
                Tell<ITriggerEnterHandlerOf<C>>(pair, [](auto& h, C& other) { h.OnTriggerEnter(other); });
        }
        for (const Pair& pair : _pairs)
            if (std::none_of(now.begin(), now.end(), [&](const Pair& p) { return p.Same(pair); }))
                Tell<ITriggerExitHandlerOf<C>>(pair, [](auto& h, C& other) { h.OnTriggerExit(other); });
        _pairs = std::move(now);
    }

private:
    struct Pair {
        Handle<C> a, b;
        // Either order is the same overlap: two triggers found as (A, B) turn up as (B, A) once A
        // has been disabled and enabled again between passes.
        bool Same(const Pair& o) const { return (a == o.a && b == o.b) || (a == o.b && b == o.a); }
    };

    // A trigger against every other collider; two triggers are paired once.
    static std::vector<Pair> Overlapping(const std::vector<C*>& all) {
        std::vector<Pair> found;
        for (size_t i = 0; i < all.size(); ++i) {
            C* trigger = all[i];
            if (!trigger->alive() || !trigger->isTrigger) continue;
            for (size_t j = 0; j < all.size(); ++j) {
                C* other = all[j];
                // With triggers at 0 and 2 and a plain collider at 1, i = 0 tests 1 and 2, while i
                // = 2 tests only 1.
                if (j == i || !other->alive() || (other->isTrigger && j < i)) continue;
                if (Shapes::Overlap(trigger->shape(), other->shape())) found.push_back({trigger, other});
            }
        }
        return found;
    }

    // Both sides hear of the other, while both exist.
    template <class Handler, class Call>
    static void Tell(const Pair& pair, Call call) {
        if (C* a = pair.a.get(); a && pair.b) Send<Handler>(&a->element(), [&](Handler& h) { call(h, *pair.b); });
        if (C* b = pair.b.get(); b && pair.a) Send<Handler>(&b->element(), [&](Handler& h) { call(h, *pair.a); });
    }

    std::vector<Pair> _pairs;
};

// The element under the pointer, from frame to frame.
class PointerOverColliders {
public:
    void Step() {
        const Vector2 pointer = Input::mousePosition();
        Element* target = Target(pointer);
        const auto say = [](Element* e, void (IMouseHandler::*message)()) {
            Send<IMouseHandler>(e, [&](IMouseHandler& h) { (h.*message)(); });
        };
        if (Input::GetMouseButtonDown(0)) {
            _pressed = target;
            say(target, &IMouseHandler::OnMouseDown);
        }
        if (Input::GetMouseButtonUp(0) && _pressed) {
            Element* pressed = _pressed.get();
            // Cleared before the messages, so the press is over whatever the handlers do.
            _pressed.Reset();
            if (pressed == target) say(pressed, &IMouseHandler::OnMouseUpAsButton);
            say(pressed, &IMouseHandler::OnMouseUp);
        } else if (Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0)) {
            say(_pressed.get(), &IMouseHandler::OnMouseDrag);
        }
        // The old element hears its exit before the new one hears its enter. A press in the frame
        // the pointer arrives has already been told by then.
        if (target != _over.get()) {
            say(_over.get(), &IMouseHandler::OnMouseExit);
            _over = target;
            say(target, &IMouseHandler::OnMouseEnter);
        }
        say(_over.get(), &IMouseHandler::OnMouseOver);
    }

private:
    static Element* Target(Vector2 pointer) {
        if (Collider2D* flat = Physics::OverlapPoint2D(pointer)) return &flat->element();
        Camera* camera = Camera::main();
        if (!camera || !camera->pixelRect().Contains(pointer)) return nullptr;
        // The far distance is measured along the ray from its origin, not as depth.
        auto hit = Physics::Raycast(camera->ScreenPointToRay(pointer), camera->farClipPlane);
        return hit ? hit->element() : nullptr;
    }

    Handle<Element> _over;
    Handle<Element> _pressed;
};

struct State {
    Contacts<Collider> contacts3D;
    Contacts<Collider2D> contacts2D;
    PointerOverColliders pointer;
};
State& Shared() {
    static State state;
    return state;
}

}  // namespace

void SceneEvents::Install(World& world) { world.SetPhysicsPass(&SceneEvents::Step); }

void SceneEvents::Step() {
    State& state = Shared();
    state.contacts3D.Step(Physics::colliders());
    state.contacts2D.Step(Physics::colliders2D());
    state.pointer.Step();
}

}  // namespace Engine
