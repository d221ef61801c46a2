#pragma once

// Clips the graphics below its object to its rectangle, for drawing and for pointer hits, without
// a graphic of its own (the usual viewport of a scroll view).

#include "engine/core/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) override;
};

}  // namespace engine
