/*
 * Keeps the element tree in order and works out where its rectangles land on screen. Sibling lists
 * and moves between parents go through the world, which also refreshes a subtree whose active
 * state may have changed. Rectangles are not cached: a query walks up to the root and composes
 * placements back down, so a changed anchor or parent shows at once, at a cost that grows with
 * depth. Setters that pass their checks ask for a repaint, and most of them for a layout pass too.
 */
#include "engine/core/Element.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace Engine {

namespace {

// Where an element sits: its own rect and the screen mapping of its pivot.
float Finite(float value) { return std::isfinite(value) ? value : 0.f; }

bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Refuses values that would put NaN or infinity into a rectangle.
bool Accept(const Element& element, const char* what, bool finite) {
    if (!finite) Log::Warning(std::string(what) + " : value not finite, ignored for " + element.name);
    return finite;
}

}  // namespace

Element::Element(Key, World& world, std::string elementName) : name(std::move(elementName)), _world(&world) {}

Element::~Element() = default;

// ---------------------------------------------------------------- tree

Element* Element::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("GetChild : index " + std::to_string(index) + " out of range for " + name);
        return nullptr;
    }
    return _children[static_cast<size_t>(index)].get();
}

Element* Element::Find(std::string_view path) const {
    const Element* current = this;
    while (current && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Element* next = nullptr;
        // The first child with the name wins and there is no backtracking: with two children named
        // "a", "a/b" fails when just the second one holds a "b".
        for (const auto& child : current->_children)
            if (child->name == part) {
                next = child.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path leaves `current` on this element, which counts as not found. A trailing slash
    // is harmless: "a/" gives "a".
    return current == this ? nullptr : const_cast<Element*>(current);
}

int Element::GetSiblingIndex() const {
    const auto& siblings = _world->SiblingsOf(const_cast<Element&>(*this));
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Element::SetSiblingIndex(int index) {
    if (_removed) return;
    auto& siblings = _world->SiblingsOf(*this);
    int from = GetSiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < 0 || from == to) return;
    auto first = siblings.begin();
    // Moves one entry and keeps the order of the others. In A B C D, 1 to 3 rotates B C D left by
    // one and gives A C D B; 3 to 1 gives A D B C.
    if (from < to) std::rotate(first + from, first + from + 1, first + to + 1);
    else std::rotate(first + to, first + from, first + from + 1);
    MarkChanged();
}

void Element::SetAsFirstSibling() { SetSiblingIndex(0); }

void Element::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(_world->SiblingsOf(*this).size()) - 1); }

void Element::SetParent(Element* newParent) {
    if (newParent == _parent) return;
    if (_removed || !alive() || (newParent && (newParent->_removed || !newParent->alive()))) {
        Log::Error("SetParent refused : " + name + " or its new parent is destroyed");
        return;
    }
    // IsChildOf is true for the element itself, so it cannot become its own parent either. A cycle
    // here would make the upward walks, such as activeInHierarchy, run forever.
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("SetParent refused : " + newParent->name + " is inside " + name);
        return;
    }
    _world->Adopt(_world->Detach(*this), newParent);
    // The new ancestors may be active where the old ones were not, or the reverse, so the
    // components below need their state worked out again, after the move.
    _world->RefreshSubtree(*this);
    MarkChanged();
}

bool Element::IsChildOf(const Element& ancestor) const {
    for (const Element* e = this; e; e = e->_parent)
        if (e == &ancestor) return true;
    return false;
}

Element& Element::AddChild(std::string childName) {
    auto child = std::make_unique<Element>(Key{}, *_world, std::move(childName));
    child->_parent = this;
    Element& ref = *child;
    _children.push_back(std::move(child));
    MarkChanged();
    return ref;
}

// ---------------------------------------------------------------- active state

void Element::SetActive(bool active) {
    if (active == _activeSelf) return;
    _activeSelf = active;
    // An element that has left the tree keeps the new flag but triggers no callbacks or layout.
    if (_removed) return;
    _world->RefreshSubtree(*this);
    MarkChanged();
}

bool Element::activeInHierarchy() const {
    for (const Element* e = this; e; e = e->_parent)
        if (!e->_activeSelf || !e->alive()) return false;
    return true;
}

// Inherited: one persistent ancestor is enough to keep the whole subtree.
bool Element::persistent() const {
    for (const Element* e = this; e; e = e->_parent)
        if (e->_persistent) return true;
    return false;
}

