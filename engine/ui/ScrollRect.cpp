/*
 * Moves a content element behind a viewport in answer to drags, the wheel, paging and code, and
 * lets it glide or spring back frame by frame. Rectangles are compared on the screen but the
 * content moves in its parent's units, so ScreenToParentUnits stands between the two.
 * CalculateOffset is the shared measure of how far the content is out of bounds. Update spends the
 * velocity, measures it during a drag and reports changed positions.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Element.h"
#include "engine/core/Time.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/services/ReducedMotion.h"

namespace Engine {

namespace {

constexpr float SNAP_DISTANCE = 0.5f;

float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Put(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// A critically damped spring towards `target` (the elastic return).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the division below finite when the smoothing time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step has passed the target from either side. Going from 0 to 10, an output of
    // 10.3 becomes 10 with no velocity left, so the spring does not swing over.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0.f ? (output - target) / deltaTime : 0.f;
    }
    return output;
}

}  // namespace

void ScrollRect::SetContent(Element* content) {
    _content = content;
    // Forgetting the old position keeps Update from taking the jump between two contents for a
    // drag's speed or reporting it as a scroll.
    _hasPrevPosition = false;
}

Element* ScrollRect::viewport() const {
    if (Element* view = _viewport.get()) return view;
    return &element();
}

void ScrollRect::SetViewport(Element* viewport) { _viewport = viewport; }

void ScrollRect::SetVelocity(Vector2 velocity) {
    _velocity = velocity;
    // The velocity is spent in Update, so a frame has to be asked for.
    world().RequestFrame();
}

void ScrollRect::StopMovement() { _velocity = {}; }

ScrollRect::Bounds ScrollRect::GetBounds() const {
    Bounds bounds;
    bounds.view = viewport()->screenRect();
    if (Element* content = _content.get()) bounds.content = content->screenRect();
    return bounds;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted || !_content) return offset;
    Bounds b = GetBounds();
    Rect c = b.content;
    c.x += delta.x;
    c.y += delta.y;
    const Rect& v = b.view;
    // For a view from 0 to 100 and a content 300 long, a start at 20 leaves a gap in front and
    // gives -20, while a start at -250 ends at 50 and gives +50. Between -200 and 0 the view is
    // covered and the result is 0.
    auto axisOffset = [](float cMin, float cSize, float vMin, float vSize) {
        if (cSize <= vSize) return vMin - cMin;  // too small to scroll: held at the start edge
        if (cMin > vMin) return vMin - cMin;
        if (cMin + cSize < vMin + vSize) return (vMin + vSize) - (cMin + cSize);
        return 0.f;
    };
    if (_horizontal) offset.x = axisOffset(c.x, c.width, v.x, v.width);
    if (_vertical) offset.y = axisOffset(c.y, c.height, v.y, v.height);
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) const {
    if (viewSize <= 0.f) return 0.f;
    // The further the pull, the less of it shows: 100 past the edge of a view of 400 gives about
    // 48, and the result stays below the view's size. The sign follows the pull.
    return (1.f - 1.f / (std::abs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize *
           (overStretching < 0.f ? -1.f : 1.f);
}

void ScrollRect::SetContentPosition(Vector2 position) {
    Element* content = _content.get();
    if (!content) return;
    Vector2 current = content->anchoredPosition();
    // A locked axis takes its current value before the finite test, so a bad number there cannot
    // stop a move along the other axis. A bad number on a free axis drops the whole move.
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    if (position != current) content->SetAnchoredPosition(position);
}

// Screen distances to the content's anchored position units.
static Vector2 ScreenToParentUnits(const Element& content, Vector2 delta) {
    // Under a parent scale of 2, a screen distance of 30 is 15 units. A scale of 0 gives 0 instead
    // of a division by zero.
    Vector2 scale = content.parent() ? content.parent()->lossyScale() : Vector2{1.f, 1.f};
    return {scale.x != 0.f ? delta.x / scale.x : 0.f, scale.y != 0.f ? delta.y / scale.y : 0.f};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button != 0) return;
    // Stops a running glide before any drag has begun, so a press alone catches the content.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    Element* content = _content.get();
    if (data.button != 0 || !content || !isActiveAndEnabled()) return;
    _pointerStartLocal = data.pressPosition;  // the content follows the finger from where it went down
    _contentStartPosition = content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    Element* content = _content.get();
    if (!_dragging || data.button != 0 || !content) return;
    // The position is worked out from the start of the drag, not added up event by event. A pull
    // past the edge therefore loses nothing, and the content meets the pointer again on the way
    // back.
    Vector2 position = _contentStartPosition + ScreenToParentUnits(*content, data.position - _pointerStartLocal);
    Vector2 offset = ScreenToParentUnits(*content, CalculateOffset(position - content->anchoredPosition()));
    // This puts the content back at the edge, and elastic mode then gives part of the pull back.
    // At scale 1, a pull 100 too far in a view of 400 has an offset of -100 and ends about 48 past
    // the edge.
    position = position + offset;
    if (_movementType == MovementType::Elastic) {
        Rect view = viewport()->screenRect();
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
    world().RequestFrame();
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != 0) return;
    // The velocity is left as it is, so Update can carry on with the glide.
    _dragging = false;
    world().RequestFrame();
}

void ScrollRect::OnScroll(PointerEventData& data) {
    Element* content = _content.get();
    if (!content || !isActiveAndEnabled()) return;
    Vector2 delta = data.scrollDelta;
    // A vertical-only view takes a sideways wheel as well, and the other way round:
    // down and right both move on towards the end of the content.
    if (_vertical && !_horizontal) {
        // The larger direction wins: a wheel delta of (30, 5) becomes y = -30, which moves the
        // content up and shows what is below.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = -delta.x;
        delta.x = 0.f;
    }
    if (_horizontal && !_vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = -delta.y;
        delta.y = 0.f;
    }
    // Wheel up shows what is above: the content moves down. Sideways: x right moves content left.
    MoveContent({-delta.x * _scrollSensitivity, delta.y * _scrollSensitivity});
}

void ScrollRect::MoveContent(Vector2 delta) {
    Element* content = _content.get();
    if (!content) return;
    Vector2 position = content->anchoredPosition() + delta;
    // Unlike a drag, this has no rubber band: elastic content is held at its edge as well.
    if (_movementType != MovementType::Unrestricted)
        position = position + ScreenToParentUnits(*content, CalculateOffset(position - content->anchoredPosition()));
    // A direct move ends the glide, which would otherwise carry the content on from the new place.
    _velocity = {};
    SetContentPosition(position);
    world().RequestFrame();
}

void ScrollRect::ScrollByPages(float pages) {
    Element* content = _content.get();
    if (!content || !isActiveAndEnabled() || !std::isfinite(pages)) return;
    // A page is the full size of the viewport: at scale 1, half a page in a view 400 high moves
    // the content by 200.
    const Vector2 page = ScreenToParentUnits(*content, viewport()->screenRect().size());
    // A sideways-only view pages sideways; any other pages up and down.
    if (_horizontal && !_vertical) MoveContent({-pages * page.x, 0.f});
    else MoveContent({0.f, -pages * page.y});
}

void ScrollRect::ScrollToShow(const Element& target, float margin) {
    Element* content = _content.get();
    if (!content || !isActiveAndEnabled() || !target.IsChildOf(*content)) return;
    const Rect view = viewport()->screenRect();
    const Rect shown = target.screenRect();
    // The move that brings [start, start + size) inside [viewStart, viewEnd), the start edge first.
    auto axisMove = [margin](float start, float size, float viewStart, float viewSize) {
        const float low = viewStart + margin, high = viewStart + viewSize - margin;
        // A target larger than the space between the margins is lined up at its start. In a view
        // from 0 to 100 with a margin of 10, a target from 120 to 150 has to end at 90 and so
        // moves by -60.
        if (start < low || size > high - low) return low - start;
        if (start + size > high) return high - (start + size);
        return 0.f;
    };
    Vector2 move;
    if (_horizontal) move.x = axisMove(shown.x, shown.width, view.x, view.width);
    if (_vertical) move.y = axisMove(shown.y, shown.height, view.y, view.height);
    // MoveContent still applies the bounds, so near the ends of the content the margin may not be
    // reached in full.
    if (move.x != 0.f || move.y != 0.f) MoveContent(ScreenToParentUnits(*content, move));
}

void ScrollRect::Awake() { _hasPrevPosition = false; }

void ScrollRect::Update() {
    Element* content = _content.get();
    if (!content) return;
    float dt = Time::deltaTime();
    Vector2 offset = CalculateOffset({});
    bool moving = _velocity.x != 0.f || _velocity.y != 0.f;
    // While dragging, the pointer alone places the content, so neither spring nor glide may run.
    const bool settling = !_dragging && dt > 0.f && (offset.x != 0.f || offset.y != 0.f || moving);
    if (settling && ReducedMotion::enabled()) {
        JumpToRest();
    } else if (settling) {
        Vector2 position = content->anchoredPosition();
        Vector2 localOffset = ScreenToParentUnits(*content, offset);
        for (int axis = 0; axis < 2; ++axis) {
            bool enabledAxis = axis == 0 ? _horizontal : _vertical;
            if (!enabledAxis) {
                // Velocity left on a locked axis would count as moving and keep asking for frames.
                Put(_velocity, axis, 0.f);
                continue;
            }
            float off = Get(localOffset, axis);
            if (_movementType == MovementType::Elastic && off != 0.f) {
                float speed = Get(_velocity, axis);
                float p = Get(position, axis);
                // The spring only nears its goal: the last fraction of a unit is a snap, so it comes to rest.
                if (std::abs(off) < SNAP_DISTANCE) {
                    Put(position, axis, p + off);
                    speed = 0.f;
                } else {
                    Put(position, axis, SmoothDamp(p, p + off, speed, _elasticity, dt));
                    if (std::abs(speed) < 1.f) speed = 0.f;
                }
                Put(_velocity, axis, speed);
            } else if (_inertia) {
                // Raising the rate to the frame time makes the decay independent of the frame
                // rate: at a rate of 0.25, half a second halves the speed, in however many frames.
                float speed = Get(_velocity, axis) * std::pow(_decelerationRate, dt);
                // Decay alone only nears 0, so slow movement is cut off here to let the frames
                // stop.
                if (std::abs(speed) < 1.f) speed = 0.f;
                Put(_velocity, axis, speed);
                Put(position, axis, Get(position, axis) + speed * dt);
            } else {
                Put(_velocity, axis, 0.f);
            }
        }
        // Clamped mode has no spring, so a glide past the edge is taken back within the same
        // frame.
        if (_movementType == MovementType::Clamped)
            position = position + ScreenToParentUnits(*content, CalculateOffset(position - content->anchoredPosition()));
        SetContentPosition(position);
        world().RequestFrame();
    }
    // This has to run before _prevPosition is updated below, as it needs last frame's position to
    // measure the speed.
    if (_dragging && _inertia && dt > 0.f && _hasPrevPosition) {
        Vector2 current = content->anchoredPosition();
        Vector2 newVelocity = (current - _prevPosition) * (1.f / dt);
        // Blending evens out jerky pointer steps: with a frame of 0.02 seconds, t is 0.2, so a
        // measured speed of 500 lifts a velocity of 0 to 100. The cap at 1 keeps long frames from
        // overshooting the measured speed.
        float t = std::min(dt * 10.f, 1.f);
        _velocity = _velocity + (newVelocity - _velocity) * t;
    }
    Vector2 current = content->anchoredPosition();
    if (!_hasPrevPosition || current != _prevPosition) {
        // The first position after Awake or a change of content is only recorded, since there is
        // nothing to compare it with.
        bool notify = _hasPrevPosition;
        _prevPosition = current;
        _hasPrevPosition = true;
        if (notify) onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::JumpToRest() {
    Element* content = _content.get();
    if (!content) return;
    Vector2 position = content->anchoredPosition();
    // The glide's whole way: the speed decays by decelerationRate each second.
    if (_inertia && _decelerationRate > 0.f && _decelerationRate < 1.f) {
        // The sum of a decaying speed over all time is the speed times -1 / ln(rate). A rate of
        // 0.135 gives about 0.5 seconds, so a speed of 1000 travels about 500 units. Rates outside
        // 0 to 1 have no such end and are left out above.
        const float seconds = -1.f / std::log(_decelerationRate);
        if (_horizontal) position.x += _velocity.x * seconds;
        if (_vertical) position.y += _velocity.y * seconds;
    }
    _velocity = {};
    if (_movementType != MovementType::Unrestricted)
        position = position + ScreenToParentUnits(*content, CalculateOffset(position - content->anchoredPosition()));
    SetContentPosition(position);
    world().RequestFrame();
}

void ScrollRect::OnDisable() {
    // Without this reset, a drag or glide cut short by disabling would go on once the component is
    // enabled again.
    _dragging = false;
    _velocity = {};
}

void ScrollRect::OnDestroy() { onValueChanged.RemoveAllListeners(); }

float ScrollRect::verticalNormalizedPosition() const {
    if (!_content) return 1.f;
    Bounds b = GetBounds();
    float hidden = b.content.height - b.view.height;
    if (hidden <= 0.f) return 1.f;
    // 1 is the top and 0 the bottom: a content of 500 in a view of 200 hides 300, so scrolled down
    // by 75 it reads 0.75. Content that fits reads 1.
    return 1.f - (b.view.y - b.content.y) / hidden;
}

float ScrollRect::horizontalNormalizedPosition() const {
    if (!_content) return 0.f;
    Bounds b = GetBounds();
    float hidden = b.content.width - b.view.width;
    if (hidden <= 0.f) return 0.f;
    // Runs the other way from the vertical value: 0 is the left edge and 1 the right.
    return (b.view.x - b.content.x) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
    Element* content = _content.get();
    if (!content || !std::isfinite(value)) return;
    Bounds b = GetBounds();
    float hidden = axis == 0 ? b.content.width - b.view.width : b.content.height - b.view.height;
    if (hidden <= 0.f) return;  // nothing to scroll
    Vector2 screenDelta;
    // Solves the getters' formulas for the content's place. With 300 hidden, a vertical value of
    // 0.75 puts the content's top 0.25 * 300 = 75 above the view's.
    if (axis == 0) screenDelta.x = (b.view.x - value * hidden) - b.content.x;
    else screenDelta.y = (b.view.y - (1.f - value) * hidden) - b.content.y;
    Vector2 position = content->anchoredPosition() + ScreenToParentUnits(*content, screenDelta);
    // The position is set directly, not through SetContentPosition, so this also moves an axis
    // that is locked for scrolling.
    if (position != content->anchoredPosition()) content->SetAnchoredPosition(position);
    world().RequestFrame();
}

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalized(0, value.x);
    SetNormalized(1, value.y);
}

}  // namespace Engine
