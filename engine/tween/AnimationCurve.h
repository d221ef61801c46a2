#pragma once

// A designer's curve: keyframes joined by cubic Hermite segments. Each key has a time, a value and
// the slopes (value per unit of time) with which the curve arrives at it and leaves it. Before the
// first key and after the last the curve holds the end values. A key whose out or in slope is
// infinite makes a step: the segment after it holds its value.

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  template <class V>
  void Visit(V& v) {
    v("time", time);
    v("value", value);
    v("inTangent", inTangent);
    v("outTangent", outTangent);
  }
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are sorted by time.
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // 0 for a curve without keys.
  float Evaluate(float time) const;

  // Inserts the key in time order and returns its index; a key at the time of an existing one
  // is refused with -1.
  int AddKey(const Keyframe& key);
  const std::vector<Keyframe>& keys() const { return _keys; }
  int length() const { return static_cast<int>(_keys.size()); }

  template <class V>
  void Visit(V& v) {
    v("keys", _keys);
    // A document may list its keys in any order.
    Sort();
  }

 private:
  void Sort();

  std::vector<Keyframe> _keys;
};

}  // namespace engine
