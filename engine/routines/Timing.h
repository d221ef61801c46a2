#pragma once

#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

class GameObject;

// The second scheduler: routines that belong to no component. One bound to an object ends when
// the object is destroyed and waits while it is inactive (or runs on, with runWhileInactive); an
// unbound one runs until it ends or is killed. The Update segment runs after the engine
// routines, the LateUpdate segment after LateUpdate. Waits are the engine routines' own
// (WaitForSeconds and the rest).
class Timing {
 public:
  static CoroutineHandle RunCoroutine(Routine routine, Segment segment = Segment::Update);
  static CoroutineHandle RunCoroutine(Routine routine, GameObject* owner, Segment segment = Segment::Update,
                                      bool runWhileInactive = false);

  static void KillCoroutines(const CoroutineHandle& handle);
  // Returns how many routines were bound to the object.
  static int KillCoroutines(GameObject* owner);
  static bool IsRunning(const CoroutineHandle& handle) { return handle.IsRunning(); }

  static RoutineScheduler& scheduler();
};

}  // namespace engine
