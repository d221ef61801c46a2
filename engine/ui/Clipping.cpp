/*
 * Finds the screen rectangle that masks leave for a graphic, and whether a mask hides its own
 * graphic. ScreenClipRect climbs from the graphic's parent to the top of the hierarchy,
 * intersecting mask bounds measured through the camera of the graphic's canvas.
 */
#include "engine/ui/Clipping.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

bool Clips(const GameObject& object) {
  for (Mask* mask : object.GetComponents<Mask>()) {
    if (mask->enabled()) return true;
  }
  for (RectMask2D* mask : object.GetComponents<RectMask2D>()) {
    if (mask->enabled()) return true;
  }
  return false;
}

Rect ScreenBounds(RectTransform& rect, const Camera* camera) {
  // Starts inside out so that the first corner sets both limits. The result is axis-aligned: a
  // rotated mask clips to the box around it, not to its slanted edges.
  Vector2 low{1e30f, 1e30f};
  Vector2 high{-1e30f, -1e30f};
  for (const Vector3& corner : rect.GetWorldCorners()) {
    Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera, corner);
    low = Vector2::Min(low, screen);
    high = Vector2::Max(high, screen);
  }
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

// Empty (zero size) when the two do not meet.
Rect Overlap(const Rect& a, const Rect& b) {
  float xMin = std::max(a.xMin(), b.xMin());
  float yMin = std::max(a.yMin(), b.yMin());
  // The outer max stops a negative size: spans 0..10 and 20..30 give 20..20, which has zero width.
  return Rect::MinMaxRect(xMin, yMin, std::max(xMin, std::min(a.xMax(), b.xMax())),
                          std::max(yMin, std::min(a.yMax(), b.yMax())));
}

}  // namespace

bool Clipping::ScreenClipRect(const Graphic& graphic, Rect& clip) {
  Canvas* canvas = graphic.canvas();
  const Camera* camera = canvas ? canvas->eventCamera() : nullptr;
  bool clipped = false;
  for (Transform* at = graphic.transform()->parent(); at; at = at->parent()) {
    auto* rect = dynamic_cast<RectTransform*>(at);
    if (!rect || !Clips(*at->gameObject())) continue;
    Rect bounds = ScreenBounds(*rect, camera);
    // The first mask replaces whatever the caller left in `clip`; later ones narrow it. With no
    // mask `clip` is untouched.
    clip = clipped ? Overlap(clip, bounds) : bounds;
    clipped = true;
  }
  return clipped;
}

bool Clipping::IsDrawn(const Graphic& graphic) {
  for (Mask* mask : graphic.gameObject()->GetComponents<Mask>()) {
    if (mask->enabled() && !mask->showMaskGraphic()) return false;
  }
  return true;
}

}  // namespace engine
