/*
 * Turns a frame's input events into handler calls on elements. Process passes the events in order
 * to the pointer, wheel and key paths. The pointer paths raycast for the topmost graphic, update
 * the hover chain and run press, drag and click from the state that _pointer keeps between events.
 * Handlers are looked up from the hit element towards the root; as a handler may destroy elements,
 * targets are held in handles and read again after calls. Keys go to the selected element, while
 * Tab moves the focus along an order computed afresh from the tree.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace Engine {

namespace {

EventSystem* g_current = nullptr;
constexpr double DOUBLE_CLICK_SECONDS = 0.3;
constexpr float FOCUS_MARGIN = 8.f;  // kept clear around what Tab scrolls into view

// The live, enabled components of the element that implement I.
template <class I>
std::vector<Handle<Component>> HandlersOn(const Element& element) {
    // Handles, not pointers, so that Execute can tell when an earlier handler destroyed a later
    // one. An inactive element yields none, which makes FindHandler pass on to its parent.
    std::vector<Handle<Component>> found;
    if (!element.activeInHierarchy()) return found;
    for (int i = 0; i < element.componentCount(); ++i) {
        Component* c = element.GetComponentAt(i);
        if (c && c->alive() && c->enabled() && ComponentCast<I>(c)) found.emplace_back(c);
    }
    return found;
}

template <class I>
Element* FindHandler(Element* start) {
    for (Element* e = start; e; e = e->parent())
        if (!HandlersOn<I>(*e).empty()) return e;
    return nullptr;
}

// Calls every handler of the element; a handler may destroy the others.
template <class I, class F>
void Execute(Element* element, F&& call) {
    if (!element) return;
    // The list is complete before the first call, so the element is not touched again even if a
    // handler destroys it. Each component is checked once more, since an earlier call may have
    // disabled it.
    for (const auto& handle : HandlersOn<I>(*element))
        if (Component* c = handle.get(); c && c->isActiveAndEnabled()) call(*ComponentCast<I>(c));
}

template <class I, class F>
Element* ExecuteHierarchy(Element* start, F&& call) {
    Element* target = FindHandler<I>(start);
    Execute<I>(target, call);
    return target;
}

// Visits an element before its children and siblings in order, so hits run from back to front;
// RaycastAll turns them round.
void CollectHits(Element& element, Vector2 point, bool raycastsAllowed, std::vector<Graphic*>& hits) {
    if (!element.activeSelf() || !element.alive()) return;
    for (int i = 0; i < element.componentCount(); ++i) {
        Component* c = element.GetComponentAt(i);
        if (!c || !c->alive() || !c->enabled()) continue;
        // A point outside a mask rules out the whole subtree, the masked element's own graphics
        // included, which is why this loop runs before any graphic is gathered.
        if (ComponentCast<RectMask>(c) && !element.screenRect().Contains(point)) return;
        // Passed down by value: it can only turn false on the way down, and siblings keep their
        // own.
        if (auto* group = ComponentCast<CanvasGroup>(c); group && !group->blocksRaycasts()) raycastsAllowed = false;
    }
    if (raycastsAllowed) {
        for (int i = 0; i < element.componentCount(); ++i) {
            auto* graphic = ComponentCast<Graphic>(element.GetComponentAt(i));
            if (graphic && graphic->alive() && graphic->enabled() && graphic->raycastTarget() &&
                element.ContainsScreenPoint(point) && graphic->IsRaycastLocationValid(point))
                hits.push_back(graphic);
        }
    }
    for (int i = 0; i < element.childCount(); ++i)
        if (Element* child = element.GetChild(i)) CollectHits(*child, point, raycastsAllowed, hits);
}

bool Overlaps(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rects that merely touch, one ending at x = 100 and the other
    // starting there, do not overlap.
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// The selectable Tab can stop on, on this element.
Selectable* NavigableOn(const Element& element) {
    for (int i = 0; i < element.componentCount(); ++i) {
        auto* selectable = ComponentCast<Selectable>(element.GetComponentAt(i));
        if (selectable && selectable->alive() && selectable->isActiveAndEnabled() && selectable->navigable() &&
            selectable->IsInteractable())
            return selectable;
    }
    return nullptr;
}

// Whether the element shows on screen, or would once the scroll views it is in are scrolled.
bool Reachable(const Element& element) {
    Rect shown = element.screenRect();
    for (const Element* e = element.parent(); e; e = e->parent()) {
        // Scrolling can bring the element anywhere within the view, so from here up the view's
        // rect stands for it. The scroll view is tested before the mask because one element may
        // carry both, as the panel of a dropdown does; its mask must not hide items that are only
        // scrolled away.
        if (e->GetComponent<ScrollRect>()) shown = e->screenRect();
        else if (e->GetComponent<RectMask>() && !Overlaps(shown, e->screenRect())) return false;
    }
    const Rect screen{0.f, 0.f, Screen::width(), Screen::height()};
    return shown.width > 0.f && shown.height > 0.f && Overlaps(shown, screen);
}

// A stop of the reading order: a lone selectable, or a scroll view with the ones it holds.
struct FocusUnit {
    // Places the whole unit in a row, so the contents of a scroll view stay together and do not
    // mix with what stands beside it.
    Rect rect;
    std::vector<Element*> elements;
};

// Both collectors drop the whole subtree when this fails; that loses nothing, since a group that
// refuses here refuses for the descendants too.
bool Usable(const Element& element) {
    return element.activeSelf() && element.alive() && CanvasGroup::AllowsInteraction(element);
}

// The selectables under the element that Tab can reach, in tree order.
void CollectInOrder(Element& element, std::vector<Element*>& found) {
    if (!Usable(element)) return;
    if (NavigableOn(element) && Reachable(element)) found.push_back(&element);
    for (int i = 0; i < element.childCount(); ++i)
        if (Element* child = element.GetChild(i)) CollectInOrder(*child, found);
}

void CollectUnits(Element& element, std::vector<FocusUnit>& units) {
    if (!Usable(element)) return;
    // The contents keep their tree order, whatever their positions, and the walk does not go on
    // below. A scroll view with nothing to stop on makes no unit.
    if (element.GetComponent<ScrollRect>()) {
        FocusUnit unit{element.screenRect(), {}};
        CollectInOrder(element, unit.elements);
        if (!unit.elements.empty()) units.push_back(std::move(unit));
        return;
    }
    if (NavigableOn(element) && Reachable(element)) units.push_back({element.screenRect(), {&element}});
    for (int i = 0; i < element.childCount(); ++i)
        if (Element* child = element.GetChild(i)) CollectUnits(*child, units);
}

// Rows from the top: a row is led by the highest unit left and takes every unit whose
// middle lies within the leader's height; a row reads left to right.
std::vector<Element*> ReadingOrder(std::vector<FocusUnit> units) {
    // Sorted by top edge, so the first unit not yet placed is the highest one left and leads the
    // next row.
    std::stable_sort(units.begin(), units.end(), [](const FocusUnit& a, const FocusUnit& b) {
        return a.rect.y < b.rect.y || (a.rect.y == b.rect.y && a.rect.x < b.rect.x);
    });
    std::vector<bool> placed(units.size(), false);
    std::vector<Element*> order;
    for (size_t lead = 0; lead < units.size(); ++lead) {
        if (placed[lead]) continue;
        const Rect& leader = units[lead].rect;
        std::vector<size_t> row;
        for (size_t i = lead; i < units.size(); ++i) {
            const float middle = units[i].rect.y + units[i].rect.height / 2.f;
            // With a leader from y 0 to 40, a unit with its middle at 20 joins the row and one
            // with its middle at 50 waits for a later row. The leader is taken without the test,
            // which it would fail if its height were 0.
            if (!placed[i] && (i == lead || (middle >= leader.y && middle < leader.yMax()))) row.push_back(i);
        }
        std::stable_sort(row.begin(), row.end(), [&units](size_t a, size_t b) { return units[a].rect.x < units[b].rect.x; });
        for (size_t i : row) {
            placed[i] = true;
            order.insert(order.end(), units[i].elements.begin(), units[i].elements.end());
        }
    }
    return order;
}

}  // namespace

// Systems nest: the newest is current, and its destructor brings back the one it found. They
// should therefore end in the reverse order of their construction.
EventSystem::EventSystem() : _previous(g_current) { g_current = this; }

EventSystem::~EventSystem() {
    if (g_current == this) g_current = _previous;
}

EventSystem* EventSystem::current() { return g_current; }

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<Graphic*> hits;
    World* world = World::Current();
    if (!world) return hits;
    for (int i = 0; i < world->rootCount(); ++i)
        if (Element* root = world->GetRoot(i); root && root->activeInHierarchy())
            CollectHits(*root, screenPoint, true, hits);
    // Now the topmost graphic comes first, which is the one Raycast takes.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* EventSystem::Raycast(Vector2 screenPoint) const {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

void EventSystem::SetSelected(Element* element) {
    Element* old = _selected.get();
    if (old == element) return;
    // Stored before any handler runs, so OnDeselect already sees the new selection.
    _selected = element;
    if (World* world = World::Current(); world && _focusVisible) world->RequestRepaint();
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // OnDeselect may have selected something else or destroyed the element; the check keeps
    // OnSelect from going to an element that is no longer selected.
    if (_selected.get() == element) Execute<ISelectHandler>(element, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::SelectByKeyboard(Element* element) {
    SetSelected(element);
    // The focus is shown and scrolled to only if the selection held through the handlers; null
    // just clears it.
    if (!element || _selected.get() != element) return;
    SetFocusVisible(true);
    ShowFocused(*element);
}

// An element hidden while selected keeps the selection but shows no focus until it is active
// again.
bool EventSystem::focusVisible() const {
    const Element* selected = _selected.get();
    return _focusVisible && selected && selected->activeInHierarchy();
}

void EventSystem::SetFocusVisible(bool visible) {
    if (_focusVisible == visible) return;
    _focusVisible = visible;
    if (World* world = World::Current()) world->RequestRepaint();
}

std::vector<Element*> EventSystem::FocusOrder() const {
    std::vector<FocusUnit> units;
    // While a scope is present, the order comes from its subtree alone and the rest of the world
    // is left out.
    if (FocusScope* scope = FocusScope::Top()) {
        CollectUnits(scope->element(), units);
    } else if (World* world = World::Current()) {
        for (int i = 0; i < world->rootCount(); ++i)
            if (Element* root = world->GetRoot(i); root && root->activeInHierarchy()) CollectUnits(*root, units);
    }
    return ReadingOrder(std::move(units));
}

Element* EventSystem::MoveFocus(int step) {
    const std::vector<Element*> order = FocusOrder();
    if (order.empty() || step == 0) return nullptr;
    const int count = static_cast<int>(order.size());
    // Used when the selected element is not in the order: step 1 starts at the first entry, step
    // -1 at the last.
    int index = step > 0 ? step - 1 : count + step;
    if (auto at = std::find(order.begin(), order.end(), _selected.get()); at != order.end())
        index = static_cast<int>(at - order.begin()) + step;
    // The remainder keeps the sign of a negative index, hence the added count. Of five entries, -1
    // becomes 4 and 5 becomes 0.
    index = ((index % count) + count) % count;
    Element* next = order[static_cast<size_t>(index)];
    // Focusing runs handlers that may destroy the element, so null is returned then and not a dead
    // pointer.
    Handle<Element> reached(next);
    SelectByKeyboard(next);
    if (Element* focused = reached.get(); focused && _selected.get() == focused)
        if (Selectable* selectable = NavigableOn(*focused)) selectable->OnNavigatedTo();
    return reached.get();
}

void EventSystem::ShowFocused(Element& element) {
    if (Element* shower = FindHandler<IShowFocusedHandler>(&element)) {
        Execute<IShowFocusedHandler>(shower, [&element](IShowFocusedHandler& h) { h.ShowFocused(element); });
        return;
    }
    // The innermost scroll view first: an outer one then brings that part into its view.
    for (Element* e = element.parent(); e; e = e->parent())
        if (auto* scroll = e->GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled())
            scroll->ScrollToShow(element, FOCUS_MARGIN);
}

bool EventSystem::KeyTakenByFocus(KeyCode key) const {
    return std::find(_keysTaken.begin(), _keysTaken.end(), key) != _keysTaken.end();
}

bool EventSystem::KeyDownForScreen(KeyCode key) {
    if (!Input::GetKeyDown(key)) return false;
    const EventSystem* events = current();
    return !events || !events->KeyTakenByFocus(key);
}

// Drops the state silently: no exit, release, end of drag or deselect handler is called.
void EventSystem::Reset() {
    _pointer = {};
    _pointerDown = false;
    _selected.Reset();
    _hovered.clear();
    _focusVisible = false;
    _keysTaken.clear();
}

void EventSystem::Process(const std::vector<InputEvent>& events) {
    // Holds the keys used during this call until the next one, so KeyDownForScreen gives the right
    // answer for a frame only after its events have been processed.
    _keysTaken.clear();
    for (const InputEvent& event : events) {
        switch (event.type) {
            case InputEventType::PointerDown:
                // Only button 0 presses and releases; the others count as plain moves, so they
                // neither click nor drag.
                if (event.button == 0) OnPointerDown(event);
                else OnPointerMove(event);
                break;
            case InputEventType::PointerUp:
                if (event.button == 0) OnPointerUp(event);
                else OnPointerMove(event);
                break;
            case InputEventType::PointerMove: OnPointerMove(event); break;
            case InputEventType::Wheel: OnWheel(event); break;
            case InputEventType::KeyDown:
            case InputEventType::KeyUp:
            case InputEventType::Text: OnKeyOrText(event); break;
            case InputEventType::FileDrop: break;  // read through Input::droppedFiles
        }
    }
}

// Ancestors shared by the old and new targets get no call. Moving from B to C, both children of A,
// B gets its exit and C its enter, while A hears nothing. Exits run from the innermost element
// outwards, enters from the outermost inwards.
void EventSystem::UpdateHover(Element* target) {
    std::vector<Element*> chain;
    for (Element* e = target; e; e = e->parent()) chain.push_back(e);
    std::vector<Element*> old;
    for (const auto& handle : _hovered)
        if (Element* e = handle.get()) old.push_back(e);
    _pointer.pointerEnter = target;

    for (Element* e : old)
        if (std::find(chain.begin(), chain.end(), e) == chain.end())
            Execute<IPointerExitHandler>(e, [this](IPointerExitHandler& h) { h.OnPointerExit(_pointer); });
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (std::find(old.begin(), old.end(), *it) == old.end())
            Execute<IPointerEnterHandler>(*it, [this](IPointerEnterHandler& h) { h.OnPointerEnter(_pointer); });
    _hovered.assign(chain.begin(), chain.end());
}

void EventSystem::OnPointerDown(const InputEvent& event) {
    if (_pointerDown) OnPointerUp(event);  // a release was lost: finish the old press first
    _pointer.delta = event.position - _pointer.position;
    _pointer.position = event.position;
    _pointer.pressPosition = event.position;
    _pointer.button = event.button;
    _pointer.modifiers = event.modifiers;
    _pointer.eligibleForClick = true;
    _pointer.dragging = false;
    _pointer.useDragThreshold = true;
    _pointer.used = false;
    // A press hides the keyboard focus mark, which also stops Space and Return from submitting
    // until the keyboard selects again.
    SetFocusVisible(false);

    Graphic* hit = Raycast(event.position);
    Element* target = hit ? &hit->element() : nullptr;
    // The hover and selection handlers below may destroy the target, so it is read from this
    // handle again after each step.
    Handle<Element> targetHandle(target);
    UpdateHover(target);
    target = targetHandle.get();
    _pointer.rawPointerPress = target;

    // A press beside the selected element takes its focus away (a selectable pressed selects itself).
    if (FindHandler<ISelectHandler>(target) != _selected.get()) SetSelected(nullptr);
    target = targetHandle.get();

    Element* pressed =
        ExecuteHierarchy<IPointerDownHandler>(target, [this](IPointerDownHandler& h) { h.OnPointerDown(_pointer); });
    // An element that handles clicks but not presses is still remembered, as the release compares
    // against it.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(targetHandle.get());
    double now = Time::realtimeSinceStartup();
    // Measured from the last click to this press. A click at 10.0 s and a press on the same
    // element at 10.2 s count as 2; a press at 10.4 s starts again at 1. This is why the release
    // leaves pointerPress in place.
    if (pressed && pressed == _pointer.pointerPress.get() && now - _pointer.clickTime < DOUBLE_CLICK_SECONDS)
        ++_pointer.clickCount;
    else
        _pointer.clickCount = 1;
    _pointer.pointerPress = pressed;

    _pointer.pointerDrag.Reset();
    // The nearest ancestor with at least one accepting handler gets the drag; one that refuses
    // passes it upwards.
    for (Element* e = targetHandle.get(); e; e = e->parent()) {
        bool accepts = false;
        for (const auto& handle : HandlersOn<IDragHandler>(*e))
            if (auto* h = ComponentCast<IDragHandler>(handle.get()); h && h->AcceptsDrag(_pointer)) accepts = true;
        if (accepts) {
            _pointer.pointerDrag = e;
            break;
        }
    }
    Execute<IInitializePotentialDragHandler>(_pointer.pointerDrag.get(), [this](IInitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(_pointer);
    });
    _pointerDown = true;
}

void EventSystem::OnPointerMove(const InputEvent& event) {
    _pointer.delta = event.position - _pointer.position;
    _pointer.position = event.position;
    _pointer.modifiers = event.modifiers;
    Graphic* hit = Raycast(event.position);
    UpdateHover(hit ? &hit->element() : nullptr);
    if (!_pointerDown) return;

    Element* drag = _pointer.pointerDrag.get();
    if (!drag) return;
    if (!_pointer.dragging) {
        Vector2 moved = _pointer.position - _pointer.pressPosition;
        // Measured from the press point, not from the last event, so slow movement adds up: 3
        // across and 4 down is a distance of 5.
        if (_pointer.useDragThreshold && std::hypot(moved.x, moved.y) < _dragThreshold) return;
        // Asked only once the first move is known and before OnBeginDrag, so a handler that
        // refuses never sees a drag begin.
        HandDragUpIfRefused();
        if (!(drag = _pointer.pointerDrag.get())) return;
        _pointer.dragging = true;
        Execute<IBeginDragHandler>(drag, [this](IBeginDragHandler& h) { h.OnBeginDrag(_pointer); });
        Element* pressed = _pointer.pointerPress.get();
        // When press and drag share an element it stays eligible, so a release over it still
        // clicks after a drag.
        if (pressed != _pointer.pointerDrag.get()) {
            // The drag goes elsewhere (a scroll view): the pressed button lets go and is not clicked.
            Execute<IPointerUpHandler>(pressed, [this](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
            _pointer.eligibleForClick = false;
            _pointer.pointerPress.Reset();
            _pointer.rawPointerPress.Reset();
        }
    }
    // Also reached by the move that began the drag, so OnBeginDrag is followed by an OnDrag for
    // the same position.
    Execute<IDragHandler>(_pointer.pointerDrag.get(), [this](IDragHandler& h) { h.OnDrag(_pointer); });
}

void EventSystem::HandDragUpIfRefused() {
    auto takes = [this](const Element& e, bool direction) {
        for (const auto& handle : HandlersOn<IDragHandler>(e))
            if (auto* h = ComponentCast<IDragHandler>(handle.get());
                h && h->AcceptsDrag(_pointer) && (!direction || h->AcceptsDragDirection(_pointer)))
                return true;
        return false;
    };
    Element* drag = _pointer.pointerDrag.get();
    if (!drag || takes(*drag, true)) return;
    // Cleared before the search: if no ancestor takes the drag, there is none, and later moves of
    // this press stop early.
    _pointer.pointerDrag.Reset();
    for (Element* e = drag->parent(); e; e = e->parent()) {
        if (!takes(*e, true)) continue;
        _pointer.pointerDrag = e;
        // The new target was not asked at the press, so it gets this call now, before its
        // OnBeginDrag.
        Execute<IInitializePotentialDragHandler>(e, [this](IInitializePotentialDragHandler& h) {
            h.OnInitializePotentialDrag(_pointer);
        });
        return;
    }
}

void EventSystem::OnPointerUp(const InputEvent& event) {
    // A release without a known press, as after Reset, only moves the pointer.
    if (!_pointerDown) {
        OnPointerMove(event);
        return;
    }
    // A release at a new place is treated as a move first, so the drag gets its final position
    // before it ends.
    if (event.position != _pointer.position) OnPointerMove(event);
    _pointer.delta = {};
    _pointer.position = event.position;

    Graphic* hit = Raycast(event.position);
    Handle<Element> target(hit ? &hit->element() : nullptr);
    Element* pressed = _pointer.pointerPress.get();
    Execute<IPointerUpHandler>(pressed, [this](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
    // Read again, since OnPointerUp may have destroyed the element.
    pressed = _pointer.pointerPress.get();
    // The click needs the nearest click handler under the release to be the pressed element. A
    // release over a label inside a button finds the button through its ancestors, so it counts.
    if (pressed && _pointer.eligibleForClick && FindHandler<IPointerClickHandler>(target.get()) == pressed) {
        _pointer.clickTime = Time::realtimeSinceStartup();
        Execute<IPointerClickHandler>(pressed, [this](IPointerClickHandler& h) { h.OnPointerClick(_pointer); });
    }
    if (_pointer.dragging)
        Execute<IEndDragHandler>(_pointer.pointerDrag.get(), [this](IEndDragHandler& h) { h.OnEndDrag(_pointer); });

    _pointer.eligibleForClick = false;
    _pointer.dragging = false;
    _pointer.rawPointerPress.Reset();
    _pointer.pointerDrag.Reset();
    _pointerDown = false;
    // Comes last, so enter and exit handlers see a pointer that no longer presses or drags.
    UpdateHover(target.get());
}

void EventSystem::OnWheel(const InputEvent& event) {
    _pointer.position = event.position;
    _pointer.scrollDelta = event.wheel;
    Graphic* hit = Raycast(event.position);
    ExecuteHierarchy<IScrollHandler>(hit ? &hit->element() : nullptr,
                                     [this](IScrollHandler& h) { h.OnScroll(_pointer); });
    // Cleared so that handlers of later events do not see an old scroll amount.
    _pointer.scrollDelta = {};
}

void EventSystem::OnKeyOrText(const InputEvent& event) {
    const bool keyDown = event.type == InputEventType::KeyDown;
    // Shift is left out on purpose of the mask: Shift+Tab must pass as plain to step backwards.
    const bool plain = (event.modifiers & (MODIFIER_CTRL | MODIFIER_ALT | MODIFIER_COMMAND)) == 0;
    if (keyDown && event.key == KeyCode::Tab && plain) {
        MoveFocus((event.modifiers & MODIFIER_SHIFT) ? -1 : 1);
        // Tab counts as taken even when there was nothing to focus.
        _keysTaken.push_back(event.key);
        return;
    }
    Element* selected = _selected.get();
    if (selected && !selected->activeInHierarchy()) selected = nullptr;
    // Space and Return submit only while the focus is visible. After a pointer press they go on to
    // the element as ordinary keys.
    if (keyDown && plain && (event.key == KeyCode::Space || event.key == KeyCode::Return) && _focusVisible &&
        selected && !HandlersOn<ISubmitHandler>(*selected).empty()) {
        // A held key repeats nothing: one press, one activation.
        if (!event.repeat) {
            SetFocusVisible(true);
            Execute<ISubmitHandler>(selected, [](ISubmitHandler& h) { h.OnSubmit(); });
        }
        // Repeats are taken as well, so a held key does not reach the screen.
        _keysTaken.push_back(event.key);
        return;
    }
    bool used = false;
    Execute<IUpdateSelectedHandler>(selected, [&event, &used](IUpdateSelectedHandler& h) {
        // The call stands before the ||, since the other way round a handler would miss the event
        // once an earlier one had used it.
        used = h.OnUpdateSelected(event) || used;
    });
    // Escape stays available to the screen even when a handler used it.
    if (used && keyDown && event.key != KeyCode::Escape) _keysTaken.push_back(event.key);
}

}  // namespace Engine
