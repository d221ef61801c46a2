#pragma once

// The timeline of one tween or sequence; engine code only (game code holds Tween and Sequence
// handles). A tween waits out its delay, then plays `loops` runs of `duration()` seconds each
// (-1 loops: for ever) and completes. Time is given as seconds since the tween's beginning,
// delay included, so a step that crosses an end carries the rest of its time into what follows.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/Tweener.h"

namespace engine {

class SequenceState;

// The callbacks and id that most tweens never set: they live in a block of their own, made on
// first use, so that the block a step reads holds little more than the timeline and the tweener.
// OnComplete is not among them (see TweenState::onComplete).
struct TweenExtras {
  static void* operator new(std::size_t size) { return TweenPool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { TweenPool::Release(block, size); }

  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onKill;
  std::string id;
};

// How the runs of a looping tween follow each other: each from the start again, back and forth,
// or each carrying on from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

// Which live tween a handle names: slot plus generation, like object handles.
struct TweenHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  friend bool operator==(const TweenHandle&, const TweenHandle&) = default;
};

// Times this close to a boundary count as having reached it, so a float frame time that adds up
// to a duration (3 x 0.1 s against 0.3 s) ends the tween on that frame and not the next.
inline constexpr double kTimeEpsilon = 1e-5;

class TweenState {
 public:
  virtual ~TweenState() = default;
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;

  // One run, in seconds.
  double duration() const { return _duration; }
  // Delay and every run; infinite for endless loops.
  double length() const { return endless() ? std::numeric_limits<double>::infinity() : delay + duration() * loops; }

  // Moves forward to `time` and calls what it crosses: OnStart once the delay is over, then
  // OnUpdate, OnStepComplete at the end of each run, and OnComplete once at the end of the last.
  // A callback may kill or complete this tween; the move stops there.
  void Goto(double time);
  // Shows the value at `time` without calling anything; for playing a sequence backwards and
  // rewinding it. Does nothing before the tween has started.
  void Seek(double time);
  // Makes a finished run inside a sequence playable again: loops and completion start over, the
  // start values and OnStart stay as they were.
  virtual void Rewind();

  // Marks the tween vanished when it has a target and that target is gone.
  bool TargetGone();

  // The callbacks and id, made when first asked for.
  TweenExtras& extras();
  // The id, empty when none was given.
  const std::string& id() const;
  // Sets one of the callbacks.
  void SetCallback(std::function<void()> TweenExtras::*callback, std::function<void()> action);
  // Calls OnKill, if the tween has one.
  void FireKill() { Fire(&TweenExtras::onKill); }
  // Killing it may call something: its own OnKill, or those of the tweens it nests.
  bool callsOnKill() const { return nests || (_extras && _extras->onKill); }

  // The tweens a sequence plays, which end with it; none for a plain tween.
  virtual std::vector<TweenState*> nested() const { return {}; }

  // Tween states come and go by the thousand: see TweenPool.
  static void* operator new(std::size_t size) { return TweenPool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { TweenPool::Release(block, size); }

  // True once killed, completed or left behind by its target: nothing more happens.
  bool ended() const { return killed || completed || vanished; }

  // What a step reads comes first, so that stepping thousands of tweens touches as few cache
  // lines of each as it can; the rarely read settings and callbacks follow.

  // Settings, written by the handles before the tween starts.
  float delay = 0.0f;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  EaseParameters easeParameters;
  bool relative = false;
  bool unscaledTime = false;
  // The object the tween animates, if any: when it is destroyed the tween ends quietly. Set
  // through TweenManager::SetTarget, which keeps the index by target.
  ObjectHandle target;

  // Where the tween stands.
  TweenHandle handle;
  SequenceState* parent = nullptr;
  double elapsed = 0.0;
  int completedLoops = 0;
  // Stepped at least once: it can no longer go into a sequence, nor (a sequence) take items.
  bool stepped = false;
  // The delay is over and the start values are read.
  bool started = false;
  bool completed = false;
  // The last run is over and its final callbacks are being called.
  bool finishing = false;
  bool killed = false;
  // Its target went away; it ended without calling anything.
  bool vanished = false;

  // An OnUpdate callback is set: read on every step, so kept here rather than in the extras.
  bool listensToUpdate = false;
  // A sequence, which may hold tweens of its own (see nested()).
  bool nests = false;

  // A designer curve replaces `ease` when set.
  std::shared_ptr<const AnimationCurve> curve;
  // Kept with the tween rather than in the extras: a match sets it on nearly every tween it makes
  // (each cell's bump), where a second block per tween would cost more than it saves.
  std::function<void()> onComplete;

 protected:
  TweenState() = default;

  // One run, in seconds: a field rather than a virtual call, as every step reads it.
  double _duration = 0.0;

  // Eased progress through a run at `position` seconds, for run number `loop` (odd yoyo runs
  // play backwards).
  float Progress(double position, int loop) const;

  virtual void Begin() = 0;
  // Shows the value at `position` seconds into run number `loop`. A silent render (a seek) calls
  // nothing.
  virtual void Render(double position, int loop, bool silent) = 0;

 private:
  bool endless() const { return loops < 0; }

  void Finish();
  void Fire(std::function<void()> TweenExtras::*callback) {
    if (_extras && _extras.get()->*callback) (_extras.get()->*callback)();
  }
  void FireUpdate() {
    if (listensToUpdate) Fire(&TweenExtras::onUpdate);
  }

  std::unique_ptr<TweenExtras> _extras;
};

// A tween that drives one Tweener over a fixed duration.
class ValueTweenState : public TweenState {
 public:
  ValueTweenState(std::unique_ptr<Tweener> tweener, float duration);

  Tweener& tweener() { return *_tweener; }

 protected:
  // For a tweener that the derived class holds itself.
  ValueTweenState(Tweener& tweener, float duration);

  void Begin() override;
  void Render(double position, int loop, bool silent) override;
  int Increments(int loop) const { return loopType == LoopType::Incremental ? loop : 0; }

 private:
  std::unique_ptr<Tweener> _owned;
  Tweener* _tweener;
};

// A tween with its tweener built in place: one block instead of two, one pointer less to follow
// and direct calls at each step, for the shortcuts that make tweens by the thousand.
template <class T>
class TweenerState final : public ValueTweenState {
 public:
  template <class... Args>
  explicit TweenerState(float duration, Args&&... args)
      : ValueTweenState(_inPlace, duration), _inPlace(std::forward<Args>(args)...) {}

 protected:
  void Begin() override { _inPlace.Begin(relative); }
  void Render(double position, int loop, bool) override { _inPlace.Apply(Progress(position, loop), Increments(loop)); }

 private:
  T _inPlace;
};

}  // namespace engine
