#pragma once

#include "engine/core/ObjectHandle.h"

namespace engine {

class Collider;
class GameObject;

enum class TriggerMessage { Enter, Stay, Exit };

// How the physics step hands a trigger contact to the game: OnTriggerEnter/Stay/Exit(other) on
// every awake component of `target` that is not being destroyed. Either side may be destroyed by
// a callback; delivery stops as soon as one is gone.
void DeliverTriggerMessage(GameObject& target, TriggerMessage message, Collider& other, ObjectHandle otherHandle);

template <class TCollider>
void SendTriggerMessage(GameObject& target, TriggerMessage message, TCollider& other) {
  DeliverTriggerMessage(target, message, other, other.handle());
}

}  // namespace engine
