/*
 * Turns pointer, focus and interactable changes into one visual state and fades the target graphic
 * to that state's colour. The event handlers only record flags, then call EvaluateAndTransition,
 * which works the state out afresh and passes it to DoStateTransition. As the state itself is not
 * stored, any new input to it must be followed by another evaluation, or the old tint stays on
 * screen.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Element.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    if (!value) {
        // The flag is already false here, so a state worked out while the focus is being cleared
        // comes out as Disabled.
        if (EventSystem* events = EventSystem::current(); events && events->currentSelected() == &element())
            events->SetSelected(nullptr);
    }
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(element()); }

void Selectable::SetColors(const ColorBlock& colors) {
    if (_colors == colors) return;
    _colors = colors;
    EvaluateAndTransition(true);
}

void Selectable::SetTransition(Transition transition) {
    _transition = transition;
    // DoStateTransition does nothing for None, so the last tint would stay; white leaves the
    // graphic's own colour as it is.
    if (Graphic* graphic = _targetGraphic.get(); graphic && transition == Transition::None)
        graphic->CrossFadeColor(Color::White(), 0.f);
    EvaluateAndTransition(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    EvaluateAndTransition(true);
}

// The order of the tests is the priority. A focused widget under the pointer shows Selected, not
// Highlighted; dragging off while held drops Pressed and falls back to Selected or Normal.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown && _pointerInside) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::current()) events->SetSelected(&element());
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != 0) return;
    if (IsInteractable() && SelectsOnPress()) Select();
    // Recorded even when not interactable, so a widget enabled during the press shows Pressed at
    // once.
    _pointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != 0) return;
    _pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect() {
    _hasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect() {
    _hasSelection = false;
    EvaluateAndTransition();
}

void Selectable::Awake() {
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { EvaluateAndTransition(true); }

void Selectable::OnDisable() {
    // Cleared so that a widget enabled again does not start out pressed, hovered or focused from
    // before.
    _pointerDown = _pointerInside = _hasSelection = false;
    EvaluateAndTransition(true);
}

void Selectable::EvaluateAndTransition(bool instant) { DoStateTransition(currentSelectionState(), instant); }

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (_transition != Transition::ColorTint) return;
    Graphic* graphic = _targetGraphic.get();
    if (!graphic) return;
    Color tint;
    switch (state) {
        case SelectionState::Normal: tint = _colors.normalColor; break;
        case SelectionState::Highlighted: tint = _colors.highlightedColor; break;
        case SelectionState::Pressed: tint = _colors.pressedColor; break;
        case SelectionState::Selected: tint = _colors.selectedColor; break;
        case SelectionState::Disabled: tint = _colors.disabledColor; break;
    }
    float m = _colors.colorMultiplier;
    // The multiplier scales alpha too: at 2, the default disabled alpha of 0.5 becomes 1.
    tint = {tint.r * m, tint.g * m, tint.b * m, tint.a * m};
    graphic->CrossFadeColor(tint, instant ? 0.f : _colors.fadeDuration);
}

}  // namespace Engine
