#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"

namespace engine {

class Component;
class GameObject;

// The part of the frame a routine runs in: after Update (with the engine routines) or after
// LateUpdate.
enum class Segment : std::uint8_t { Update, LateUpdate };

// What a routine's life is bound to.
struct RoutineOwner {
  enum class Mode {
    // Runs until it ends or is stopped.
    None,
    // Ends when `component` or its object is destroyed (from the Destroy call on), or the object
    // goes inactive (`deactivations` holds its count at the start).
    StopOnDeactivate,
    // Ends when the object is destroyed (from the Destroy call on); waits while it is inactive.
    PauseWhileInactive,
    // Ends when the object is destroyed; runs on while it is inactive.
    RunWhileInactive,
  };

  Mode mode = Mode::None;
  Ref<Component> component;
  Ref<GameObject> object;
  std::uint32_t deactivations = 0;
};

// Runs routines: starts them, resumes each once its wait is over, ends them with their owner.
// Routines run in the order they were started; each pass looks at every routine once, and one
// started during a pass waits for its wait as usual (never resumed twice in a frame). A routine
// keeps whether its owner still lets it run (alive, and not paused) on itself: the engine tells
// the schedulers when a watched object changes (OwnerChanged), so a pass reads no owner.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // The scheduler behind MonoBehaviour::StartCoroutine.
  static RoutineScheduler& ComponentRoutines();

  // Runs the routine at once up to its first wait (unless its owner is paused) and returns its
  // handle; an empty routine gives an empty handle.
  Coroutine Start(Routine routine, RoutineOwner owner, Segment segment = Segment::Update);
  // Ends the routine (and the routines it awaits directly); those awaiting it go on.
  void Stop(const Coroutine& routine);
  void StopOwnedBy(const Component& component);
  // Returns how many routines were bound to the object.
  int StopBoundTo(const GameObject& object);

  // The object, or one of its components, was destroyed, queued for destruction, activated or
  // deactivated: every scheduler looks again at the routines bound to it. Engine code calls this
  // for objects that have routines bound (GameObject::_routineWatchers).
  static void OwnerChanged(const GameObject& object);

  void RunPass(Segment segment);
  void RunEndOfFrame();
  // Routines not yet ended.
  std::size_t count() const;
  // Ends every routine without resuming any.
  void Clear();

 private:
  struct Task;
  struct Running;

  Coroutine Launch(Routine routine, const RoutineOwner& owner, Segment segment);
  // Looked up through the owner's handles, when the owner changes.
  bool Alive(const Task& task) const;
  bool Paused(const Task& task) const;
  void Watch(Task& task);
  void Unwatch(Task& task);
  void Recheck(const GameObject& object);
  bool Ready(std::size_t index) const;
  // Whether a pass of the segment resumes the routine now (ending it if its owner is gone), for
  // the routines that the pass does not tell at a glance.
  bool Due(std::size_t index, Segment segment);
  // Drops what the routine's ended wait kept (a predicate, an awaited routine or operation).
  void ForgetWait(std::size_t index);
  void Resume(std::size_t index);
  // What Resume does beyond a NextFrame wait: failures, ends, nested routines, the other waits.
  void AfterResume(std::size_t index);
  void Suspended(std::size_t index, const RoutineWait& wait);
  void Kill(Task& task);
  void End(Task& task);
  void Wake(const std::shared_ptr<RoutineState>& state);
  void CloseHoles();

  struct HandleHash {
    std::size_t operator()(ObjectHandle handle) const {
      return std::hash<std::uint64_t>()(static_cast<std::uint64_t>(handle.slot) << 32 | handle.generation);
    }
  };

  // Side by side, one entry each per routine in start order, with holes (an empty handle and
  // task) where routines ended during a pass: _running holds what a pass reads, _tasks the rest.
  std::vector<Running> _running;
  std::vector<std::unique_ptr<Task>> _tasks;
  // Beside _running: the due time of each routine on a timed wait, read for those alone.
  std::vector<double> _until;
  // The routines bound to each watched object, in the order they started. Looked up, never
  // walked: the order of a hash map does not matter here.
  std::unordered_map<ObjectHandle, std::vector<Task*>, HandleHash> _watched;
  int _passes = 0;
  std::size_t _holes = 0;
  std::size_t _endOfFrameWaiters = 0;
};

}  // namespace engine
