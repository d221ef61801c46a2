/*
 * Reads the particle system's duration once at start and hands it to a delayed Destroy; without a
 * particle system the object stays.
 */
#include "game/app/DestroyParticlesOnComplete.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"

namespace brelmoss {

void DestroyParticlesOnComplete::Start() {
  const engine::ParticleSystem *particles = GetComponent<engine::ParticleSystem>();
  if (!particles) {
    engine::Debug::LogError("No particle system on " + gameObject()->name());
    return;
  }
  Destroy(gameObject(), particles->main().duration);
}

}  // namespace brelmoss
