#pragma once

#include "engine/ui/CanvasScaler.h"

namespace brelmoss {

// A canvas scaler whose screen-size rule measures only the part of the screen
// its canvas's camera draws on, so a canvas shown through a camera with a
// partial viewport scales to that part.
class CameraCanvasScaler : public engine::CanvasScaler {
 public:
  static constexpr float kLogBase = 2.0f;

 protected:
  void HandleScaleWithScreenSize() override;
};

}  // namespace brelmoss
