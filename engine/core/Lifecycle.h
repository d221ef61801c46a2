#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TriggerMessage.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class Object;

// Delivers the lifecycle callbacks. Each step compares what a component has been told with the
// state it is in now, so a callback that activates, disables or destroys things (re-entering
// here) leaves every component consistent; each target is looked up again by handle before it
// is called.
class Lifecycle {
 public:
  // Awake, OnEnable or OnDisable as the component's state now requires.
  static void Refresh(Component& component);
  static void RefreshObject(GameObject& object);
  // Recomputes activeInHierarchy below `root` (after SetActive or a new parent) and refreshes
  // every object whose state changed.
  static void UpdateActivation(GameObject& root);
  // Recomputes whether the component may be started and updated.
  static void UpdateGate(Component& component);
  static void UpdateGates(GameObject& root);
  // True once the component or an object above it is queued for destruction this frame.
  static bool Doomed(const Component& component);
  // Passes a change of the object's life or activity on to the routines bound to it.
  static void TellRoutines(const GameObject& object);

  static void Start(Component& component);
  static void DestroyNow(Object& target);

  static void BroadcastPause(bool paused);
  static void BroadcastQuit();
  // Trigger callbacks to every awake component of `target` not being destroyed; stops early if
  // the target or `other` goes away.
  static void SendTrigger(GameObject& target, TriggerMessage message, Collider& other, ObjectHandle otherHandle);
  static bool HearsTrigger(const GameObject& target, TriggerMessage message);
  // The component does not override the message's callback: it and, when no other component
  // may take it, its object are passed over from now on.
  static void StopHearing(Component& component, TriggerMessage message);

  // The object and its descendants, parents first.
  static std::vector<Ref<GameObject>> Subtree(GameObject& root);

 private:
  // Calls `call` on every awake component of an active object not going away, in creation order.
  template <class Call>
  static void Broadcast(Call call);
  static bool Hears(const Component& component, TriggerMessage message);
  // Calls `visit` on each component of `target` that may take the message, in order, while it
  // returns true.
  template <class Visit>
  static void VisitListeners(const GameObject& target, TriggerMessage message, Visit visit);
  static void CallTrigger(Component& component, TriggerMessage message, Collider& other);
  static void RecountListeners(GameObject& object);
  // Recomputes the object's activeInHierarchy from its own switch and its parent's state; true
  // if it changed.
  static bool UpdateActiveInHierarchy(GameObject& object);
  static void DestroyObject(GameObject& root);
  static void DestroyComponent(Component& component);
};

}  // namespace engine
