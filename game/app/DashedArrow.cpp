/*
 * Finds the line renderer once on waking and fills it with points sampled along a sine arc.
 * Without that component, or with a spacing that is not positive, a call logs an error and leaves
 * the line alone.
 */
#include "game/app/DashedArrow.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "engine/math/Mathf.h"

namespace brelmoss {

void DashedArrow::Awake() {
  _lineRenderer = GetComponent<engine::LineRenderer>();
  SetPositions(engine::Vector3::zero, engine::Vector3(0.0f, 0.0f, 20.0f));
}

void DashedArrow::SetPositions(const engine::Vector3& start, const engine::Vector3& end) {
  if (!_lineRenderer) {
    engine::Debug::LogError("DashedArrow on " + name() + " has no LineRenderer to lay its points on");
    return;
  }
  // Written as a negated comparison so that NaN is refused along with zero and negatives.
  if (!(Definition > 0.0f)) {
    engine::Debug::LogError("DashedArrow on " + name() + " needs a positive Definition; its points stay as they were");
    return;
  }
  const float distance = engine::Vector3::Distance(start, end);
  const int count = engine::Mathf::CeilToInt(distance / Definition);
  std::vector<engine::Vector3> points;
  points.reserve(count);
  // For the waking arc of length 20 at spacing 0.5, count is 40 and t runs from 0 to 0.975. Equal
  // ends give a count of 0, so the division by a zero distance is never reached.
  for (int i = 0; i < count; ++i) points.push_back(Position(start, end, Definition * i / distance));
  _lineRenderer->SetPositions(std::move(points));
}

engine::Vector3 DashedArrow::Position(const engine::Vector3& start, const engine::Vector3& end, float t) const {
  return {engine::Mathf::LerpUnclamped(start.x, end.x, t), engine::Mathf::Sin(engine::Mathf::PI * t) * Height,
          engine::Mathf::LerpUnclamped(start.z, end.z, t)};
}

void DashedArrow::RemapReferences(engine::ReferenceMap& map) {
  engine::MonoBehaviour::RemapReferences(map);
  map.Remap(_lineRenderer);
}

}  // namespace brelmoss
