#pragma once

// A component that can refuse pointer hits on the graphics at and below its object (masks).

#include "engine/math/Vector2.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) = 0;
};

}  // namespace engine
