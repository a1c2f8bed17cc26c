#pragma once
// The object tree. An element has a name, a rectangle, an active flag, ordered
// children and components; it owns both. Child order is draw order and layout order.
//
// Rectangles are in logical units with y pointing down from the top-left corner:
// anchors and pivot (0, 0) are the top-left of the parent, (1, 1) its bottom-right.
// The rectangle of a root element is placed in the screen rectangle (0, 0, width, height).
//   size          = (anchorMax - anchorMin) * parent size + sizeDelta   (never below 0)
//   pivot point   = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
//   rect          = (-pivot * size, size), in the element's own space (origin at its pivot)
//   screen        = the parent's screen mapping of the pivot point, scaled by localScale down the chain
// Elements are made by World::CreateRoot, Element::AddChild or Instantiate (World.h).

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Vectors.h"

namespace Engine {

class World;

class Element final : public Object {
    struct Key {};

public:
    std::string name;

    Element(Key, World& world, std::string elementName);
    ~Element() override;

    World& world() const { return *_world; }

    // --- tree ---
    Element* parent() const { return _parent; }
    int childCount() const { return static_cast<int>(_children.size()); }
    // nullptr (logged) when out of range.
    Element* GetChild(int index) const;
    // The first child with that name; a path "a/b" goes down several levels.
    Element* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // Appends as the last child of `newParent`, or makes it a root when nullptr. Keeps
    // the local rectangle values. Refused (logged) for a parent inside its own subtree.
    void SetParent(Element* newParent);
    bool IsChildOf(const Element& ancestor) const;  // true for itself too
    // A new, empty, active last child.
    Element& AddChild(std::string childName = {});

    // --- active state ---
    void SetActive(bool active);
    bool activeSelf() const { return _activeSelf; }
    // Active itself and every ancestor, and not being destroyed.
    bool activeInHierarchy() const;
    // Kept when the world unloads its scene (see World::DontDestroyOnLoad).
    bool persistent() const;

    // --- rectangle ---
    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    Vector3 localScale() const { return _localScale; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetLocalScale(Vector3 value);
    // Fills the parent (anchors 0..1, no size delta, no offset).
    void Stretch();

    // For layout code: sets the size along one axis whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // For layout code: anchors to one parent edge, `inset` from it, with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // In the element's own space, origin at the pivot.
    Rect rect() const;
    // The parent's rect (the screen for a root), in the parent's own space.
    Rect parentRect() const;
    // On screen, in logical units, after scaling.
    Rect screenRect() const;
    // Product of the local scales from the root down to this element.
    Vector2 lossyScale() const;
    // Where an element stands: its rect in its own space, its pivot on screen and the
    // scale down the chain. A walk down the tree places each element in its parent's
    // placement rather than from the root again.
    struct Placement {
        Rect rect;
        Vector2 pivotOnScreen;
        Vector2 scale{1.f, 1.f};
        Rect ScreenRect() const;
    };
    // What a root is placed in: the screen.
    static Placement ScreenPlacement();
    Placement PlacedIn(const Placement& parent) const;
    Placement placement() const;
    Vector2 LocalToScreenPoint(Vector2 local) const;
    // False (and `local` untouched) when a scale on the way is zero.
    bool ScreenToLocalPoint(Vector2 screen, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // --- components ---
    // Constructs the component, attaches it and runs its Awake (and OnEnable) unless a
    // template is being built or the element is inactive (then later, see Component.h).
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // Components whose destruction was requested are never returned.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Depth-first from this element; inactive elements skipped unless asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This element, then its ancestors.
    template <class T> T* GetComponentInParent() const;
    int componentCount() const { return static_cast<int>(_components.size()); }
    Component* GetComponentAt(int index) const;

private:
    friend class World;
    friend class Component;

    Component& Attach(std::unique_ptr<Component> component);
    void MarkChanged();
    template <class T, class Visit> bool VisitComponents(bool includeInactive, Visit&& visit) const;

    World* _world;
    Element* _parent = nullptr;
    std::vector<std::unique_ptr<Element>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _persistent = false;
    bool _removed = false;  // left the tree for good
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.f, 100.f};
    Vector2 _anchoredPosition{0.f, 0.f};
    Vector3 _localScale{1.f, 1.f, 1.f};
};

// At the end of the frame; from now on the object is inactive, inert and none through handles.
void Destroy(Element& element);
void Destroy(Component& component);
// Now: OnDisable/OnDestroy run and the object leaves the tree before the call returns
// (its memory is released at the end of the frame, so code still running in it is safe).
void DestroyImmediate(Element& element);
void DestroyImmediate(Component& component);

// ---------------------------------------------------------------- templates

template <class T, class... Args>
T& Element::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
T* Element::GetComponent() const {
    for (const auto& c : _components)
        if (c->alive())
            if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Element::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : _components)
        if (c->alive())
            if (auto* t = ComponentCast<T>(c.get())) found.push_back(t);
    return found;
}

template <class T, class Visit>
bool Element::VisitComponents(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy()) return false;
    for (const auto& c : _components)
        if (c->alive())
            if (auto* t = ComponentCast<T>(c.get()))
                if (visit(t)) return true;
    for (const auto& child : _children)
        if (child->VisitComponents<T>(includeInactive, visit)) return true;
    return false;
}

template <class T>
T* Element::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitComponents<T>(includeInactive, [&](T* t) { return (found = t) != nullptr; });
    return found;
}

template <class T>
std::vector<T*> Element::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitComponents<T>(includeInactive, [&](T* t) { found.push_back(t); return false; });
    return found;
}

template <class T>
T* Element::GetComponentInParent() const {
    for (const Element* e = this; e; e = e->_parent)
        if (T* t = e->GetComponent<T>()) return t;
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return _element->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _element->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return _element->GetComponentInParent<T>(); }

}  // namespace Engine
