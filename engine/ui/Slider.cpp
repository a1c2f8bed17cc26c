/*
 * Keeps a number within a range and shows it through the anchors of the fill and the handle.
 * Pointer input is turned into a 0..1 position along the track, keys into steps, and both end in
 * Set, which clamps, compares, redraws and then notifies. A press, click or drag is first checked
 * against InScrollView, which decides when the pointer may change the value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Element.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

void Slider::SetRange(float minValue, float maxValue) {
    if (std::isnan(minValue) || std::isnan(maxValue)) return;
    if (minValue > maxValue) std::swap(minValue, maxValue);
    // Whole-number ends are what keep ClampValue inside the range, since it rounds after clamping:
    // 0.4..9.6 becomes 0..10.
    if (_wholeNumbers) minValue = std::round(minValue), maxValue = std::round(maxValue);
    _minValue = minValue;
    _maxValue = maxValue;
    // The new ends must be stored first, because Set clamps against them and listeners may read
    // them.
    Set(_value, true);
    // Set returns early when the value is unchanged, yet its place on the track may have moved: 5
    // lies at 0.5 in 0..10 but at 0.25 in 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    // Setting the same range again rounds its ends and the value; turning whole numbers off does
    // not bring back the earlier fractions.
    SetRange(_minValue, _maxValue);
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
    if (_maxValue <= _minValue) return 0.f;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float value) {
    if (std::isnan(value)) return;
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(value, 0.f, 1.f));
}

void Slider::SetFillRect(Element* element) {
    _fillRect = element;
    UpdateVisuals();
}

void Slider::SetHandleRect(Element* element) {
    _handleRect = element;
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    value = std::clamp(value, _minValue, _maxValue);
    if (_wholeNumbers) value = std::round(value);
    return value;
}

// Returns true for a handled key even at the end of the range, where the clamped value does not
// change.
bool Slider::OnUpdateSelected(const InputEvent& event) {
    if (event.type != InputEventType::KeyDown || !IsInteractable()) return false;
    const float step = _wholeNumbers ? 1.f : (_maxValue - _minValue) / 10.f;
    // Keys follow the track: on a reversed one, right (up) still moves the handle right (up).
    const bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    const float towardsEnd = reversed ? -step : step;
    switch (event.key) {
        case KeyCode::RightArrow:
        case KeyCode::UpArrow: SetValue(_value + towardsEnd); return true;
        case KeyCode::LeftArrow:
        case KeyCode::DownArrow: SetValue(_value - towardsEnd); return true;
        case KeyCode::Home: SetValue(_minValue); return true;
        case KeyCode::End: SetValue(_maxValue); return true;
        default: return false;
    }
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) return;
    value = ClampValue(value);
    // Compared after clamping and rounding, so with whole numbers a drag from 3.2 to 3.4 stays at
    // 3 and raises nothing.
    if (value == _value) return;
    _value = value;
    // Done before the event, so listeners find the anchors already matching the value.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(_value);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool reverse = _direction == Direction::RightToLeft || _direction == Direction::BottomToTop;
    // Anchors run from the top-left (0, 0); "reverse" directions grow from the far side.
    float from = reverse ? 1.f - n : 0.f;
    float to = reverse ? 1.f : n;
    // With n = 0.25, BottomToTop fills from 0.75 to 1 and puts the handle at 0.75, a quarter of
    // the way up.
    float at = reverse ? 1.f - n : n;
    if (Element* fill = _fillRect.get()) {
        if (vertical()) fill->SetAnchors({0.f, from}, {1.f, to});
        else fill->SetAnchors({from, 0.f}, {to, 1.f});
    }
    if (Element* handle = _handleRect.get()) {
        if (vertical()) handle->SetAnchors({0.f, at}, {1.f, at});
        else handle->SetAnchors({at, 0.f}, {at, 1.f});
    }
}

// The handle's parent comes first because the handle's anchors are fractions of it; measuring the
// pointer there keeps the handle under the pointer.
Element* Slider::Track() const {
    if (Element* handle = _handleRect.get(); handle && handle->parent()) return handle->parent();
    if (Element* fill = _fillRect.get(); fill && fill->parent()) return fill->parent();
    return &element();
}

void Slider::UpdateDrag(const PointerEventData& data) {
    Element* track = Track();
    Vector2 local;
    if (!track->ScreenToLocalPoint(data.position, local)) return;
    Rect rect = track->rect();
    float length = vertical() ? rect.height : rect.width;
    if (length <= 0.f) return;
    // The rectangle's origin need not be 0: with x = -100 and width 200, a local x of 50 gives
    // 0.75, which RightToLeft turns into 0.25 below. Positions past either end are clamped to it.
    float t = vertical() ? (local.y - rect.y) / length : (local.x - rect.x) / length;
    t = std::clamp(t, 0.f, 1.f);
    if (_direction == Direction::RightToLeft || _direction == Direction::BottomToTop) t = 1.f - t;
    SetNormalizedValue(t);
}

// The search starts at the parent, so a ScrollRect on the slider's own element does not count. Any
// ScrollRect found higher up does, whichever way it scrolls.
bool Slider::InScrollView() const {
    const Element* parent = element().parent();
    return parent && parent->GetComponentInParent<ScrollRect>();
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // This and OnPointerClick test InScrollView in opposite ways, so a tap sets the value in just
    // one of them.
    if (data.button == 0 && IsInteractable() && !InScrollView()) UpdateDrag(data);
}

void Slider::OnPointerClick(PointerEventData& data) {
    if (data.button == 0 && IsInteractable() && InScrollView()) UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button == 0 && IsInteractable()) UpdateDrag(data);
}

bool Slider::AcceptsDragDirection(const PointerEventData& data) const {
    if (!InScrollView()) return true;
    const Vector2 moved = data.position - data.pressPosition;
    // A move of (12, 5) is accepted by a horizontal slider and refused by a vertical one; an exact
    // diagonal is accepted by both.
    return vertical() ? std::abs(moved.y) >= std::abs(moved.x) : std::abs(moved.x) >= std::abs(moved.y);
}

// Outside a scroll view the value follows the pointer at once; inside, the drag waits for
// its threshold, which tells a move along the track from a scroll.
void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    if (!InScrollView()) data.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::OnDestroy() { onValueChanged.RemoveAllListeners(); }

}  // namespace Engine
