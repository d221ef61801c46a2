/*
 * Moves a content rectangle behind a view in response to dragging, the wheel, inertia and code.
 * The work rests on two boxes in the view's local space, which UpdateBounds measures and
 * CalculateOffset compares to find how far the content must go back to cover the view. The bounds
 * must therefore be fresh before an offset is asked for, and they are measured again after a move.
 * Drag and wheel handlers place the content directly; LateUpdate then springs or coasts it, tracks
 * its velocity and reports changes.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

bool IsLeft(const PointerEventData& eventData) { return eventData.button == PointerEventData::InputButton::Left; }

// How far content pulled `overStretching` past its edge actually goes: less and less the further
// it is pulled, never past the view's size.
float RubberDelta(float overStretching, float viewSize) {
  // Pulling 100 past the edge of a view of 200 gives 0.275 inside, then 1 - 1/1.275 = 0.216, so
  // the content goes about 43 past it.
  return (1.0f - 1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize *
         Mathf::Sign(overStretching);
}

}  // namespace

ScrollRect::ScrollRect() {
  RegisterMethod("OnBeginDrag", &ScrollRect::OnBeginDrag);
  RegisterMethod("OnDrag", &ScrollRect::OnDrag);
  RegisterMethod("OnEndDrag", &ScrollRect::OnEndDrag);
}

// A copy starts at rest.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other),
      onValueChanged(other.onValueChanged),
      _content(other._content),
      _viewport(other._viewport),
      _horizontal(other._horizontal),
      _vertical(other._vertical),
      _movementType(other._movementType),
      _elasticity(other._elasticity),
      _inertia(other._inertia),
      _decelerationRate(other._decelerationRate),
      _scrollSensitivity(other._scrollSensitivity) {}

// Without a viewport of its own the scroll rect's rectangle serves as the view.
RectTransform* ScrollRect::viewport() const {
  return _viewport ? _viewport.get() : dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewport();
  if (!view) return;
  Rect viewRect = view->rect();
  _viewBounds = {viewRect.min(), viewRect.max()};
  RectTransform* content = _content.get();
  if (!content) {
    // Without content the boxes match, so there is nothing to scroll and no offset.
    _contentBounds = _viewBounds;
    return;
  }
  Vector2 low{1e30f, 1e30f};
  Vector2 high{-1e30f, -1e30f};
  // Taking all the corners into view space gives the enclosing box even when the content is scaled
  // or rotated.
  for (const Vector3& corner : content->GetWorldCorners()) {
    Vector3 local = view->InverseTransformPoint(corner);
    low = Vector2::Min(low, {local.x, local.y});
    high = Vector2::Max(high, {local.x, local.y});
  }
  Vector2 size = high - low;
  Vector2 centre = (low + high) * 0.5f;
  Vector2 viewSize = _viewBounds.size();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = viewSize[axis] - size[axis];
    // Content smaller than the view is treated as filling it, growing away from its pivot. Content
    // from -60 to 0 with pivot 1 in a view of 100 becomes -100 to 0, so its top edge stays where
    // it is and short content rests against that edge.
    if (excess > 0.0f) {
      centre[axis] -= excess * (content->pivot()[axis] - 0.5f);
      size[axis] = viewSize[axis];
    }
  }
  _contentBounds = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction to add once the content has moved by delta. With a view from 0 to 100 and
// content from 0 to 300, a delta of 20 opens a gap of 20 on the left and gives -20. UpdateBounds
// makes the content at least as large as the view, so a gap is expected on one side at a time.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
  Vector2 offset;
  if (_movementType == MovementType::Unrestricted) return offset;
  Vector2 low = _contentBounds.min + delta;
  Vector2 high = _contentBounds.max + delta;
  if (_horizontal) {
    if (low.x > _viewBounds.min.x) {
      offset.x = _viewBounds.min.x - low.x;
    } else if (high.x < _viewBounds.max.x) {
      offset.x = _viewBounds.max.x - high.x;
    }
  }
  if (_vertical) {
    if (high.y < _viewBounds.max.y) {
      offset.y = _viewBounds.max.y - high.y;
    } else if (low.y > _viewBounds.min.y) {
      offset.y = _viewBounds.min.y - low.y;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = _content.get();
  if (!content) return;
  Vector2 current = content->anchoredPosition();
  // An axis that does not scroll keeps its position whatever the caller asked for.
  if (!_horizontal) position.x = current.x;
  if (!_vertical) position.y = current.y;
  if (position.x == current.x && position.y == current.y) return;
  content->SetAnchoredPosition(position);
  UpdateBounds();
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const {
  RectTransform* view = viewport();
  return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                          eventData.pressEventCamera(), local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  // Pressing stops content that is still coasting, even if no drag follows.
  if (IsLeft(eventData)) _velocity = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!IsLeft(eventData) || !isActiveAndEnabled() || !_content) return;
  UpdateBounds();
  // The drag starts only if the cursor maps onto the view's plane, because OnDrag measures from
  // this point.
  if (!LocalCursor(eventData, _pointerStartLocal)) return;
  _contentStartPosition = _content->anchoredPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!_dragging || !IsLeft(eventData) || !isActiveAndEnabled() || !_content) return;
  Vector2 local;
  if (!LocalCursor(eventData, local)) return;
  UpdateBounds();
  // Measured from the start of the drag rather than added up frame by frame, so the content stays
  // with the pointer and rubber stretching does not accumulate.
  Vector2 position = _contentStartPosition + (local - _pointerStartLocal);
  Vector2 offset = CalculateOffset(position - _content->anchoredPosition());
  // The full offset puts the content at its edge, which is all that Clamped needs. Elastic then
  // gives part of the pull back: for 100 too far in a view of 200 the offset is -100, and
  // subtracting a rubber delta of about -43 leaves the content 43 past the edge.
  position += offset;
  if (_movementType == MovementType::Elastic) {
    Vector2 viewSize = _viewBounds.size();
    for (int axis = 0; axis < 2; ++axis) {
      if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (IsLeft(eventData)) _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !_content) return;
  UpdateBounds();
  // The wheel's up is the content's down.
  Vector2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
  if (_vertical && !_horizontal) {
    // With one scrolling axis the stronger wheel direction drives it, so a sideways scroll of 3
    // against 1 still moves a vertical list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (_horizontal && !_vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  Vector2 position = _content->anchoredPosition() + delta * _scrollSensitivity;
  // Elastic content may go past its edge here; LateUpdate brings it back.
  if (_movementType == MovementType::Clamped) position += CalculateOffset(position - _content->anchoredPosition());
  SetContentAnchoredPosition(position);
}

// Runs the motion in order: spring or coast while no drag is on, measure velocity while one is,
// then compare with the last frame. It uses unscaled time, so scrolling does not depend on the
// time scale.
void ScrollRect::LateUpdate() {
  RectTransform* content = _content.get();
  if (!content) return;
  UpdateBounds();
  float deltaTime = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2::zero);
  bool moving = _velocity.x != 0.0f || _velocity.y != 0.0f || offset.x != 0.0f || offset.y != 0.0f;
  if (!_dragging && moving && deltaTime > 0.0f) {
    Vector2 start = content->anchoredPosition();
    Vector2 position = start;
    for (int axis = 0; axis < 2; ++axis) {
      // A stretched axis springs back to its edge even with inertia off. The spring's speed is
      // kept in _velocity for the next frame, and below 1 unit per second it counts as rest.
      if (_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
        float speed = _velocity[axis];
        position[axis] =
            Mathf::SmoothDamp(start[axis], start[axis] + offset[axis], speed, _elasticity, Mathf::Infinity, deltaTime);
        _velocity[axis] = std::fabs(speed) < 1.0f ? 0.0f : speed;
      } else if (_inertia) {
        // Raising the rate to the elapsed time makes the slowdown independent of frame rate: with
        // a rate of 0.25, a speed of 100 falls to 25 in one second, whether in one step or in two
        // halves through 50.
        _velocity[axis] *= std::pow(_decelerationRate, deltaTime);
        if (std::fabs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
        position[axis] += _velocity[axis] * deltaTime;
      } else {
        _velocity[axis] = 0.0f;
      }
    }
    // The delta is taken from start because the bounds were measured with the content there.
    if (_movementType == MovementType::Clamped) position += CalculateOffset(position - start);
    SetContentAnchoredPosition(position);
  }
  if (_dragging && _inertia && deltaTime > 0.0f) {
    // Must come before _previousPosition is updated below. Blending toward the measured speed, a
    // fifth of the way in a frame of 0.02 seconds, evens out jerky pointer moves before the
    // content is released to coast.
    Vector2 dragVelocity = (content->anchoredPosition() - _previousPosition) / deltaTime;
    _velocity = Vector2::Lerp(_velocity, dragVelocity, deltaTime * 10.0f);
  }
  Vector2 now = content->anchoredPosition();
  // The bounds are compared too, because resizing the view or content changes the normalized
  // position without moving anything.
  bool changed = now.x != _previousPosition.x || now.y != _previousPosition.y ||
                 !(_viewBounds == _previousViewBounds) || !(_contentBounds == _previousContentBounds);
  _previousPosition = now;
  _previousViewBounds = _viewBounds;
  _previousContentBounds = _contentBounds;
  // Raised after the previous values are stored, so if a listener moves the content, the next
  // LateUpdate sees that as a new change.
  if (changed) onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::NormalizedPositionOnAxis(int axis) {
  UpdateBounds();
  float hidden = _contentBounds.size()[axis] - _viewBounds.size()[axis];
  // With nothing hidden the division would be meaningless, so the answer is one end or the other.
  if (hidden <= 0.0f || Mathf::Approximately(hidden, 0.0f)) {
    return _viewBounds.min[axis] > _contentBounds.min[axis] ? 1.0f : 0.0f;
  }
  // 0 lines up the low edges (left or bottom) and 1 the high ones. Content of 300 starting at -50
  // in a view of 100 starting at 0 hides 200 and gives 50 / 200 = 0.25.
  return (_viewBounds.min[axis] - _contentBounds.min[axis]) / hidden;
}

float ScrollRect::horizontalNormalizedPosition() { return NormalizedPositionOnAxis(0); }
float ScrollRect::verticalNormalizedPosition() { return NormalizedPositionOnAxis(1); }
Vector2 ScrollRect::normalizedPosition() { return {NormalizedPositionOnAxis(0), NormalizedPositionOnAxis(1)}; }

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
  SetNormalizedPositionOnAxis(position.x, 0);
  SetNormalizedPositionOnAxis(position.y, 1);
}

// Inverts NormalizedPositionOnAxis: 0.25 with 200 hidden wants the content's low edge 50 before
// the view's, and the anchored position shifts by the difference. The position is not limited to 0
// to 1, and an axis with scrolling turned off moves as well.
void ScrollRect::SetNormalizedPositionOnAxis(float position, int axis) {
  RectTransform* content = _content.get();
  if (!content) return;
  UpdateBounds();
  float hidden = _contentBounds.size()[axis] - _viewBounds.size()[axis];
  float boundsMin = _viewBounds.min[axis] - position * hidden;
  Vector2 anchored = content->anchoredPosition();
  float target = anchored[axis] + boundsMin - _contentBounds.min[axis];
  // Differences of up to 0.01 units are left alone, which also leaves the velocity running.
  if (std::fabs(anchored[axis] - target) > 0.01f) {
    anchored[axis] = target;
    content->SetAnchoredPosition(anchored);
    _velocity[axis] = 0.0f;
    UpdateBounds();
  }
}

// After this OnDrag does nothing until a new drag begins, and the content does not go on coasting
// when the component is enabled again.
void ScrollRect::OnDisable() {
  _dragging = false;
  _velocity = Vector2::zero;
}

// The drag and velocity state holds no references, so it needs no remapping.
void ScrollRect::RemapReferences(ReferenceMap& map) {
  map.Remap(_content);
  map.Remap(_viewport);
  onValueChanged.RemapReferences(map);
}

}  // namespace engine
