#pragma once

// The table of tweens, the list of the live ones and an index from each target to its tweens;
// engine code only. Only live tweens are stepped. A killed tween is freed when the outermost tween
// operation returns, at a cost of its own; the live list drops such entries once a step, so
// killing one target's tweens costs the same among ten tweens as among thousands. Nested tweens
// belong to their sequence and are moved by it, never by the list.
//
// Tweens made before the tween phase of a frame are stepped in it with that frame's time; tweens
// made by tween callbacks during the phase wait for the next frame. Killed tweens stay readable
// (as killed) until the outermost tween operation returns, so a callback can kill anything,
// itself included.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine {

class Object;

class TweenManager {
 public:
  // Inline, as every handle call goes through it.
  static TweenManager& Get() {
    static TweenManager manager;
    return manager;
  }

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
  // The same for the tweens of one target, in the order they were tied to it; costs only what
  // that target has.
  int KillTarget(ObjectHandle target, bool complete);
  int CompleteTarget(ObjectHandle target);
  // Ties the tween to `target` (or to nothing), moving it in the index.
  void SetTarget(TweenState& tween, ObjectHandle target);
  // Names the field of its target that the tween's steps read and write, so that the step can
  // ask for it ahead; a shortcut calls it after tying the tween to `target`.
  void SetTouched(TweenHandle handle, const Object& target, const void* field);

  // Debug builds: checks that the live list, the index and the table agree, and logs an error for
  // each fault; true when all is well. Tests run it after each case.
  bool Validate() const;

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

  // Ends of a slot's list: no neighbour, or an object slot with no tweens.
  static constexpr std::uint32_t kNone = 0xffffffffu;

  struct Slot {
    std::unique_ptr<TweenState> tween;
    std::uint32_t generation = 1;
    // The tween's neighbours in its target's list, by slot.
    std::uint32_t previous = kNone;
    std::uint32_t next = kNone;
    // Where in its target the tween's step reads and writes, from the target's start (kNone: not
    // known), and the target itself, kept here so that Warm reads neither from the tween.
    std::uint32_t touched = kNone;
    ObjectHandle target;
  };

  // The tweens tied to any object in one object slot, in the order they were tied. An object slot
  // outlives its objects, so the list may hold tweens of a destroyed object until they are freed;
  // lookups keep only the tweens of the object asked for.
  struct TargetList {
    std::uint32_t first = kNone;
    std::uint32_t last = kNone;
  };

  void MarkKilled(TweenState& tween, bool callOnKill);
  // Ends a tween whose target went away, calling nothing: the callbacks usually belong to the
  // target's object.
  void Discard(TweenState& tween);
  void Collect();
  // Asks the cache for what stepping the live tweens from `from` to `to` will read.
  void Warm(std::size_t from, std::size_t to) const;
  std::vector<TweenState*> LiveTopLevel() const;
  // Pushes the live top-level tweens of `target` onto `_found`, in the order they were tied to it.
  // Callers take their entries from where the stack stood and pop them when done, so a callback
  // may look up tweens again meanwhile.
  void PushLiveOf(ObjectHandle target);
  bool Tied(std::uint32_t objectSlot) const {
    return objectSlot < _byTarget.size() && (_tied[objectSlot / 64] >> (objectSlot % 64) & 1) != 0;
  }
  void Index(const TweenState& tween);
  void Unindex(const TweenState& tween);

  std::vector<Slot> _slots;
  std::vector<std::uint32_t> _freeSlots;
  std::vector<TweenHandle> _live;
  std::vector<TweenHandle> _dead;
  // By object slot: a flat table instead of a map, as a match kills and makes a cell's tweens
  // thousands of times a second.
  std::vector<TargetList> _byTarget;
  // By object slot, one bit each: whether its list holds any tween. Most kills by target in a
  // match find none (a ball's squash is long over when it turns again); the bits are few enough
  // to stay in the cache, where the lists are not.
  std::vector<std::uint64_t> _tied;
  std::vector<TweenState*> _found;
  int _depth = 0;
};

}  // namespace engine
