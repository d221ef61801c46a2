#pragma once

// The layout sizes of a rectangle, gathered from the ILayoutElement components of its object
// (active and enabled ones only). Axis 0 is the width, 1 the height.

namespace engine {

class RectTransform;

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, int axis);
  // Never below the min size.
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  // True when an active, enabled ILayoutIgnorer on the object says so.
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
