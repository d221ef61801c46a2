/*
 * Keeps a rectangle's local position in step with its anchors, its parent's rectangle and moves
 * made directly on the transform. Setters go through ChangePlacement, which rewrites the position
 * and, if the rectangle changed, updates the children and asks for a layout rebuild.
 * WriteAnchoredPosition records what it wrote, and anchoredPosition compares against that record
 * to notice outside moves. Parents must be written before their children, since a child's anchor
 * reference is computed from the parent's rectangle.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {
namespace {

ObjectHandle HandleOf(const Transform* transform) { return transform ? transform->handle() : ObjectHandle{}; }

// Compares exactly, so even the smallest outside move is noticed.
bool Differs(const Vector2& a, const Vector2& b) { return a.x != b.x || a.y != b.y; }

}  // namespace

Rect RectTransform::ParentRect() const {
  const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
  return parentRect ? parentRect->rect() : Rect{};
}

Vector2 RectTransform::anchoredPosition() const {
  Vector3 local = localPosition();
  Vector2 current{local.x, local.y};
  // An untouched position returns the stored value even if the parent has since been resized;
  // SyncChildren relies on this to place the child again at the same anchored position.
  if (!Differs(current, _writtenLocal)) return _anchoredPosition;
  // Moved from outside. Under the same parent the move happened against the anchors as they were
  // last written; under a new parent the world place was kept and the new anchors count.
  bool reparented = HandleOf(parent()) != _syncedParent;
  Vector2 reference = reparented ? _placement.AnchorReference(ParentRect()) : _anchorReference;
  return current - reference;
}

// Rewriting the current value is useful in itself. If a parent with a centred pivot widens from
// 200 to 300, a child anchored to its right edge at -10 sees its reference go from 100 to 150 and
// its local x from 90 to 140. The local z is kept.
void RectTransform::WriteAnchoredPosition(const Vector2& position) {
  _anchoredPosition = position;
  _anchorReference = _placement.AnchorReference(ParentRect());
  _syncedParent = HandleOf(parent());
  _writtenLocal = _anchorReference + position;
  Vector3 local = localPosition();
  if (Differs({local.x, local.y}, _writtenLocal)) SetLocalPosition({_writtenLocal.x, _writtenLocal.y, local.z});
}

void RectTransform::SetAnchoredPosition(const Vector2& position) { WriteAnchoredPosition(position); }

// Children with their anchors together are moved but not descended into, as their own size does
// not depend on this rectangle.
void RectTransform::SyncChildren() {
  for (int i = 0; i < childCount(); ++i) {
    auto* child = dynamic_cast<RectTransform*>(GetChild(i));
    if (!child) continue;
    child->WriteAnchoredPosition(child->anchoredPosition());
    // A child stretched between anchors changes size with this rectangle, and so do its children.
    if (child->anchorMin() != child->anchorMax()) {
      child->SyncChildren();
      LayoutRebuilder::MarkLayoutForRebuild(*child);
    }
  }
}

template <class Change>
void RectTransform::ChangePlacement(Change change) {
  // Read before the change, because after a reparenting the value is worked out from the anchors
  // about to be replaced. Changing only the anchors therefore keeps the anchored position and
  // moves the rectangle with its reference point.
  Vector2 anchored = anchoredPosition();
  Rect before = rect();
  change(_placement, anchored);
  WriteAnchoredPosition(anchored);
  // The rectangle is relative to its own pivot, so a mere shift in the parent leaves it equal and
  // the children need no update.
  if (rect() == before) return;
  SyncChildren();
  LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
  ChangePlacement([&](RectPlacement& placement, Vector2&) { placement.anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
  ChangePlacement([&](RectPlacement& placement, Vector2&) { placement.anchorMax = anchor; });
}

void RectTransform::SetPivot(const Vector2& pivot) {
  ChangePlacement([&](RectPlacement& placement, Vector2&) { placement.pivot = pivot; });
}

void RectTransform::SetSizeDelta(const Vector2& sizeDelta) {
  ChangePlacement([&](RectPlacement& placement, Vector2&) { placement.sizeDelta = sizeDelta; });
}

void RectTransform::SetOffsetMin(const Vector2& offset) {
  ChangePlacement([&](RectPlacement& placement, Vector2& anchored) { placement.SetOffsetMin(offset, anchored); });
}

void RectTransform::SetOffsetMax(const Vector2& offset) {
  ChangePlacement([&](RectPlacement& placement, Vector2& anchored) { placement.SetOffsetMax(offset, anchored); });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect parentRect = ParentRect();
  ChangePlacement([&](RectPlacement& placement, Vector2&) {
    placement.SetSizeWithCurrentAnchors(axis == Axis::Horizontal ? 0 : 1, size, parentRect);
  });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  ChangePlacement([&](RectPlacement& placement, Vector2& anchored) {
    placement.SetInsetAndSizeFromParentEdge(edge, inset, size, anchored);
  });
}

// The order is bottom-left, top-left, top-right, bottom-right.
std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMax(), 0.0f},
          Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
  // Must come before the corners and the matrix are read, as both can depend on ancestors that
  // changed.
  SyncWithParents();
  std::array<Vector3, 4> corners = GetLocalCorners();
  Matrix4x4 toWorld = localToWorldMatrix();
  for (Vector3& corner : corners) corner = toWorld.MultiplyPoint3x4(corner);
  return corners;
}

void RectTransform::SyncWithParents() {
  std::vector<RectTransform*> chain;
  for (Transform* at = this; at; at = at->parent()) {
    if (auto* rectTransform = dynamic_cast<RectTransform*>(at)) chain.push_back(rectTransform);
  }
  // The chain was gathered from this object up to the root, so walking it backwards writes each
  // parent before its child. Plain transforms in between are passed over without ending the walk.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->WriteAnchoredPosition((*it)->anchoredPosition());
}

}  // namespace engine
