#include "engine/tween/Ease.h"

#include <cmath>
#include <cstddef>
#include <iterator>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

enum class Direction { In, Out, InOut };

// The In form of each curve; Out and InOut are built from it.
using InCurve = float (*)(float t, const EaseParameters& p);

float SineIn(float t, const EaseParameters&) { return 1.0f - std::cos(t * Mathf::PI / 2.0f); }
float QuadIn(float t, const EaseParameters&) { return t * t; }
float CubicIn(float t, const EaseParameters&) { return t * t * t; }
float QuartIn(float t, const EaseParameters&) { return t * t * t * t; }
float QuintIn(float t, const EaseParameters&) { return t * t * t * t * t; }
// exp2 rather than pow(2, x): the same value, without pow's general path (elastic eases run on
// every ball of a match).
float ExpoIn(float t, const EaseParameters&) { return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f); }
float CircIn(float t, const EaseParameters&) { return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t)); }
float BackIn(float t, const EaseParameters& p) { return t * t * ((p.overshoot + 1.0f) * t - p.overshoot); }

float ElasticIn(float t, const EaseParameters& p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  float period = p.period > 0.0f ? p.period : kDefaultPeriod;
  // Below 1 the swing would not reach the end points; the curve then uses 1.
  float amplitude = std::fmax(p.amplitude, 1.0f);
  // At the default amplitude asin(1 / amplitude) is a quarter turn: a quarter of the period.
  float shift = amplitude == 1.0f ? period * 0.25f : period / (2.0f * Mathf::PI) * std::asin(1.0f / amplitude);
  return -amplitude * std::exp2(10.0f * (t - 1.0f)) * std::sin((t - 1.0f - shift) * 2.0f * Mathf::PI / period);
}

float BounceOut(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float BounceIn(float t, const EaseParameters&) { return 1.0f - BounceOut(1.0f - t); }

// One entry per curve, in the order of the Ease enumeration after Linear (each curve an
// In/Out/InOut triple there).
constexpr InCurve kCurves[] = {SineIn, QuadIn, CubicIn, QuartIn, QuintIn, ExpoIn, CircIn, BackIn, ElasticIn, BounceIn};
static_assert(std::size(kCurves) * 3 == static_cast<std::size_t>(Ease::InOutBounce));

// The standard InOut forms of back and elastic swing wider than their In forms.
EaseParameters InOutParameters(Ease ease, EaseParameters p) {
  if (ease == Ease::InOutBack) p.overshoot *= 1.525f;
  if (ease == Ease::InOutElastic && p.period <= 0.0f) p.period = kDefaultPeriod * 1.5f;
  return p;
}

}  // namespace

float Evaluate(Ease ease, float t, const EaseParameters& parameters) {
  if (ease == Ease::Linear) return t;
  int index = static_cast<int>(ease) - 1;
  InCurve in = kCurves[index / 3];
  switch (static_cast<Direction>(index % 3)) {
    case Direction::In:
      return in(t, parameters);
    case Direction::Out:
      return 1.0f - in(1.0f - t, parameters);
    case Direction::InOut: {
      EaseParameters p = InOutParameters(ease, parameters);
      return t < 0.5f ? in(2.0f * t, p) / 2.0f : 1.0f - in(2.0f - 2.0f * t, p) / 2.0f;
    }
  }
  return t;
}

}  // namespace engine
