#pragma once

#include <cstdint>

#include "engine/core/ObjectHandle.h"

namespace engine {

class Collider;
class GameObject;

enum class TriggerMessage { Enter, Stay, Exit };

constexpr std::uint8_t TriggerBit(TriggerMessage message) {
  return static_cast<std::uint8_t>(1u << static_cast<unsigned>(message));
}

// How the physics step hands a trigger contact to the game: OnTriggerEnter/Stay/Exit(other) on
// every awake component of `target` that is not being destroyed and overrides the callback. Either side may be destroyed by
// a callback; delivery stops as soon as one is gone.
void DeliverTriggerMessage(GameObject& target, TriggerMessage message, Collider& other, ObjectHandle otherHandle);
// Whether a component of `target` would take the message: one that overrides its callback, as far
// as the engine knows, and that is awake and not going away.
bool HearsTriggerMessage(const GameObject& target, TriggerMessage message);

template <class TCollider>
void SendTriggerMessage(GameObject& target, TriggerMessage message, TCollider& other) {
  DeliverTriggerMessage(target, message, other, other.handle());
}

}  // namespace engine
