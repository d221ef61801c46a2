/*
 * Forwards each call to one scheduler shared by the whole process, after turning the caller's
 * choice of object into a RoutineOwner.
 */
#include "engine/routines/Timing.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

RoutineScheduler& Timing::scheduler() {
  // Created on first use and never deleted, so the reference stays valid while other static
  // objects are destroyed at exit.
  static auto* scheduler = new RoutineScheduler;
  return *scheduler;
}

CoroutineHandle Timing::RunCoroutine(Routine routine, Segment segment) {
  return scheduler().Start(std::move(routine), {}, segment);
}

CoroutineHandle Timing::RunCoroutine(Routine routine, GameObject* owner, Segment segment, bool runWhileInactive) {
  // Refused rather than started with no owner, since such a routine would not end with any object.
  if (!owner) {
    Debug::LogError("Timing.RunCoroutine: the object to bind the routine to is missing; the routine was not started.");
    return {};
  }
  RoutineOwner bound;
  bound.mode = runWhileInactive ? RoutineOwner::Mode::RunWhileInactive : RoutineOwner::Mode::PauseWhileInactive;
  bound.object = owner;
  return scheduler().Start(std::move(routine), bound, segment);
}

void Timing::KillCoroutines(const CoroutineHandle& handle) { scheduler().Stop(handle); }

int Timing::KillCoroutines(GameObject* owner) { return owner ? scheduler().StopBoundTo(*owner) : 0; }

}  // namespace engine
