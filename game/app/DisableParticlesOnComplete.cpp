/*
 * Each activation starts a coroutine that waits out the particle system's duration and then
 * deactivates the object.
 */
#include "game/app/DisableParticlesOnComplete.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"

namespace brelmoss {

void DisableParticlesOnComplete::OnEnable() {
  // An earlier wait still running would otherwise end first and cut the new showing short.
  StopAllCoroutines();
  const engine::ParticleSystem *particles = GetComponent<engine::ParticleSystem>();
  if (!particles) {
    engine::Debug::LogError("No particle system on " + gameObject()->name());
    return;
  }
  StartCoroutine(DisableWhenComplete(particles->main().duration));
}

engine::Routine DisableParticlesOnComplete::DisableWhenComplete(float duration) {
  co_await engine::WaitForSeconds(duration);
  gameObject()->SetActive(false);
}

}  // namespace brelmoss
