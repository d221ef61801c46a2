#pragma once

// Handles to tweens and sequences. A handle is a small value that names a tween while it lives
// and does nothing once the tween is gone (completed, killed, or never made), so keeping one in
// a field and calling Kill on it later is always safe.
//
// Settings chain: tween.SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(...). They belong
// before the tween's first frame; the delay, loops and relative flag can't change once it has
// started (or once it is in a sequence), and a warning says so.
//
// Callbacks: OnStart when the delay is over, OnUpdate after every step, OnStepComplete at the end
// of each run, OnComplete once at the end of the last run, OnKill when the tween goes (after
// OnComplete, or when killed). A tween whose target is destroyed ends quietly, calling nothing.

#include <functional>
#include <string>
#include <utility>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"

namespace engine {

class Object;
class SequenceState;

class TweenBase {
 public:
  // Kills the tween, completing it first when `complete` (which calls OnComplete). Tweens in a
  // sequence go with their sequence and can't be killed alone.
  void Kill(bool complete = false) const;
  // Plays the tween to its end at once, calling every callback on the way, then kills it.
  // Endless loops have no end: the tween is left playing.
  void Complete() const;
  // Alive: not yet completed or killed.
  bool IsActive() const;
  // Alive and past its delay.
  bool IsPlaying() const;
  // Seconds of one run, or with loops of the whole tween (delay excluded); -1 for endless loops.
  float Duration(bool includeLoops = true) const;
  int CompletedLoops() const;

  TweenHandle handle() const { return _handle; }

 protected:
  TweenBase() = default;
  explicit TweenBase(TweenHandle handle) : _handle(handle) {}

  TweenState* state() const;
  // The tween, when `setting` may still change; otherwise logs why not and returns nullptr.
  TweenState* Settable(const char* setting) const;

  void SetEaseOf(Ease ease, const EaseParameters& parameters) const;
  void SetCurveOf(AnimationCurve curve) const;
  void SetDelayOf(float seconds) const;
  void SetLoopsOf(int loops, LoopType type) const;
  void SetRelativeOf(bool relative) const;
  void SetUpdateOf(bool unscaledTime) const;
  void SetIdOf(std::string id) const;
  void SetTargetOf(const Object* target) const;
  void SetCallback(std::function<void()> TweenExtras::*callback, std::function<void()> action) const;
  void SetCompleteOf(std::function<void()> action) const;

  TweenHandle _handle;
};

// The settings every handle shares, returning the handle's own type for chaining.
template <class Self>
class TweenControls : public TweenBase {
 public:
  Self& SetEase(Ease ease) { return Then(&TweenControls::SetEaseOf, ease, EaseParameters{}); }
  // Back's overshoot, or elastic's amplitude; the other curves take no parameter.
  Self& SetEase(Ease ease, float overshootOrAmplitude) {
    return Then(&TweenControls::SetEaseOf, ease, EaseParameters{overshootOrAmplitude, overshootOrAmplitude, 0.0f});
  }
  Self& SetEase(Ease ease, float amplitude, float period) {
    return Then(&TweenControls::SetEaseOf, ease, EaseParameters{kDefaultOvershoot, amplitude, period});
  }
  // A designer curve; its keys' time span is stretched over each run.
  Self& SetEase(AnimationCurve curve) { return Then(&TweenControls::SetCurveOf, std::move(curve)); }
  Self& SetDelay(float seconds) { return Then(&TweenControls::SetDelayOf, seconds); }
  // `loops` runs (-1 for ever; 0 counts as 1).
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) { return Then(&TweenControls::SetLoopsOf, loops, type); }
  // The end value is an offset from the value at the start.
  Self& SetRelative(bool relative = true) { return Then(&TweenControls::SetRelativeOf, relative); }
  // With true the tween runs on unscaled time, unaffected by the time scale.
  Self& SetUpdate(bool unscaledTime) { return Then(&TweenControls::SetUpdateOf, unscaledTime); }
  Self& SetId(std::string id) { return Then(&TweenControls::SetIdOf, std::move(id)); }
  // Ties the tween to an object: it ends quietly when the object is destroyed, and
  // Tweens::Kill(object) finds it. Shortcuts set their target themselves.
  Self& SetTarget(const Object* target) { return Then(&TweenControls::SetTargetOf, target); }
  Self& OnStart(std::function<void()> action) {
    return Then(&TweenControls::SetCallback, &TweenExtras::onStart, std::move(action));
  }
  Self& OnUpdate(std::function<void()> action) {
    return Then(&TweenControls::SetCallback, &TweenExtras::onUpdate, std::move(action));
  }
  Self& OnStepComplete(std::function<void()> action) {
    return Then(&TweenControls::SetCallback, &TweenExtras::onStepComplete, std::move(action));
  }
  Self& OnComplete(std::function<void()> action) { return Then(&TweenControls::SetCompleteOf, std::move(action)); }
  Self& OnKill(std::function<void()> action) {
    return Then(&TweenControls::SetCallback, &TweenExtras::onKill, std::move(action));
  }

 protected:
  using TweenBase::TweenBase;

 private:
  template <class Method, class... Args>
  Self& Then(Method method, Args&&... args) {
    (this->*method)(std::forward<Args>(args)...);
    return static_cast<Self&>(*this);
  }
};

class Tween : public TweenControls<Tween> {
 public:
  Tween() = default;
  explicit Tween(TweenHandle handle) : TweenControls(handle) {}
  // Any handle, a sequence's included, can be kept as a Tween.
  Tween(const TweenBase& other) : TweenControls(other.handle()) {}

  // Turns the tween around: the value jumps to the given end at once (an offset from the current
  // value when `relative`) and animates back to where it was. Call it straight after making the
  // tween.
  Tween& From(bool relative = false);
};

// Tweens and callbacks placed on one timeline. Build a sequence fully before its first frame:
// once it has started it takes nothing more. A tween added to a sequence is played by it (its
// own delay counts as part of its length) and goes with it; endless loops inside a sequence play
// once. A sequence's time runs straight unless given an ease; on Yoyo loops the backward runs
// call no callbacks, and Incremental loops play like Restart.
class Sequence : public TweenControls<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(TweenHandle handle) : TweenControls(handle) {}

  // After everything placed so far.
  Sequence& Append(const TweenBase& tween);
  // At the same time as the last item placed.
  Sequence& Join(const TweenBase& tween);
  // At `seconds` from the start, beside whatever is there.
  Sequence& Insert(float seconds, const TweenBase& tween);
  Sequence& AppendInterval(float seconds);
  // Moves everything placed so far later by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float seconds, std::function<void()> callback);

 private:
  // The sequence, when it may still take items; otherwise logs why not.
  SequenceState* Building(const char* action) const;
  // The tween to nest, when it may go into this sequence; otherwise logs why not.
  TweenState* Nestable(const TweenBase& tween) const;
  // Both, with the tween marked as this sequence's; nulls when either check failed.
  std::pair<SequenceState*, TweenState*> Nesting(const char* action, const TweenBase& tween) const;
};

}  // namespace engine
