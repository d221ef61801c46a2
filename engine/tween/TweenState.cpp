#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TweenState::Progress(double position, int loop) const {
  double d = duration();
  double t = d > 0.0 ? std::clamp(position / d, 0.0, 1.0) : 1.0;
  if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0 - t;
  if (curve) {
    const auto& keys = curve->keys();
    if (keys.empty()) return static_cast<float>(t);
    // The curve's span of keys is stretched over the run.
    float first = keys.front().time;
    float last = keys.back().time;
    return curve->Evaluate(first + static_cast<float>(t) * (last - first));
  }
  return Evaluate(ease, static_cast<float>(t), easeParameters);
}

void TweenState::Goto(double time) {
  if (ended()) return;
  elapsed = time;
  if (TargetGone()) return;
  if (time + kTimeEpsilon < delay) return;
  if (!started) {
    started = true;
    Begin();
    Fire(&TweenExtras::onStart);
    if (ended()) return;
  }
  if (!endless() && completedLoops >= loops) {
    // Entered again from a callback while finishing.
    Finish();
    return;
  }
  double d = duration();
  double play = std::max(0.0, time - delay);
  bool instant = d <= kTimeEpsilon;
  if (instant && endless()) {
    // Nothing to play over time and no end: it sits at the end of its run.
    Render(d, 0, false);
    FireUpdate();
    return;
  }
  // A zero-length tween plays all its runs at once. Inside the first run, where most steps fall,
  // no division is needed to see that no run is over: for a >= 0 and d > 0, the rounded a / d is
  // below 1 exactly when a is below d.
  const double ahead = play + kTimeEpsilon;
  double reached = instant ? loops : ahead < d ? 0.0 : std::floor(ahead / d);
  int runs = endless() ? static_cast<int>(std::min(reached, 1e9)) : static_cast<int>(std::min<double>(reached, loops));
  while (completedLoops < runs) {
    Render(d, completedLoops, false);
    ++completedLoops;
    if (!endless() && completedLoops == loops) {
      Finish();
      return;
    }
    Fire(&TweenExtras::onStepComplete);
    if (ended()) return;
  }
  Render(std::clamp(play - completedLoops * d, 0.0, d), completedLoops, false);
  FireUpdate();
}

void TweenState::Finish() {
  if (finishing) {
    // Entered again from one of the callbacks below (a Complete from OnStepComplete): complete
    // now, once.
    if (!completed) {
      completed = true;
      if (onComplete) onComplete();
    }
    return;
  }
  finishing = true;
  FireUpdate();
  if (ended()) return;
  Fire(&TweenExtras::onStepComplete);
  if (ended()) return;
  completed = true;
  if (onComplete) onComplete();
}

bool TweenState::TargetGone() {
  if (target == ObjectHandle{} || ObjectRegistry::Resolve(target)) return false;
  vanished = true;
  return true;
}

TweenExtras& TweenState::extras() {
  if (!_extras) _extras = std::make_unique<TweenExtras>();
  return *_extras;
}

const std::string& TweenState::id() const {
  static const std::string none;
  return _extras ? _extras->id : none;
}

void TweenState::SetCallback(std::function<void()> TweenExtras::*callback, std::function<void()> action) {
  if (callback == &TweenExtras::onUpdate) listensToUpdate = static_cast<bool>(action);
  extras().*callback = std::move(action);
}

void TweenState::Seek(double time) {
  if (!started || killed || vanished || TargetGone()) return;
  double d = duration();
  double play = std::max(0.0, time - delay);
  if (d <= kTimeEpsilon) {
    Render(d, endless() ? 0 : loops - 1, true);
    return;
  }
  int loop = static_cast<int>(std::floor((play + kTimeEpsilon) / d));
  if (!endless()) loop = std::min(loop, loops - 1);
  Render(std::clamp(play - loop * d, 0.0, d), loop, true);
}

void TweenState::Rewind() {
  elapsed = 0.0;
  completedLoops = 0;
  completed = false;
  finishing = false;
}

ValueTweenState::ValueTweenState(std::unique_ptr<Tweener> tweener, float duration)
    : _owned(std::move(tweener)), _tweener(_owned.get()) {
  _duration = std::max(0.0f, duration);
}

ValueTweenState::ValueTweenState(Tweener& tweener, float duration) : _tweener(&tweener) {
  _duration = std::max(0.0f, duration);
}

void ValueTweenState::Begin() { _tweener->Begin(relative); }

void ValueTweenState::Render(double position, int loop, bool) {
  _tweener->Apply(Progress(position, loop), Increments(loop));
}

}  // namespace engine
