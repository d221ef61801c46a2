#pragma once

// The table of tweens and the list of the live ones; engine code only. Only live tweens are
// stepped: a finished or killed tween leaves the list at the end of the step. Nested tweens
// belong to their sequence and are moved by it, never by the list.
//
// Tweens made before the tween phase of a frame are stepped in it with that frame's time; tweens
// made by tween callbacks during the phase wait for the next frame. Killed tweens stay readable
// (as killed) until the outermost tween operation returns, so a callback can kill anything,
// itself included.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine {

class TweenManager {
 public:
  static TweenManager& Get();

  // Takes the tween into the table and the live list.
  TweenHandle Add(std::unique_ptr<TweenState> tween);
  // The tween, while it is alive; nullptr once killed (or for an empty handle).
  TweenState* Find(TweenHandle handle) const;

  // Advances every live tween: scaled time, or unscaled for tweens that asked for it.
  void Step(float deltaTime, float unscaledDeltaTime);

  // Ends the tween and calls OnKill (after completing it first with `complete`). Nested tweens
  // end with their sequence.
  void Kill(TweenState& tween, bool complete);
  // Plays a finite tween to its end at once, with every callback on the way, then kills it.
  // Endless tweens are left alone.
  void Complete(TweenState& tween);
  // Kills (or completes) every live top-level tween that `match` accepts; returns how many.
  int KillWhere(const std::function<bool(const TweenState&)>& match, bool complete);
  int CompleteWhere(const std::function<bool(const TweenState&)>& match);

  // Frees every tween without calling anything: a fresh start for the engine's reset.
  void Clear();

  // Live top-level tweens, the ones stepped each frame.
  std::size_t liveCount() const;

  // Held around every outside call into tweens, so that frees wait until the call returns.
  class Scope {
   public:
    explicit Scope(TweenManager& manager) : _manager(manager) { ++_manager._depth; }
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    TweenManager& _manager;
  };

 private:
  TweenManager();

  struct Slot {
    std::unique_ptr<TweenState> tween;
    std::uint32_t generation = 1;
  };

  void MarkKilled(TweenState& tween, bool callOnKill);
  // Ends a tween whose target went away, calling nothing: the callbacks usually belong to the
  // target's object.
  void Discard(TweenState& tween);
  void Collect();
  std::vector<TweenState*> LiveTopLevel() const;

  std::vector<Slot> _slots;
  std::vector<std::uint32_t> _freeSlots;
  std::vector<TweenHandle> _live;
  std::vector<TweenHandle> _dead;
  int _depth = 0;
};

}  // namespace engine
