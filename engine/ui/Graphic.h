#pragma once
// The base of everything that paints: a colour, the raycast-target flag and a paint
// call. Changes that show request a repaint; changes that alter a size mark the layout.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vectors.h"
#include "engine/draw/PaintRect.h"

namespace Engine {

class Painter;

class Graphic : public Component {
public:
    const Color& color() const { return _color; }
    void SetColor(const Color& color);

    // Whether the event system can hit it (and so whether it blocks what lies under it).
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value);

    // The colour a selectable's state multiplies in, faded over `duration` real seconds
    // (0 or an inactive element: at once).
    void CrossFadeColor(const Color& target, float duration);
    const Color& crossFadeColor() const { return _crossFade; }
    // color × cross-fade colour: what is painted.
    Color paintColor() const;

    // Paints the graphic into `rect`, its rectangle in the painter's logical space.
    virtual void OnPaint(Painter& painter, const PaintRect& rect) = 0;
    // Beyond the rectangle test the event system makes (default: every point counts).
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const;

    // Requests a repaint of the world.
    void SetVerticesDirty();
    // Marks the layout for the next layout pass (and repaints).
    void SetLayoutDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Fade(Color from, Color to, float duration);

    Color _color = Color::White();
    Color _crossFade = Color::White();
    Color _fadeTarget = Color::White();
    bool _raycastTarget = true;
    RoutineHandle _fade;
};

// Multiplies two colours channel by channel.
Color MultiplyColors(const Color& a, const Color& b);
Color LerpColor(const Color& a, const Color& b, float t);

}  // namespace Engine
