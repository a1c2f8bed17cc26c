#pragma once
// A scroll view: its content element moves inside a viewport (the viewport's RectMask
// clips it) when dragged or scrolled with the wheel. After a drag the content glides on
// (inertia) and slows by decelerationRate per second; elastic movement lets it go past
// the edges and springs back in `elasticity` seconds, clamped movement stops at the
// edges. Content smaller than the viewport stays at its top (left) edge. With reduced
// motion the glide and the spring jump to where they would come to rest.
//
// Normalised positions: vertical 1 = top of the content shown, 0 = its bottom;
// horizontal 0 = left, 1 = right. onValueChanged is raised with (horizontal, vertical)
// whenever the content moves.

#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/core/Vectors.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Element;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Element* content() const { return _content.get(); }
    void SetContent(Element* content);
    // Its own element unless set.
    Element* viewport() const;
    void SetViewport(Element* viewport);

    bool horizontal() const { return _horizontal; }
    bool vertical() const { return _vertical; }
    void SetHorizontal(bool value) { _horizontal = value; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // The share of the speed kept after one second (0..1).
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    // Logical units per wheel notch.
    float scrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }

    // Logical units per second (y down), as the inertia moves the content.
    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity);
    void StopMovement();
    bool isDragging() const { return _dragging; }

    // Keyboard scrolling: both move at once, stop any glide and stay inside the content.
    // By `pages` viewport heights (widths for a sideways-only view), positive towards the end.
    void ScrollByPages(float pages);
    // As little as needed for `target` (inside the content) to show whole, `margin` clear of
    // the viewport's edges; a target taller than the viewport shows its top (left) edge.
    void ScrollToShow(const Element& target, float margin = 0.f);

    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);

    UIEvent<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Bounds {
        Rect view;     // the viewport, in the viewport's screen space
        Rect content;  // the content's rectangle there
    };
    Bounds GetBounds() const;
    // How far the content must move to be back inside (0 when it is).
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 anchoredPosition);
    // Moves the content by `delta` (its own position units), held inside unless unrestricted.
    void MoveContent(Vector2 delta);
    float RubberDelta(float overStretching, float viewSize) const;
    // Reduced motion: the glide's end at once, inside the edges.
    void JumpToRest();
    void SetNormalized(int axis, float value);

    Handle<Element> _content;
    Handle<Element> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 40.f;

    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStartLocal;
    Vector2 _contentStartPosition;
    Vector2 _prevPosition;
    bool _hasPrevPosition = false;
};

}  // namespace Engine
