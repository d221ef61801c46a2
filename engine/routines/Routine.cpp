/*
 * Releases what an ended wait held, leaving `child` and `exception` alone, and deletes the detail.
 */
#include "engine/routines/Routine.h"

namespace engine {

void RoutineWaitDetail::ClearWait() {
  if (predicate) predicate = nullptr;
  if (routine) routine.reset();
  if (operation) operation.reset();
}

void RoutineWaitDetail::Deleter::operator()(RoutineWaitDetail* detail) const { delete detail; }

}  // namespace engine
