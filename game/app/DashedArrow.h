#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"

namespace brelmoss {

// Lays the points of its object's LineRenderer along an arc; on waking, from (0, 0, 0) to
// (0, 0, 20).
class DashedArrow : public engine::MonoBehaviour {
 public:
  // Distance between two points, in world units; must be positive.
  float Definition = 0.5f;
  // Height of the arc's top above the ground plane.
  float Height = 10.0f;
  // Scenes set it for an animation of the points that the game does not play; nothing reads it.
  float AnimSpeed = 1.0f;

  // ceil(distance / Definition) points, one every Definition along the ground from `start`; the
  // last lies less than one spacing short of `end`. The heights of start and end play no part.
  void SetPositions(const engine::Vector3& start, const engine::Vector3& end);
  // x and z interpolated from start to end at t, y = sin(πt) × Height.
  engine::Vector3 Position(const engine::Vector3& start, const engine::Vector3& end, float t) const;

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::LineRenderer> _lineRenderer;
};

}  // namespace brelmoss
