#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace brelmoss {

// Fits the view to tall portrait screens (narrower than 1 : 2): widens the
// orthographic camera and shrinks the given UI elements.
class IPhoneXScript : public engine::MonoBehaviour {
 public:
  float canvasScale = 0.9f;
  std::vector<engine::Ref<engine::RectTransform>> canvasContent;
  // The main camera when not set.
  engine::Ref<engine::Camera> mainCamera;

  void RemapReferences(engine::ReferenceMap &map) override;

 protected:
  void Start() override;
};

}  // namespace brelmoss
