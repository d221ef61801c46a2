/*
 * Evaluates keyframed curves by binary search and cubic Hermite interpolation. Evaluate and AddKey
 * both search _keys by time, so the constructors sort it and AddKey inserts in place.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : _keys(keys) { Sort(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) { Sort(); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would make the slope divide by zero; the single key gives valueStart everywhere.
  if (timeStart == timeEnd) return AnimationCurve{{timeStart, valueStart, 0.0f, 0.0f}};
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve{{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}};
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // For a time between the end keys, a.time <= time < b.time, so span is above zero even where
  // keys share a time.
  auto after =
      std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& a = *(after - 1);
  const Keyframe& b = *after;
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float span = b.time - a.time;
  float s = (time - a.time) / span;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  float h10 = s3 - 2.0f * s2 + s;
  float h01 = -2.0f * s3 + 3.0f * s2;
  float h11 = s3 - s2;
  // Slopes are per unit of time but s runs from 0 to 1, hence the factor span. Keys (0, 0) and (2,
  // 4) with slope 2 give 0.5 + 2 - 0.5 = 2 at time 1.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto at =
      std::lower_bound(_keys.begin(), _keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
  if (at != _keys.end() && at->time == key.time) return -1;
  auto inserted = _keys.insert(at, key);
  return static_cast<int>(inserted - _keys.begin());
}

void AnimationCurve::Sort() {
  // Stable, so keys with equal times keep their given order.
  std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

}  // namespace engine