// ---------------------------------------------------------------- rectangle

void Element::SetAnchorMin(Vector2 value) {
    // The comma puts both steps under the `if`, so a refused value changes nothing and marks
    // nothing.
    if (Accept(*this, "SetAnchorMin", IsFinite(value))) _anchorMin = value, MarkChanged();
}

void Element::SetAnchorMax(Vector2 value) {
    if (Accept(*this, "SetAnchorMax", IsFinite(value))) _anchorMax = value, MarkChanged();
}

void Element::SetAnchors(Vector2 min, Vector2 max) {
    // Both points are checked before either is stored, so a bad one cannot leave a half-updated
    // pair.
    if (Accept(*this, "SetAnchors", IsFinite(min) && IsFinite(max))) _anchorMin = min, _anchorMax = max, MarkChanged();
}

void Element::SetPivot(Vector2 value) {
    if (Accept(*this, "SetPivot", IsFinite(value))) _pivot = value, MarkChanged();
}

void Element::SetSizeDelta(Vector2 value) {
    if (Accept(*this, "SetSizeDelta", IsFinite(value))) _sizeDelta = value, MarkChanged();
}

void Element::SetAnchoredPosition(Vector2 value) {
    // A move alone changes no size a layout reads: it needs a repaint, not a layout pass.
    if (Accept(*this, "SetAnchoredPosition", IsFinite(value))) _anchoredPosition = value, _world->RequestRepaint();
}

void Element::SetLocalScale(Vector3 value) {
    bool finite = std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
    if (Accept(*this, "SetLocalScale", finite)) _localScale = value, MarkChanged();
}

// Pivot and local scale stay as they are, so a scaled element does not cover its parent exactly.
void Element::Stretch() {
    _anchorMin = {0.f, 0.f};
    _anchorMax = {1.f, 1.f};
    _sizeDelta = {0.f, 0.f};
    _anchoredPosition = {0.f, 0.f};
    MarkChanged();
}

void Element::SetSizeWithCurrentAnchors(Axis axis, float size) {
    if (!Accept(*this, "SetSizeWithCurrentAnchors", std::isfinite(size))) return;
    Rect pr = parentRect();
    // Solves the size formula for sizeDelta. In a parent 400 wide with anchors 0.25 and 0.75, a
    // size of 300 gives 300 - 400 * 0.5 = 100. The anchors stay, so the size still follows the
    // parent when that resizes later.
    if (axis == Axis::Horizontal) _sizeDelta.x = size - pr.width * (_anchorMax.x - _anchorMin.x);
    else _sizeDelta.y = size - pr.height * (_anchorMax.y - _anchorMin.y);
    MarkChanged();
}

void Element::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    if (!Accept(*this, "SetInsetAndSizeFromParentEdge", std::isfinite(inset) && std::isfinite(size))) return;
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool farEdge = edge == Edge::Right || edge == Edge::Bottom;
    float anchor = farEdge ? 1.f : 0.f;
    // References select the axis once; the fields of the other axis are left alone.
    float& aMin = vertical ? _anchorMin.y : _anchorMin.x;
    float& aMax = vertical ? _anchorMax.y : _anchorMax.x;
    float& delta = vertical ? _sizeDelta.y : _sizeDelta.x;
    float& position = vertical ? _anchoredPosition.y : _anchoredPosition.x;
    float pivot = vertical ? _pivot.y : _pivot.x;
    aMin = aMax = anchor;
    delta = size;
    // The position is that of the pivot, not of the edge. Right edge, inset 10, size 100, pivot
    // 0.5: -10 - 50 = -60, so in a parent 400 wide the pivot is at 340 and the element spans 290
    // to 390.
    position = farEdge ? -inset - size * (1.f - pivot) : inset + size * pivot;
    MarkChanged();
}

Element::Placement Element::ScreenPlacement() {
    return {{0.f, 0.f, Screen::width(), Screen::height()}, {0.f, 0.f}, {1.f, 1.f}};
}

