#pragma once

// The transform of a UI element: a rectangle placed in its parent's rectangle by anchors, a pivot,
// a size delta and an anchored position (see RectPlacement for the maths). Sizes and positions
// are in canvas units; the canvas's scale turns them into pixels.
//
// The anchored position is what stays put: when the parent's rectangle changes (a resize, a
// pivot, the canvas following the screen), every child keeps its anchored position and its
// transform moves with the anchors. Moving the transform directly (a tween, SetPosition) moves
// the anchored position with it. After a change of parent, a transform whose local position was
// kept (worldPositionStays false, or a clone) keeps its anchored position; one whose local
// position was rewritten to keep its world place takes its anchored position from the new parent.
// Create one with GameObject::Create<RectTransform>(name).

#include <array>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectPlacement.h"

namespace engine {

class RectTransform : public Transform {
 public:
  using Edge = RectEdge;
  enum class Axis { Horizontal, Vertical };

  RectTransform() = default;
  RectTransform(const RectTransform& other) = default;

  const Vector2& anchorMin() const { return _placement.anchorMin; }
  void SetAnchorMin(const Vector2& anchor);
  const Vector2& anchorMax() const { return _placement.anchorMax; }
  void SetAnchorMax(const Vector2& anchor);
  const Vector2& pivot() const { return _placement.pivot; }
  void SetPivot(const Vector2& pivot);
  const Vector2& sizeDelta() const { return _placement.sizeDelta; }
  void SetSizeDelta(const Vector2& sizeDelta);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(const Vector2& position);
  Vector2 offsetMin() const { return _placement.OffsetMin(anchoredPosition()); }
  void SetOffsetMin(const Vector2& offset);
  Vector2 offsetMax() const { return _placement.OffsetMax(anchoredPosition()); }
  void SetOffsetMax(const Vector2& offset);

  // In this transform's own space: the pivot is at the origin.
  Rect rect() const { return _placement.LocalRect(ParentRect()); }
  // The parent's rectangle, or an empty one at the origin when the parent is no RectTransform.
  Rect ParentRect() const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one edge of the parent, `inset` inside it, `size` long along that edge's axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in order bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners();

  // Brings the local position in line with the anchored position, this transform and then its
  // parents' first. Reads that need world positions do it themselves; the UI's frame step does it
  // for every canvas before layout and drawing.
  void SyncWithParents();

 private:
  // Repositions the children after this rectangle changed, and theirs when they stretch with it.
  void SyncChildren();
  // Applies a change of placement: the anchored position is taken before and written after, and
  // the children follow a change of rectangle.
  template <class Change>
  void ChangePlacement(Change change);
  void WriteAnchoredPosition(const Vector2& position);

  RectPlacement _placement;
  Vector2 _anchoredPosition;
  // What the last write put into the local position, the anchor reference it used and the parent
  // it was under: a local position that differs was moved from outside.
  Vector2 _writtenLocal;
  Vector2 _anchorReference;
  ObjectHandle _syncedParent;
};

}  // namespace engine
