#pragma once
// The frame loop and the roots of the object tree.
//
// One frame (RunFrame):
//   clocks set (Engine::Time) → input (queued events become this frame's Input state,
//   then the input pass, then the physics pass: trigger overlaps and pointer events on
//   colliders) → Start of new components, then Update → routines → layout
//   pass (when the layout is dirty) → paint pass (only when a repaint was requested) →
//   end-of-frame routines → deferred destruction.
// The UI toolkit installs the input, layout and paint passes; painting and hit tests
// skip elements that are not activeInHierarchy (which covers those being destroyed).
// An idle world (nothing to paint, no routine, no pending Start or destruction) asks
// its backend for no frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Element.h"
#include "engine/core/PixelBuffer.h"

namespace Engine {

// What a backend paints into: the frame's pixels, then presented.
class FrameSurface {
public:
    virtual ~FrameSurface() = default;
    virtual PixelBuffer BeginPaint() = 0;
    virtual void EndPaint() = 0;
};

enum class FramePhase { Idle, Input, Update, Routines, Layout, Paint, EndOfFrame, Destruction };

class World {
public:
    World();  // becomes the current world; resets the clocks, the input state and the screen
    ~World(); // destroys every element (OnDestroy runs)
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    // --- roots ---
    Element& CreateRoot(std::string name = {});
    int rootCount() const { return static_cast<int>(_roots.size()); }
    Element* GetRoot(int index) const;
    // Makes the element a root that UnloadScene keeps (the app's service root is one).
    void DontDestroyOnLoad(Element& element);
    // Destroys, at the end of the frame, every root that is not persistent.
    void UnloadScene();

    // --- frame ---
    // Runs one frame; game time advances by `deltaTime`, real time is given by the backend.
    // Refused (logged) from inside a frame.
    void RunFrame(float deltaTime, double realTime, FrameSurface* surface = nullptr);
    FramePhase phase() const { return _phase; }

    using Pass = std::function<void()>;
    using PaintPass = std::function<void(PixelBuffer&)>;
    void SetInputPass(Pass pass) { _inputPass = std::move(pass); }
    void SetPhysicsPass(Pass pass) { _physicsPass = std::move(pass); }
    void SetLayoutPass(Pass pass) { _layoutPass = std::move(pass); }
    void SetPaintPass(PaintPass pass) { _paintPass = std::move(pass); }

    // --- repaint and idling ---
    // Tree and rectangle changes raise both flags themselves (rectangle changes made by
    // the layout pass raise only the repaint).
    void RequestRepaint() { _repaintRequested = true; }
    bool repaintRequested() const { return _repaintRequested; }
    void MarkLayoutDirty();
    bool layoutDirty() const { return _layoutDirty; }
    void RequestFrame() { _frameRequested = true; }  // one more frame, nothing painted for it
    // Seconds of real time after the last frame's start until a frame is needed:
    // 0 = at once, infinity = only when input arrives.
    double SecondsUntilNextFrame() const;
    int64_t paintCount() const { return _paintCount; }

    void RequestQuit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }

private:
    friend class Element;
    friend class Component;
    friend class TemplateBuild;
    friend void Destroy(Element&);
    friend void Destroy(Component&);
    friend void DestroyImmediate(Element&);
    friend void DestroyImmediate(Component&);

    void RefreshState(Component& component);
    void RefreshSubtree(Element& element);
    void OnAttached(Component& component);
    void BeginTemplate() { ++_templateDepth; }
    void EndTemplate();
    void QueueDestroy(Element& element);
    void QueueDestroy(Component& component);
    void DestroyNow(Element& element);
    void DestroyNow(Component& component);
    void RetireSubtree(Element& element);
    std::unique_ptr<Element> Detach(Element& element);
    void Adopt(std::unique_ptr<Element> element, Element* parent);
    std::vector<std::unique_ptr<Element>>& SiblingsOf(Element& element);

    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void StopRoutine(const RoutineHandle& handle);
    void StepRoutines(bool endOfFrame);
    void Step(detail::RoutineState& state);
    void Finish(detail::RoutineState& state);

    void RunUpdates();
    void RunDestruction();

    std::vector<std::unique_ptr<Element>> _roots;
    std::vector<std::unique_ptr<Element>> _deadElements;      // freed at the end of the frame
    std::vector<std::unique_ptr<Component>> _deadComponents;  // freed at the end of the frame
    std::vector<Element*> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;
    std::vector<Handle<Component>> _awakeQueue;  // components made inside a template
    std::vector<Handle<Component>> _startQueue;
    std::vector<std::shared_ptr<detail::RoutineState>> _routines;
    int _templateDepth = 0;
    FramePhase _phase = FramePhase::Idle;
    double _gameTime = 0.0;
    double _lastRealTime = 0.0;
    bool _repaintRequested = true;
    bool _layoutDirty = true;
    bool _frameRequested = false;
    bool _quitRequested = false;
    int64_t _paintCount = 0;
    uint64_t _nextRoutineId = 1;
    Pass _inputPass;
    Pass _physicsPass;
    Pass _layoutPass;
    PaintPass _paintPass;
    World* _previous = nullptr;
};

// Templates. A builder makes a prepared subtree and sets its components' editor fields:
//
//   Element& BuildBadge(Element& parent, std::string text) {
//       return Instantiate(parent, "Badge", [&](Element& root) {
//           auto& label = root.AddComponent<Label>();
//           label.text = text;          // an editor field, seen by Label::Awake
//       });
//   }
//
// Instantiate appends a new element as the last child of `parent`, lets `build` fill it,
// then runs Awake (and OnEnable) of every component made meanwhile, in creation order,
// before it returns. Builders may call other builders; the Awakes then wait for the
// outermost one.
Element& Instantiate(Element& parent, std::string name, const std::function<void(Element&)>& build);
// The same for a new root element.
Element& Instantiate(World& world, std::string name, const std::function<void(Element&)>& build);

// A template kept in an editor field (a list of view templates, a button template):
// one of the builders above, called with the parent that receives the copy.
using Template = std::function<Element&(Element& parent)>;

// Searches every root of the current world, depth-first, in sibling order.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    World* world = World::Current();
    if (!world) return nullptr;
    for (int i = 0; i < world->rootCount(); ++i)
        if (T* found = world->GetRoot(i)->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    World* world = World::Current();
    if (!world) return found;
    for (int i = 0; i < world->rootCount(); ++i) {
        auto part = world->GetRoot(i)->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), part.begin(), part.end());
    }
    return found;
}

}  // namespace Engine
