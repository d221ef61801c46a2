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
  static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
  static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
  static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
  static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
  // True when an active, enabled ILayoutIgnorer on the object says so.
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