Element::Placement Element::PlacedIn(const Placement& parent) const {
    const Rect& pr = parent.rect;
    float width = std::max(0.f, Finite((_anchorMax.x - _anchorMin.x) * pr.width + _sizeDelta.x));
    float height = std::max(0.f, Finite((_anchorMax.y - _anchorMin.y) * pr.height + _sizeDelta.y));
    // The pivot point in the parent's own space, whose origin is the parent's pivot. A parent 200
    // wide with pivot 0.5 has pr.x = -100, so centred anchors give -100 + 100 = 0 plus the
    // anchored position.
    Vector2 local{pr.x + pr.width * (_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x) + _anchoredPosition.x,
                  pr.y + pr.height * (_anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y) + _anchoredPosition.y};
    Placement placed;
    placed.rect = {-_pivot.x * width, -_pivot.y * height, width, height};
    // The offset takes the parent's scale; this element's own scale applies around its pivot and
    // so does not move it.
    placed.pivotOnScreen = {Finite(parent.pivotOnScreen.x + local.x * parent.scale.x),
                            Finite(parent.pivotOnScreen.y + local.y * parent.scale.y)};
    placed.scale = {parent.scale.x * _localScale.x, parent.scale.y * _localScale.y};
    return placed;
}

Element::Placement Element::placement() const {
    const Element* chain[256];
    int depth = 0;
    // Gathered from this element upwards, then placed from the root down, because each placement
    // needs its parent's. The fixed array spares an allocation per query.
    for (const Element* e = this; e && depth < 256; e = e->parent()) chain[depth++] = e;
    Placement placed = ScreenPlacement();
    for (int i = depth - 1; i >= 0; --i) placed = chain[i]->PlacedIn(placed);
    return placed;
}

Rect Element::Placement::ScreenRect() const {
    float x0 = pivotOnScreen.x + rect.x * scale.x, x1 = pivotOnScreen.x + rect.xMax() * scale.x;
    float y0 = pivotOnScreen.y + rect.y * scale.y, y1 = pivotOnScreen.y + rect.yMax() * scale.y;
    // A negative scale swaps the two edges. With rect -50 to 50, scale -1 and pivot at 200, x0 is
    // 250 and x1 is 150, which gives x 150 and width 100.
    return {Finite(std::min(x0, x1)), Finite(std::min(y0, y1)), Finite(std::fabs(x1 - x0)), Finite(std::fabs(y1 - y0))};
}

Rect Element::rect() const { return placement().rect; }

Rect Element::parentRect() const {
    return _parent ? _parent->rect() : Rect{0.f, 0.f, Screen::width(), Screen::height()};
}

Rect Element::screenRect() const { return placement().ScreenRect(); }

Vector2 Element::lossyScale() const { return placement().scale; }

Vector2 Element::LocalToScreenPoint(Vector2 local) const {
    Placement p = placement();
    return {Finite(p.pivotOnScreen.x + local.x * p.scale.x), Finite(p.pivotOnScreen.y + local.y * p.scale.y)};
}

bool Element::ScreenToLocalPoint(Vector2 screen, Vector2& local) const {
    Placement p = placement();
    if (p.scale.x == 0.f || p.scale.y == 0.f || !IsFinite(screen)) return false;
    Vector2 result{(screen.x - p.pivotOnScreen.x) / p.scale.x, (screen.y - p.pivotOnScreen.y) / p.scale.y};
    // A tiny scale can overflow the division; that fails too, with `local` left as it was.
    if (!IsFinite(result)) return false;
    local = result;
    return true;
}

bool Element::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    // Tested in the element's own space, so mirroring and scaling need no special case. An element
    // with a zero scale contains no point.
    return ScreenToLocalPoint(screen, local) && rect().Contains(local);
}

// ---------------------------------------------------------------- components

Component* Element::GetComponentAt(int index) const {
    // Unlike GetComponent, this also returns a component whose destruction was requested, and a
    // bad index is not logged.
    if (index < 0 || index >= componentCount()) return nullptr;
    return _components[static_cast<size_t>(index)].get();
}

Component& Element::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // Set before OnAttached, since an Awake run from there may use element() or world(). The
    // reference stays valid when the vector grows, because the vector moves pointers and not
    // components.
    ref._element = this;
    _components.push_back(std::move(component));
    _world->OnAttached(ref);
    MarkChanged();
    return ref;
}

void Element::MarkChanged() {
    _world->RequestRepaint();
    // Layout code uses these same setters, so marking the layout dirty during its own pass would
    // make each pass ask for another.
    if (_world->phase() != FramePhase::Layout) _world->MarkLayoutDirty();
}

}  // namespace Engine
