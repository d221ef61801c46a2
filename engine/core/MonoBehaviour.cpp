/*
 * Hands a component's coroutines and delayed calls to RoutineScheduler and DelayedCalls, with the
 * component itself as the owner. No state is kept here, so stopping, cancelling and querying all
 * go through those two as well.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/routines/DelayedCalls.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
  GameObject* object = gameObject();
  if (!object->activeInHierarchy()) {
    Debug::LogError("StartCoroutine: '" + object->name() + "' is inactive; the routine was not started.");
    return {};
  }
  RoutineOwner owner;
  owner.mode = RoutineOwner::Mode::StopOnDeactivate;
  owner.component = this;
  // The count at the start lets a later switch off be noticed even if the object is active again
  // by then.
  owner.deactivations = object->deactivationCount();
  return RoutineScheduler::ComponentRoutines().Start(std::move(routine), owner);
}

// The handle alone picks the routine; whether this component started it is not checked here.
void MonoBehaviour::StopCoroutine(const Coroutine& routine) { RoutineScheduler::ComponentRoutines().Stop(routine); }

void MonoBehaviour::StopAllCoroutines() { RoutineScheduler::ComponentRoutines().StopOwnedBy(*this); }

void MonoBehaviour::Invoke(std::string method, float delay) { DelayedCalls::Invoke(*this, std::move(method), delay); }

void MonoBehaviour::InvokeRepeating(std::string method, float delay, float repeatRate) {
  // Zero is refused too, as it would leave no time between two calls.
  if (repeatRate <= 0.0f) {
    Debug::LogError("InvokeRepeating: the repeat rate of '" + method + "' on '" + name() + "' must be positive.");
    return;
  }
  DelayedCalls::Invoke(*this, std::move(method), delay, repeatRate);
}

void MonoBehaviour::CancelInvoke() { DelayedCalls::Cancel(*this); }
void MonoBehaviour::CancelInvoke(std::string_view method) { DelayedCalls::Cancel(*this, method); }
bool MonoBehaviour::IsInvoking() const { return DelayedCalls::IsInvoking(*this); }
bool MonoBehaviour::IsInvoking(std::string_view method) const { return DelayedCalls::IsInvoking(*this, method); }

}  // namespace engine
