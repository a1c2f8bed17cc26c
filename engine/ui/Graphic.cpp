/*
 * Combines a graphic's own colour with a cross-fade tint and asks for a repaint or layout when
 * either changes. CrossFadeColor sets the tint at once or starts the Fade routine, which moves it
 * a step per frame. At most one fade runs, held in _fade, and disabling ends it.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

Color MultiplyColors(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color LerpColor(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void Graphic::SetColor(const Color& color) {
    if (_color == color) return;
    _color = color;
    SetVerticesDirty();
}

void Graphic::SetRaycastTarget(bool value) { _raycastTarget = value; }

void Graphic::CrossFadeColor(const Color& target, float duration) {
    // Stopped before the comparison below; otherwise a request for the tint shown right now would
    // return while the old fade went on changing it.
    if (_fade) StopRoutine(_fade);
    _fadeTarget = target;
    if (target == _crossFade) return;
    if (duration <= 0.f || !isActiveAndEnabled()) {
        _crossFade = target;
        SetVerticesDirty();
        return;
    }
    _fade = StartRoutine(Fade(_crossFade, target, duration));
}

Routine Graphic::Fade(Color from, Color to, float duration) {
    double start = Time::realtimeSinceStartup();
    for (;;) {
        // At 0.05 s of a 0.2 s fade t is 0.25, so a channel going from 1 to 0.6 stands at 0.9. A
        // late frame gives t above 1, which LerpColor clamps to the target.
        auto t = static_cast<float>((Time::realtimeSinceStartup() - start) / duration);
        _crossFade = LerpColor(from, to, t);
        SetVerticesDirty();
        if (t >= 1.f) break;
        co_await NextFrame{};
    }
}

Color Graphic::paintColor() const { return MultiplyColors(_color, _crossFade); }

bool Graphic::IsRaycastLocationValid(Vector2) const { return true; }

void Graphic::SetVerticesDirty() { world().RequestRepaint(); }

void Graphic::SetLayoutDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(element());
    SetVerticesDirty();
}

void Graphic::OnEnable() { SetLayoutDirty(); }

void Graphic::OnDisable() {
    // A fade cut short lands on its target, so the colour is right when it shows again.
    if (_fade) StopRoutine(_fade);
    _crossFade = _fadeTarget;
    SetLayoutDirty();
}

}  // namespace Engine
