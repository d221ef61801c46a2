#pragma once

// Easing curves: each maps normalised time t in [0, 1] to progress, 0 at t = 0 and 1 at t = 1
// (back and elastic pass outside [0, 1] on the way). Every curve has an In form (slow start),
// an Out form (the In form played backwards, 1 - In(1 - t)) and an InOut form (In over the first
// half, Out over the second).

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The ease a tween gets when it is given none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the back curves swing past their ends; 1.70158 overshoots by about 10%.
inline constexpr float kDefaultOvershoot = 1.70158f;
// The elastic curves' amplitude (1 = no extra swing) and period, in normalised time. The InOut
// form stretches the default period by 1.5.
inline constexpr float kDefaultAmplitude = 1.0f;
inline constexpr float kDefaultPeriod = 0.3f;

// The parameters a curve may take. Back reads overshoot; elastic reads amplitude and period (a
// period of 0 takes the default); the other curves read nothing.
struct EaseParameters {
  float overshoot = kDefaultOvershoot;
  float amplitude = kDefaultAmplitude;
  float period = 0.0f;
};

float Evaluate(Ease ease, float t, const EaseParameters& parameters = {});

}  // namespace engine
