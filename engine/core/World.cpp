/*
 * Owns the element tree and calls component methods and passes through Guard, so an exception in
 * one is logged and the frame goes on. RefreshState brings Awake, OnEnable and OnDisable in line
 * with a component's current state, and RunUpdates adds Start and Update. Destruction has two
 * stages: queueing makes handles read none at once, then DestroyNow runs the last callbacks and
 * parks the object in a dead list that RunDestruction empties. Raw pointers therefore outlast the
 * callbacks, while handles tell whether an object still counts.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Input.h"
#include "engine/core/RoutineState.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"

namespace Engine {

namespace {

// The constructor saves the old value in _previous and the destructor puts it back, so a
// short-lived world can run within the life of another.
World* g_current = nullptr;

// An exception_ptr can't be inspected directly, so the error is thrown again to learn its type.
// The message is copied into the returned string before the handler ends.
std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Runs one call of app code; an exception ends that call only.
template <class F>
void Guard(const char* what, const std::string& where, F&& call) {
    try {
        call();
    } catch (...) {
        Log::Error(std::string("Exception in ") + what + " of " + where + " : " + Describe(std::current_exception()));
    }
}

// Lists an element's own components before those of its children, inactive ones included. The
// result is a snapshot of raw pointers: callers that then run app code either wrap them in handles
// or rely on the dead lists to keep them allocated.
void CollectComponents(Element& element, std::vector<Component*>& out) {
    for (int i = 0; i < element.componentCount(); ++i) out.push_back(element.GetComponentAt(i));
    for (int i = 0; i < element.childCount(); ++i) CollectComponents(*element.GetChild(i), out);
}

}  // namespace

// Keeps Awake calls of a template until the outermost builder has returned.
class TemplateBuild {
public:
    explicit TemplateBuild(World& world) : _world(world) { _world.BeginTemplate(); }
    // Runs after the builder's Guard has returned, so components still get their Awake when the
    // builder threw halfway.
    ~TemplateBuild() { _world.EndTemplate(); }
    TemplateBuild(const TemplateBuild&) = delete;
    TemplateBuild& operator=(const TemplateBuild&) = delete;

private:
    World& _world;
};

World::World() : _previous(g_current) {
    g_current = this;
    Time::Reset();
    Input::Reset();
    Screen::Reset();
}

World::~World() {
    // DestroyNow erases from _roots, so the loop runs over a copy. A root that another root's
    // OnDestroy already removed is still allocated in _deadElements, and DestroyNow skips it by
    // its _removed flag.
    std::vector<Element*> roots;
    for (auto& root : _roots) roots.push_back(root.get());
    for (Element* root : roots) DestroyNow(*root);
    RunDestruction();
    _routines.clear();
    _deadComponents.clear();
    _deadElements.clear();
    if (g_current == this) g_current = _previous;
}

World* World::Current() { return g_current; }

// ---------------------------------------------------------------- roots

Element& World::CreateRoot(std::string name) {
    auto root = std::make_unique<Element>(Element::Key{}, *this, std::move(name));
    Element& ref = *root;
    _roots.push_back(std::move(root));
    RequestRepaint();
    MarkLayoutDirty();
    return ref;
}

Element* World::GetRoot(int index) const {
    if (index < 0 || index >= rootCount()) return nullptr;
    return _roots[static_cast<size_t>(index)].get();
}

void World::DontDestroyOnLoad(Element& element) {
    // UnloadScene checks the persistent flag on roots only, so a nested element has to become a
    // root for the flag to count.
    if (element.parent()) element.SetParent(nullptr);
    element._persistent = true;
}

void World::UnloadScene() {
    std::vector<Element*> doomed;
    for (auto& root : _roots)
        if (!root->persistent()) doomed.push_back(root.get());
    // Only queues: the roots stay in _roots until RunDestruction, though handles to them already
    // read none. A second call changes nothing, because QueueDestroy skips what is no longer
    // alive.
    for (Element* root : doomed) Destroy(*root);
}

// ---------------------------------------------------------------- lifecycle

void World::OnAttached(Component& component) {
    if (_templateDepth > 0) {
        // The flag also holds back Awake if something calls RefreshState on the component while
        // the template is still being built.
        component._awakeDeferred = true;
        _awakeQueue.emplace_back(component);
        return;
    }
    RefreshState(component);
}

void World::EndTemplate() {
    // Nested builders only lower the depth. With one builder inside another the depth goes 1, 2,
    // 1, 0, and the queue runs at 0.
    if (--_templateDepth > 0) return;
    // The queue is moved out first because an Awake may instantiate another template, which fills
    // and drains _awakeQueue again while this loop runs.
    auto queue = std::move(_awakeQueue);
    _awakeQueue.clear();
    for (auto& handle : queue)
        if (Component* component = handle.get()) {
            // Cleared one component at a time, so an early Awake that changes the tree can't wake
            // a later component out of creation order.
            component->_awakeDeferred = false;
            RefreshState(*component);
        }
}

// Safe to call repeatedly: _awoken and _enabledCalled record what has been run, and only the
// difference from the current state leads to a call. Components on an inactive element stay
// without Awake until a call finds the element active.
void World::RefreshState(Component& c) {
    if (c._destroyed || !c.alive()) return;
    const std::string& where = c._element->name;
    if (!c._awoken) {
        if (c._awakeDeferred || !c._element->activeInHierarchy()) return;
        c._awoken = true;
        Guard("Awake", where, [&] { c.Awake(); });
        // Awake may have destroyed its own component, and then OnEnable must not follow.
        if (c._destroyed || !c.alive()) return;
    }
    // Read after Awake, which may have switched the component or its element off.
    bool elementActive = c._element->activeInHierarchy();
    bool on = c._enabled && elementActive;
    if (on && !c._enabledCalled) {
        // Set before the callback, so a nested RefreshState from inside OnEnable doesn't call it a
        // second time.
        c._enabledCalled = true;
        // Toggling before the first Start can queue a component twice; RunUpdates drops the extra
        // entry by checking _started.
        if (!c._started) _startQueue.emplace_back(c);
        Guard("OnEnable", where, [&] { c.OnEnable(); });
    } else if (!on && c._enabledCalled) {
        c._enabledCalled = false;
        Guard("OnDisable", where, [&] { c.OnDisable(); });
    }
    // Disabling just the component leaves its routines running; only an inactive element ends
    // them.
    if (!elementActive) StopRoutines(c);
}

void World::RefreshSubtree(Element& element) {
    std::vector<Component*> found;
    CollectComponents(element, found);
    // Each RefreshState runs app code that may destroy components later in the list. Their handles
    // then read none and they are skipped.
    std::vector<Handle<Component>> handles(found.begin(), found.end());
    for (auto& handle : handles)
        if (Component* c = handle.get()) RefreshState(*c);
}

void World::MarkLayoutDirty() { _layoutDirty = true; }

// ---------------------------------------------------------------- destruction

void Destroy(Element& element) { element.world().QueueDestroy(element); }
void Destroy(Component& component) { component.world().QueueDestroy(component); }
void DestroyImmediate(Element& element) { element.world().DestroyNow(element); }
void DestroyImmediate(Component& component) { component.world().DestroyNow(component); }

void World::QueueDestroy(Element& element) {
    // A child of an already queued element is not alive any more, so it isn't queued again; it
    // goes with its parent.
    if (element._removed || !element.alive()) return;
    element.MarkChanged();
    RetireSubtree(element);
    _destroyQueue.push_back(&element);
}

void World::QueueDestroy(Component& component) {
    if (component._destroyed || !component.alive()) return;
    // Only handles change now. OnDisable and OnDestroy wait for DestroyNow, and until then the
    // element still owns the component.
    component.MarkDead();
    _componentDestroyQueue.push_back(&component);
    RequestRepaint();
    MarkLayoutDirty();
}

// Every handle into the subtree reads none from now on.
void World::RetireSubtree(Element& element) {
    element.MarkDead();
    for (auto& c : element._components) c->MarkDead();
    for (auto& child : element._children) RetireSubtree(*child);
}

// Runs the callbacks for the whole subtree while it is still attached, then detaches it. Callbacks
// may re-enter: a nested call for the same element skips components already marked _destroyed.
void World::DestroyNow(Element& element) {
    if (element._removed) return;
    element.MarkChanged();
    RetireSubtree(element);
    std::vector<Component*> components;
    CollectComponents(element, components);
    for (Component* c : components) {
        if (c->_destroyed) continue;
        if (c->_enabledCalled) {
            c->_enabledCalled = false;
            Guard("OnDisable", c->_element->name, [&] { c->OnDisable(); });
        }
        StopRoutines(*c);
        // Set before OnDestroy so that a nested destroy can't run it twice. A component that never
        // had its Awake gets no OnDestroy either.
        c->_destroyed = true;
        if (c->_awoken) Guard("OnDestroy", c->_element->name, [&] { c->OnDestroy(); });
    }
    if (element._removed) return;  // an OnDestroy removed it already
    // Marks descendants too, since some may sit in _destroyQueue by raw pointer. When that entry
    // comes up, DestroyNow sees _removed and returns instead of detaching a child from its dead
    // parent.
    std::vector<Element*> stack{&element};
    while (!stack.empty()) {
        Element* e = stack.back();
        stack.pop_back();
        e->_removed = true;
        for (auto& child : e->_children) stack.push_back(child.get());
    }
    // Kept allocated, children included, because callers further up the stack and queue entries
    // may still point into the subtree.
    _deadElements.push_back(Detach(element));
}

void World::DestroyNow(Component& component) {
    if (component._destroyed) return;
    component.MarkDead();
    if (component._enabledCalled) {
        component._enabledCalled = false;
        Guard("OnDisable", component._element->name, [&] { component.OnDisable(); });
    }
    StopRoutines(component);
    component._destroyed = true;
    if (component._awoken) Guard("OnDestroy", component._element->name, [&] { component.OnDestroy(); });
    // Searched for only after the callbacks, which may have added or removed components and so
    // moved the entries.
    auto& owned = component._element->_components;
    auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != owned.end()) {
        _deadComponents.push_back(std::move(*it));
        owned.erase(it);
    }
    RequestRepaint();
    MarkLayoutDirty();
}

void World::RunDestruction() {
    // OnDestroy may queue more objects, so rounds repeat until both queues are empty. Each queue
    // is moved out before its loop, which keeps new entries from disturbing the iteration.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        auto components = std::move(_componentDestroyQueue);
        _componentDestroyQueue.clear();
        for (Component* c : components) DestroyNow(*c);
        auto elements = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (Element* e : elements) DestroyNow(*e);
    }
    // Freed only when no queue holds a raw pointer to these objects any more.
    _deadComponents.clear();
    _deadElements.clear();
}

std::vector<std::unique_ptr<Element>>& World::SiblingsOf(Element& element) {
    return element._parent ? element._parent->_children : _roots;
}

// The element must be in its sibling list, as the search result is used unchecked. Ownership
// passes to the caller, who has to keep or adopt the result.
std::unique_ptr<Element> World::Detach(Element& element) {
    auto& siblings = SiblingsOf(element);
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& e) { return e.get() == &element; });
    std::unique_ptr<Element> owned = std::move(*it);
    siblings.erase(it);
    element._parent = nullptr;
    return owned;
}

// Takes ownership and places the element last among its new siblings; a null parent makes it a
// root.
void World::Adopt(std::unique_ptr<Element> element, Element* parent) {
    element->_parent = parent;
    (parent ? parent->_children : _roots).push_back(std::move(element));
}

// ---------------------------------------------------------------- templates

Element& Instantiate(Element& parent, std::string name, const std::function<void(Element&)>& build) {
    TemplateBuild scope(parent.world());
    Element& root = parent.AddChild(std::move(name));
    // If the builder throws, the partly filled element stays in the tree and is still returned.
    Guard("template", root.name, [&] { build(root); });
    return root;
}

Element& Instantiate(World& world, std::string name, const std::function<void(Element&)>& build) {
    TemplateBuild scope(world);
    Element& root = world.CreateRoot(std::move(name));
    Guard("template", root.name, [&] { build(root); });
    return root;
}

// ---------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    if (routine.done()) return {};
    if (!owner.alive() || owner._destroyed || !owner._element->activeInHierarchy()) {
        Log::Error("StartRoutine refused : " + owner._element->name + " is inactive or destroyed");
        return {};
    }
    auto state = std::make_shared<detail::RoutineState>();
    state->world = this;
    state->owner = &owner;
    state->ownerLife = owner.life();
    state->top = std::move(routine);
    // The promise keeps a raw pointer to the state. The state is a separate heap object, so growth
    // of _routines doesn't move it.
    state->top._handle.promise().state = state.get();
    state->leaf = state->top._handle;
    // Listed before the first step, so that StopRoutines can find the routine if that step
    // deactivates or destroys its owner.
    _routines.push_back(state);
    Step(*state);
    return RoutineHandle(state);
}

void World::Step(detail::RoutineState& state) {
    state.stepping = true;
    // Resumes the leaf, not top: in a chain of routines the innermost one is where execution was
    // suspended.
    state.leaf.resume();
    state.stepping = false;
    if (state.top.done()) {
        // The exception lives in the coroutine frame, so it has to be read before Finish frees
        // that frame.
        if (auto error = state.top._handle.promise().exception)
            Log::Error("Routine ended by an exception : " + Describe(error));
        Finish(state);
    } else if (state.over) {
        Finish(state);  // stopped while it ran
    }
}

void World::Finish(detail::RoutineState& state) {
    state.over = true;
    // A running coroutine must not be destroyed. When a routine stops itself, only over is set
    // here, and Step calls Finish again once the resume has returned.
    if (!state.stepping) state.top = Routine{};  // frees the frames of the whole chain
}

void World::StopRoutine(const RoutineHandle& handle) {
    if (auto state = handle._state.lock()) Finish(*state);
}

void World::StopRoutines(const Component& owner) {
    for (auto& state : _routines)
        if (state->owner == &owner && !state->over) Finish(*state);
}

void World::StepRoutines(bool endOfFrame) {
    using Kind = detail::RoutineWait::Kind;
    const int64_t frame = Time::frameCount();
    // Routines started during this pass are appended past count and wait for a later pass.
    // Finished entries stay in place until the erase at the end, so the indices hold.
    const size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a routine that starts another may make _routines reallocate.
        std::shared_ptr<detail::RoutineState> state = _routines[i];
        if (state->over) continue;
        if (!state->ownerLife->alive) {
            Finish(*state);
            continue;
        }
        const auto& wait = state->wait;
        // Each frame makes two passes, and this sends every wait to exactly one of them.
        if ((wait.kind == Kind::EndOfFrame) != endOfFrame) continue;
        bool ready = false;
        switch (wait.kind) {
        // With state->frame at 10, a NextFrame wait is ready from frame 11, while an EndOfFrame
        // wait is ready in frame 10 itself. Timed waits need the later frame as well, so a time
        // already reached doesn't resume them within frame 10.
        case Kind::NextFrame: ready = frame > state->frame; break;
        case Kind::EndOfFrame: ready = frame >= state->frame; break;
        case Kind::GameTime: ready = frame > state->frame && Time::time() >= state->until; break;
        case Kind::RealTime: ready = frame > state->frame && Time::realtimeSinceStartup() >= state->until; break;
        case Kind::Condition:
            if (frame > state->frame) {
                try {
                    ready = wait.condition();
                } catch (...) {
                    Log::Error("Routine ended by an exception : " + Describe(std::current_exception()));
                    Finish(*state);
                    continue;
                }
            }
            break;
        }
        // The condition is app code and may have stopped this very routine, so over is checked
        // again.
        if (ready && !state->over) Step(*state);
    }
    std::erase_if(_routines, [](const auto& state) { return state->over; });
}

// ---------------------------------------------------------------- frame

void World::RunUpdates() {
    // A Start may enable further components; they get their Start in this same frame, before any
    // Update.
    while (!_startQueue.empty()) {
        auto queue = std::move(_startQueue);
        _startQueue.clear();
        for (auto& handle : queue) {
            Component* c = handle.get();
            // A component switched off before its Start is dropped from the queue. RefreshState
            // queues it again on the next enable because _started is still false.
            if (!c || c->_started || !c->_enabledCalled || !c->isActiveAndEnabled()) continue;
            c->_started = true;
            Guard("Start", c->_element->name, [&] { c->Start(); });
        }
    }
    std::vector<Component*> found;
    for (auto& root : _roots)
        if (root->activeInHierarchy()) CollectComponents(*root, found);
    // Update goes to those started when the list was made. Components created by an Update have to
    // wait for their Start in the next frame.
    std::vector<Handle<Component>> handles;
    handles.reserve(found.size());
    for (Component* c : found)
        if (c->_started && c->_enabledCalled) handles.emplace_back(c);
    for (auto& handle : handles) {
        Component* c = handle.get();
        // Checked again just before the call, since an earlier Update may have disabled or
        // destroyed this one.
        if (!c || !c->isActiveAndEnabled() || !c->_enabledCalled) continue;
        Guard("Update", c->_element->name, [&] { c->Update(); });
    }
}

void World::RunFrame(float deltaTime, double realTime, FrameSurface* surface) {
    // Callbacks run inside a frame, and a nested frame would free dead objects that the outer one
    // still uses.
    if (_phase != FramePhase::Idle) {
        Log::Error("RunFrame refused : a frame is already running");
        return;
    }
    // A negative, infinite or NaN step would spoil _gameTime for good, so it counts as a frame in
    // which no game time passes.
    if (!std::isfinite(deltaTime) || deltaTime < 0.f) deltaTime = 0.f;
    _gameTime += deltaTime;
    _lastRealTime = realTime;
    Time::BeginFrame(_gameTime, realTime, deltaTime);
    // Cleared before any callback, so a RequestFrame made during this frame asks for the next one.
    _frameRequested = false;
    if (Screen::DispatchChanges()) {
        RequestRepaint();
        MarkLayoutDirty();
    }

    _phase = FramePhase::Input;
    Input::BeginFrame();
    if (_inputPass) Guard("input pass", "the frame", _inputPass);
    if (_physicsPass) Guard("physics pass", "the frame", _physicsPass);

    _phase = FramePhase::Update;
    RunUpdates();

    _phase = FramePhase::Routines;
    StepRoutines(false);

    _phase = FramePhase::Layout;
    if (_layoutDirty) {
        // Cleared before the pass, so a change that marks the layout dirty while it runs is kept
        // for the next frame.
        _layoutDirty = false;
        if (_layoutPass) Guard("layout pass", "the frame", _layoutPass);
    }

    _phase = FramePhase::Paint;
    // Without a surface or paint pass the request stays set and is served by a later frame that
    // has both.
    if (_repaintRequested && _paintPass && surface) {
        _repaintRequested = false;
        PixelBuffer buffer = surface->BeginPaint();
        if (buffer.data) Guard("paint pass", "the frame", [&] { _paintPass(buffer); });
        // Called even when BeginPaint gave no pixels, so the two calls stay paired.
        surface->EndPaint();
        ++_paintCount;
    }

    _phase = FramePhase::EndOfFrame;
    StepRoutines(true);

    _phase = FramePhase::Destruction;
    RunDestruction();
    _phase = FramePhase::Idle;
}

double World::SecondsUntilNextFrame() const {
    using Kind = detail::RoutineWait::Kind;
    // A repaint request counts only with a paint pass installed. The flag starts out true, and
    // without a pass nothing here would clear it, so the world could never idle.
    if (_frameRequested || _layoutDirty || (_repaintRequested && _paintPass) || !_destroyQueue.empty() ||
        !_componentDestroyQueue.empty() || !_startQueue.empty() || Input::hasPending())
        return 0.0;
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& state : _routines) {
        if (!state->running()) continue;
        switch (state->wait.kind) {
        case Kind::GameTime: soonest = std::min(soonest, state->until - _gameTime); break;
        case Kind::RealTime: soonest = std::min(soonest, state->until - _lastRealTime); break;
        // Next-frame, end-of-frame and condition waits have no known time and need a frame at
        // once.
        default: return 0.0;
        }
    }
    // A wait already due gives a negative difference: until 3.0 at game time 3.2 is -0.2, returned
    // as 0. With no waits the result stays infinity.
    return std::max(0.0, soonest);
}

}  // namespace Engine
