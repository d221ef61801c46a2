#pragma once

// Something the event system asks what lies under a pointer: a GraphicRaycaster on a canvas, a
// PhysicsRaycaster on a camera. Every raycaster that is enabled on an active object takes part.
//
// The event system orders all hits with the top-most first: raycasters with cameras of greater
// depth first; then by sortOrderPriority and renderOrderPriority (overlay canvases: their sorting
// order and their place in the drawing order, above every camera); then by the hit's sorting order;
// within one raycaster, later-drawn graphics first; then nearer hits; then the raycaster's order.

#include <climits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/events/RaycastResult.h"

namespace engine {

class Camera;
class PointerEventData;

class BaseRaycaster : public Behaviour {
 public:
  // Appends the hits at the pointer's position, in this raycaster's own order.
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
  // The camera that maps screen points for this raycaster; nullptr for an overlay canvas.
  virtual Camera* eventCamera() const = 0;
  virtual int sortOrderPriority() const { return INT_MIN; }
  virtual int renderOrderPriority() const { return INT_MIN; }

  static std::vector<BaseRaycaster*> allRaycasters();
  // True when hit `a` lies over hit `b` (see above).
  static bool IsAbove(const RaycastResult& a, const RaycastResult& b);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
