#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"

namespace engine {

// The base of game components: a Behaviour that runs engine routines and delayed calls by name.
class MonoBehaviour : public Behaviour {
 public:
  // Runs the routine at once up to its first wait. It ends when this component or its object
  // is destroyed, or the object goes inactive (disabling the component does not stop it). On an
  // inactive object nothing starts: an error is logged and the handle is empty.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& routine);
  void StopAllCoroutines();

  // Calls the method registered under `method` after `delay` scaled seconds (see DelayedCalls).
  void Invoke(std::string method, float delay);
  void InvokeRepeating(std::string method, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view method) const;
};

}  // namespace engine
