#pragma once
// The UI toolkit on a world: installs its input pass (the event system), its layout
// pass (LayoutRebuilder) and its paint pass (every visible graphic, in tree order,
// through one Painter at the screen's scale). Make one after the world and keep it
// while the world runs; destroying it removes the passes.
//
// Paint order and effects: an element paints its graphics, then its children in order;
// the debug lines come over everything, and pending screen captures are taken last.
// Inactive elements, disabled graphics and their subtrees (for elements) are skipped;
// a RectMask clips its subtree to its rectangle; a CanvasGroup multiplies its subtree's
// alpha; an element's scale scales what it and its subtree paint. The focus ring comes
// over the world, around the focused element, when the keyboard put the focus there.

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Element.h"
#include "engine/core/PixelBuffer.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

class Canvas;
class Element;
class Painter;
class World;

// The focus ring: a line on a wider halo, so that it shows on light and dark alike.
struct FocusRingStyle {
    Color line = Color::White();
    Color halo = Color::Black();
    float lineWidth = 2.5f;
    float haloWidth = 6.f;
    float gap = 3.f;  // between the element's edge and the middle of the line
    float cornerRadius = 8.f;  // of the line's middle

    friend bool operator==(const FocusRingStyle&, const FocusRingStyle&) = default;
};

class UISystem {
public:
    explicit UISystem(World& world);
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // The most recently made UI system still alive.
    static UISystem* current();

    World& world() const { return _world; }
    EventSystem& eventSystem() { return _eventSystem; }

    // What the frame is cleared to before painting.
    const Color& clearColor() const { return _clearColor; }
    void SetClearColor(const Color& color);

    const FocusRingStyle& focusRingStyle() const { return _focusRingStyle; }
    void SetFocusRingStyle(const FocusRingStyle& style);

    // Paints every root of the world (the paint pass; benchmarks call it directly).
    void PaintWorld(Painter& painter);
    // Paints one subtree as the paint pass would.
    static void PaintElement(Painter& painter, Element& element);

private:
    // `parent` is where the element's parent stands: each element is placed once on the way down.
    static void PaintElement(Painter& painter, Element& element, const Element::Placement& parent);
    void PaintFrame(PixelBuffer& buffer);
    void PaintFocusRing(Painter& painter);

    World& _world;
    EventSystem _eventSystem;
    Color _clearColor = Color::Black();
    FocusRingStyle _focusRingStyle;
    struct Target;
    std::unique_ptr<Target> _target;  // canvas and painter kept while the frame buffer stays the same
    UISystem* _previous = nullptr;
};

}  // namespace Engine
