#pragma once

#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/LayerCollisions.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Rigidbody;

// The one collision response physics offers: moving bodies come to rest on what stands still.
// Each collider (not a trigger) of a body that is not kinematic is pushed out of every collider
// (not a trigger) that has no body or a kinematic one, the shortest way, and the body loses the
// velocity that went into it: no bounce, no friction, no spin from the contact. Moving bodies
// pass through one another. Engine code; the buffers are kept between steps.
class BodyContacts {
 public:
  // The colliders of `records` in joining order, no gaps; colliders on layers that `layers` keeps
  // apart pass through each other.
  void Resolve(const std::vector<ColliderRecord>& records, const LayerCollisions& layers);

 private:
  struct Push {
    Rigidbody* body;
    Vector3 normal;
    float depth;
  };

  std::vector<BroadPhase::Entry> _entries;
  std::vector<WorldShape> _shapes;
  std::vector<Rigidbody*> _bodies;
  std::vector<int> _layers;
  std::vector<std::pair<int, int>> _pairs;
  std::vector<Push> _pushes;
  BroadPhase _broadPhase;
};

}  // namespace engine
