/*
 * Does the arithmetic between anchors, size, pivot and anchored position. The anchored position is
 * not stored here: callers pass it in, and the setters that must shift it rewrite it through the
 * reference, so both results have to be kept together.
 */
#include "engine/ui/RectPlacement.h"

namespace engine {

Vector2 RectPlacement::Size(const Rect& parentRect) const {
  return (anchorMax - anchorMin) * parentRect.size() + sizeDelta;
}

Rect RectPlacement::LocalRect(const Rect& parentRect) const {
  Vector2 size = Size(parentRect);
  return {-pivot * size, size};
}

Vector2 RectPlacement::AnchorReference(const Rect& parentRect) const {
  Vector2 low = parentRect.position() + anchorMin * parentRect.size();
  Vector2 high = parentRect.position() + anchorMax * parentRect.size();
  return low + (high - low) * pivot;
}

Vector2 RectPlacement::OffsetMin(const Vector2& anchoredPosition) const { return anchoredPosition - sizeDelta * pivot; }

Vector2 RectPlacement::OffsetMax(const Vector2& anchoredPosition) const {
  return anchoredPosition + sizeDelta * (Vector2::one - pivot);
}

// Raising the offset by 10 with a pivot of 0.5 takes 10 off sizeDelta and moves the pivot by 5, so
// the opposite corner stays put.
void RectPlacement::SetOffsetMin(const Vector2& offsetMin, Vector2& anchoredPosition) {
  Vector2 change = offsetMin - OffsetMin(anchoredPosition);
  sizeDelta -= change;
  anchoredPosition += change * (Vector2::one - pivot);
}

void RectPlacement::SetOffsetMax(const Vector2& offsetMax, Vector2& anchoredPosition) {
  Vector2 change = offsetMax - OffsetMax(anchoredPosition);
  sizeDelta += change;
  anchoredPosition += change * pivot;
}

void RectPlacement::SetSizeWithCurrentAnchors(int axis, float size, const Rect& parentRect) {
  float stretch = (anchorMax[axis] - anchorMin[axis]) * parentRect.size()[axis];
  // A negative sizeDelta is normal here: a size of 100 over a stretch of 400 gives -300.
  sizeDelta[axis] = size - stretch;
}

// For the right edge with inset 10, size 100 and pivot 0.25, the pivot lies 10 + 75 = 85 inside
// the parent, so the anchored position is -85.
void RectPlacement::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size, Vector2& anchoredPosition) {
  int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
  bool fromFarEdge = edge == RectEdge::Top || edge == RectEdge::Right;
  float anchor = fromFarEdge ? 1.0f : 0.0f;
  anchorMin[axis] = anchor;
  anchorMax[axis] = anchor;
  sizeDelta[axis] = size;
  // The pivot's distance from the near edge of the rectangle, counted inward from the parent edge.
  float pivotInset = fromFarEdge ? inset + size * (1.0f - pivot[axis]) : inset + size * pivot[axis];
  anchoredPosition[axis] = fromFarEdge ? -pivotInset : pivotInset;
}

}  // namespace engine
