#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace brelmoss {

// On a bridge template, beside its BoardCell: a ball entering the bridge keeps only the part of
// its motion along the bridge.
class BridgeCell : public engine::MonoBehaviour {
 public:
  // The bridge's axis mask: (1, 0) along x, (0, 1) along z.
  engine::Vector2 direction;

  // A ball's direction `d` once on the bridge: (d.x × direction.x, 0, d.z × direction.y).
  engine::Vector3 AlongBridge(const engine::Vector3& d) const { return {d.x * direction.x, 0.0f, d.z * direction.y}; }

 protected:
  // A ball (tag "Ball", the Ball on the collider's object or its parents) takes the direction
  // along the bridge.
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace brelmoss
