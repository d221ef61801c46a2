#pragma once

// Where a UI rectangle sits inside its parent's rectangle, as plain numbers.
//
// All rectangles are in the parent's local space, whose origin is the parent's pivot. The anchors
// are fractions of the parent's rectangle (0 = left/bottom edge, 1 = right/top edge); the pivot is
// a fraction of the rectangle itself. With anchors together the rectangle has the size sizeDelta;
// with anchors apart it stretches with the parent and sizeDelta is added to the stretch. The
// anchored position is the pivot's offset from the anchor reference point, the point between the
// anchors that the pivot fractions pick.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// Edges for RectPlacement::SetInsetAndSizeFromParentEdge.
enum class RectEdge { Left, Right, Top, Bottom };

struct RectPlacement {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 sizeDelta{100.0f, 100.0f};
  Vector2 pivot{0.5f, 0.5f};

  Vector2 Size(const Rect& parentRect) const;
  // The rectangle in its own local space: the pivot sits at the origin.
  Rect LocalRect(const Rect& parentRect) const;
  Vector2 AnchorReference(const Rect& parentRect) const;
  // The pivot's place in the parent's space: what the transform's local position holds.
  Vector2 PivotPosition(const Rect& parentRect, const Vector2& anchoredPosition) const {
    return AnchorReference(parentRect) + anchoredPosition;
  }

  // The lower-left and upper-right corners' offsets from their anchors.
  Vector2 OffsetMin(const Vector2& anchoredPosition) const;
  Vector2 OffsetMax(const Vector2& anchoredPosition) const;
  // Moves one corner and keeps the other; rewrites sizeDelta and the anchored position.
  void SetOffsetMin(const Vector2& offsetMin, Vector2& anchoredPosition);
  void SetOffsetMax(const Vector2& offsetMax, Vector2& anchoredPosition);

  // Gives the rectangle `size` along `axis` (0 = x, 1 = y) without touching the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size, const Rect& parentRect);
  // Anchors the rectangle to one parent edge, `inset` inside it, with `size` along that edge's
  // axis; the other axis is left alone. Layout groups place their children this way.
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size, Vector2& anchoredPosition);
};

}  // namespace engine
