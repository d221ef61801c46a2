#pragma once

// Lets 3D objects receive pointer events (a tap on a world-map tile): on a camera's object, it casts
// the pointer's ray from that camera into the physics scene. The hit collider's object gets the
// events (or its nearest parent with a handler), nearer hits first.

#include "engine/ui/events/BaseRaycaster.h"

namespace engine {

class PhysicsRaycaster : public BaseRaycaster {
 public:
  // Layers that receive events; the camera's culling mask applies as well.
  int eventMask() const { return _eventMask; }
  void SetEventMask(int mask) { _eventMask = mask; }

  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;

 protected:
  void OnEnable() override;

 private:
  int _eventMask = -1;
};

}  // namespace engine
