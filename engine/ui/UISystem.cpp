/*
 * Hooks event handling, layout and painting into a World as callbacks, and draws its frames. A
 * frame is painted by walking the element trees down from the roots, handing each element its
 * parent's placement. Clip and alpha are pushed on the painter before an element's graphics and
 * popped after its children, so they cover the subtree. Instances are chained through g_current,
 * which returns to the previous one when the current one is destroyed.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Painter.h"
#include "engine/draw/ScreenCapture.h"
#include "engine/scene/DebugLines.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask.h"

namespace Engine {

namespace {
UISystem* g_current = nullptr;
}

// Members are initialised in the order they are declared, so canvas must stay before painter,
// which is built on it. source remembers the buffer for the comparison in PaintFrame.
struct UISystem::Target {
    explicit Target(const PixelBuffer& buffer, float scale) : source(buffer), canvas(buffer), painter(canvas, scale) {}
    PixelBuffer source;
    Canvas canvas;
    Painter painter;
};

UISystem::UISystem(World& world) : _world(world), _previous(g_current) {
    g_current = this;
    _world.SetInputPass([this] { _eventSystem.Process(Input::events()); });
    _world.SetLayoutPass([this] { LayoutRebuilder::RebuildAll(_world); });
    _world.SetPaintPass([this](PixelBuffer& buffer) { PaintFrame(buffer); });
    _world.RequestRepaint();
    _world.MarkLayoutDirty();
}

UISystem::~UISystem() {
    // The installed passes capture this, so they are replaced by empty ones before the object goes
    // away.
    _world.SetInputPass({});
    _world.SetLayoutPass({});
    _world.SetPaintPass({});
    if (g_current == this) g_current = _previous;
}

UISystem* UISystem::current() { return g_current; }

void UISystem::SetClearColor(const Color& color) {
    _clearColor = color;
    _world.RequestRepaint();
}

void UISystem::SetFocusRingStyle(const FocusRingStyle& style) {
    if (_focusRingStyle == style) return;
    _focusRingStyle = style;
    _world.RequestRepaint();
}

void UISystem::PaintFocusRing(Painter& painter) {
    const Element* focused = _eventSystem.currentSelected();
    if (!focused || !_eventSystem.focusVisible()) return;
    // Cut where the views it is in cut it, so that a ring scrolled away does not float.
    Rect clip{0.f, 0.f, Screen::width(), Screen::height()};
    // Starts at the parent: a RectMask on the focused element itself does not cut its ring.
    for (const Element* e = focused->parent(); e; e = e->parent()) {
        if (!e->GetComponent<RectMask>()) continue;
        const Rect view = e->screenRect();
        const float x = std::max(clip.x, view.x), y = std::max(clip.y, view.y);
        // Rectangles that do not meet give a negative size, which the check after the loop
        // catches: 0 to 100 against 120 to 200 gives a width of 100 - 120 = -20.
        clip = {x, y, std::min(clip.xMax(), view.xMax()) - x, std::min(clip.yMax(), view.yMax()) - y};
    }
    if (clip.width <= 0.f || clip.height <= 0.f) return;
    const FocusRingStyle& style = _focusRingStyle;
    const Rect own = focused->screenRect();
    // A stroke runs inside its rectangle: each one's rectangle reaches half its width past the ring's middle.
    auto around = [&own, &style](float width) {
        // With the default style the halo's rectangle reaches 3 + 6 / 2 = 6 past the element and
        // the line's 3 + 2.5 / 2 = 4.25, so both strokes have their middle 3 outside the edge.
        const float out = style.gap + width / 2.f;
        return PaintRect{own.x - out, own.y - out, own.width + 2.f * out, own.height + 2.f * out};
    };
    // The clip is widened by the halo's full reach; otherwise an element flush with the edge of
    // its view would lose the ring on that side.
    const float outside = style.gap + style.haloWidth / 2.f;
    painter.PushClip({clip.x - outside, clip.y - outside, clip.width + 2.f * outside, clip.height + 2.f * outside});
    painter.StrokeRect(around(style.haloWidth), style.halo, style.haloWidth, style.cornerRadius + style.haloWidth / 2.f);
    painter.StrokeRect(around(style.lineWidth), style.line, style.lineWidth, style.cornerRadius + style.lineWidth / 2.f);
    painter.PopClip();
}

void UISystem::PaintFrame(PixelBuffer& buffer) {
    float scale = Screen::scaleFactor();
    bool same = _target && _target->source.data == buffer.data && _target->source.width == buffer.width &&
                _target->source.height == buffer.height && _target->source.stride == buffer.stride;
    // A buffer with another address, size or stride needs a new canvas and painter; a changed
    // scale alone is handed to the existing painter.
    if (!same) _target = std::make_unique<Target>(buffer, scale);
    Painter& painter = _target->painter;
    if (painter.scale() != scale) painter.SetScale(scale);
    painter.Reset();
    painter.Clear(_clearColor);
    PaintWorld(painter);
    PaintFocusRing(painter);
    DebugLines::Paint(painter);
    painter.Flush();
    ScreenCapture::ServePending(buffer);
}

void UISystem::PaintWorld(Painter& painter) {
    for (int i = 0; i < _world.rootCount(); ++i) {
        Element* root = _world.GetRoot(i);
        if (root && root->activeInHierarchy()) PaintElement(painter, *root);
    }
}

namespace {

void PaintGraphic(Painter& painter, Graphic& graphic, const Rect& screen, Vector2 scale) {
    if (scale.x == 1.f && scale.y == 1.f) {
        PaintRect rect{screen.x, screen.y, screen.width, screen.height};
        if (painter.IsVisible(rect)) graphic.OnPaint(painter, rect);
        return;
    }
    // Nothing would show at a zero scale, and the division below needs both factors to be nonzero.
    if (scale.x == 0.f || scale.y == 0.f) return;
    painter.PushTransform({screen.x, screen.y}, scale);
    // The graphic paints in its own unscaled units: 200 wide on screen at scale 2 becomes a
    // rectangle 100 wide, which the transform doubles again.
    graphic.OnPaint(painter, {0.f, 0.f, screen.width / scale.x, screen.height / scale.y});
    painter.PopTransform();
}

}  // namespace

void UISystem::PaintElement(Painter& painter, Element& element) {
    const Element* parent = element.parent();
    PaintElement(painter, element, parent ? parent->placement() : Element::ScreenPlacement());
}

void UISystem::PaintElement(Painter& painter, Element& element, const Element::Placement& parent) {
    // Effects are gathered before anything is painted, so a CanvasGroup or RectMask also covers
    // graphics that precede it in the component list.
    float alpha = 1.f;
    bool clip = false;
    for (int i = 0; i < element.componentCount(); ++i) {
        Component* c = element.GetComponentAt(i);
        if (!c || !c->alive() || !c->enabled()) continue;
        if (auto* group = ComponentCast<CanvasGroup>(c)) alpha *= group->alpha();
        else if (ComponentCast<RectMask>(c)) clip = true;
    }
    if (alpha <= 0.f) return;

    const Element::Placement placed = element.PlacedIn(parent);
    Rect screen = placed.ScreenRect();
    if (clip) {
        PaintRect clipRect{screen.x, screen.y, screen.width, screen.height};
        // The whole subtree can be skipped here because the mask confines it. Without a mask no
        // such test is made, as children may lie outside their parent.
        if (!painter.IsVisible(clipRect)) return;
        painter.PushClip(clipRect);
    }
    if (alpha < 1.f) painter.PushAlpha(alpha);

    for (int i = 0; i < element.componentCount(); ++i) {
        auto* graphic = ComponentCast<Graphic>(element.GetComponentAt(i));
        if (graphic && graphic->alive() && graphic->enabled()) PaintGraphic(painter, *graphic, screen, placed.scale);
    }
    for (int i = 0; i < element.childCount(); ++i) {
        Element* child = element.GetChild(i);
        if (child && child->activeSelf() && child->alive()) PaintElement(painter, *child, placed);
    }

    // Popped in the reverse order of the pushes and under the same conditions. The early returns
    // above come before the first push, so the painter's stack stays balanced.
    if (alpha < 1.f) painter.PopAlpha();
    if (clip) painter.PopClip();
}

}  // namespace Engine
