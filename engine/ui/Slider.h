#pragma once
// A value between minValue and maxValue, set by pressing and dragging along its track.
// Inside a scroll view a press only arms it, so that the view can scroll across it: a
// tap sets the value where it lands, a drag along the track moves it, and a drag across
// the track goes to the scroll view.
// The value is clamped (and rounded when wholeNumbers); onValueChanged is raised only
// when the value really changes. The fill rectangle's far anchor and the handle's
// anchors follow the value; the track is the handle's parent (or the fill's parent, or
// the slider itself). With the keyboard focus the arrow keys move it one step (a whole
// number, else a tenth of the range): right and up towards maxValue, left and down back
// (as the track runs), Home and End to its ends.

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Element;

class Slider : public Selectable,
               public IPointerClickHandler,
               public IDragHandler,
               public IInitializePotentialDragHandler,
               public IUpdateSelectedHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    // A range set backwards is swapped; the value is clamped into the new range (and notified).
    void SetRange(float minValue, float maxValue);
    void SetMinValue(float value) { SetRange(value, _maxValue); }
    void SetMaxValue(float value) { SetRange(_minValue, value); }
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    Direction direction() const { return _direction; }
    void SetDirection(Direction direction);

    float value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 along the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    Element* fillRect() const { return _fillRect.get(); }
    void SetFillRect(Element* element);
    Element* handleRect() const { return _handleRect.get(); }
    void SetHandleRect(Element* element);

    UIEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    bool AcceptsDragDirection(const PointerEventData& data) const override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    bool OnUpdateSelected(const InputEvent& event) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    Element* Track() const;
    bool vertical() const { return _direction == Direction::BottomToTop || _direction == Direction::TopToBottom; }
    bool InScrollView() const;

    float _minValue = 0.f;
    float _maxValue = 1.f;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    float _value = 0.f;
    Handle<Element> _fillRect;
    Handle<Element> _handleRect;
};

}  // namespace Engine
