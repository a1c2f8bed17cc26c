#pragma once
// The base of interactive widgets: the interactable flag and the colour transition of a
// target graphic through five states. The state's colour (× colorMultiplier) is faded in
// over fadeDuration and multiplies the graphic's own colour.
//   Disabled    not interactable (itself or through a canvas group)
//   Pressed     pointer down on it and still over it
//   Highlighted pointer over it
//   Selected    it has the keyboard focus
//   Normal      otherwise

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;  // real seconds

    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class Transition { None, ColorTint };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // The flag and every canvas group above.
    bool IsInteractable() const;
    // Shows the state again after a canvas group above changed.
    void OnCanvasGroupChanged() { EvaluateAndTransition(); }

    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    Transition transition() const { return _transition; }
    void SetTransition(Transition transition);
    // Defaults to the graphic on the same element (looked for at Awake).
    Graphic* targetGraphic() const { return _targetGraphic.get(); }
    void SetTargetGraphic(Graphic* graphic);

    SelectionState currentSelectionState() const;
    // Gives it the keyboard focus.
    void Select();
    // Whether Tab stops on it (an overlay that only closes a drawer does not).
    bool navigable() const { return _navigable; }
    void SetNavigable(bool value) { _navigable = value; }
    // Tab (or Shift+Tab) has just given it the focus.
    virtual void OnNavigatedTo() {}

    // IPointer*/ISelect handlers: keep the state.
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Applies the state's colour; `instant` skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);
    // Whether a press takes the keyboard focus (a text field waits for the click instead).
    virtual bool SelectsOnPress() const { return true; }
    bool isPointerInside() const { return _pointerInside; }
    bool isPointerDown() const { return _pointerDown; }
    bool hasSelection() const { return _hasSelection; }

private:
    bool _interactable = true;
    bool _navigable = true;
    ColorBlock _colors;
    Transition _transition = Transition::ColorTint;
    Handle<Graphic> _targetGraphic;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
};

}  // namespace Engine
