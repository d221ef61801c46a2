#pragma once

// Clips the graphics below its object to its rectangle, for drawing and for pointer hits. The
// graphic on the mask's own object is drawn only when showMaskGraphic is on; it still catches
// pointer events either way.

#include "engine/core/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class Mask : public Behaviour, public ICanvasRaycastFilter {
 public:
  bool showMaskGraphic() const { return _showMaskGraphic; }
  void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }

  bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) override;

 private:
  bool _showMaskGraphic = true;
};

}  // namespace engine
