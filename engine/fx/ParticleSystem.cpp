/*
 * Plays particle effects: emits particles by bursts and by rate, moves and ages them, and runs a
 * stop action once a play is over. Play and Emit put a system on a shared list, and one engine
 * hook steps that list each frame through Simulate. A system that reports itself finished leaves
 * the list, and its stop action follows if a play made one due. Disabling a system drops its
 * particles and its pending action.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EnabledList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// The systems that play or still show particles, in the order they began, stepped once a frame
// from an engine hook.
class ParticleSimulation {
 public:
  static void Add(ParticleSystem& system) { Systems().Add(system); }
  static void Remove(const ParticleSystem& system) { Systems().Remove(system); }
  // Returns a copy, so callers can go on walking it while systems join or leave the list.
  static std::vector<ParticleSystem*> All() { return Systems().items(); }

 private:
  // The first use of the list also registers the hook; the static local keeps that to a single
  // registration.
  static EnabledList<ParticleSystem>& Systems() {
    static auto& systems = EnabledList<ParticleSystem>::Make();
    // After LateUpdate and before the window draws (whose hook keeps the default order).
    [[maybe_unused]] static const int step = Engine::AddHook(EngineHook::Draw, Step, -100);
    return systems;
  }

  static void Step() {
    // A stop action may switch objects off, which takes their systems off the list, or end them:
    // walk handles to the systems.
    const std::vector<ParticleSystem*> all = All();
    const std::vector<Ref<ParticleSystem>> systems(all.begin(), all.end());
    for (const Ref<ParticleSystem>& handle : systems) {
      ParticleSystem* system = handle.get();
      if (!system || system->Simulate(Time::deltaTime())) continue;
      // Taken off the list before the action runs, and the due flag is cleared first as well, so
      // one play yields at most one action even if the action leads back into this system.
      Remove(*system);
      if (system->_stopActionDue) {
        system->_stopActionDue = false;
        system->RunStopAction();
      }
    }
  }
};

// Only the settings are copied. Particles, clock and play state start from their defaults, so a
// clone of a playing system does not take over its play.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), _main(other._main), _emission(other._emission) {}

std::vector<ParticleSystem*> ParticleSystem::allShowing() {
  std::vector<ParticleSystem*> showing;
  for (ParticleSystem* system : ParticleSimulation::All()) {
    if (system->particleCount() > 0) showing.push_back(system);
  }
  // Sorted by instance ID, so the result does not depend on which system began first.
  std::sort(showing.begin(), showing.end(),
            [](const ParticleSystem* a, const ParticleSystem* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  return showing;
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  if (withChildren) return GetComponentsInChildren<ParticleSystem>();
  return {this};
}

// A system counts as playing until its last particle is gone, so a call before then does not
// restart it. After a Stop it does restart, and particles still in the air are kept.
void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren)) {
    if (system->_playing || !system->gameObject()->activeInHierarchy()) continue;
    system->_playing = true;
    system->_emitting = true;
    system->_stopActionDue = true;
    system->_time = 0.0f;
    system->_rateCarry = 0.0f;
    ParticleSimulation::Add(*system);
  }
}

// The system stays on the list with its stop action still due: remaining particles live out their
// time, and the action runs once the system has finished.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
  for (ParticleSystem* system : Targets(withChildren)) {
    system->_playing = false;
    system->_emitting = false;
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) system->_particles.clear();
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren)) system->_particles.clear();
}

// Needs no Play. Joining the list gets the particles moved and aged, but no stop action is made
// due by this.
void ParticleSystem::Emit(int count) {
  if (!gameObject()->activeInHierarchy()) return;
  EmitAt(count, transform()->position());
  ParticleSimulation::Add(*this);
}

void ParticleSystem::EmitAt(int count, const Vector3& origin) {
  // With a maximum of 100 and 95 alive, a request for 10 emits 5. The lower bound covers a maximum
  // reduced below the number already alive.
  const int room = std::max(_main.maxParticles - particleCount(), 0);
  for (int i = std::min(count, room); i > 0; --i) {
    _particles.push_back({origin, Random::cosmetic().onUnitSphere() * _main.startSpeed, _main.startColor,
                          _main.startSize, _main.startLifetime, _main.startLifetime});
  }
}

void ParticleSystem::Emitting(float from, float to, const Vector3& origin) {
  if (!_emission.enabled) return;
  for (const Burst& burst : _emission.bursts) {
    // The span includes its start but not its end, so a burst on the border between two steps
    // fires in the second one only.
    if (burst.time >= from && burst.time < to) EmitAt(burst.count, origin);
  }
  // Fractions carry over between frames: at 10 a second and 0.016 s a frame, each adds 0.16, so
  // the seventh reaches 1.12, emits one and keeps 0.12. Particles refused for lack of room are not
  // made up later.
  _rateCarry += _emission.rateOverTime * (to - from);
  const float whole = std::floor(_rateCarry);
  _rateCarry -= whole;
  EmitAt(static_cast<int>(whole), origin);
}

// Existing particles move and age before new ones are emitted, so a particle born in this step is
// first moved in the next.
bool ParticleSystem::Simulate(float deltaTime) {
  for (Particle& particle : _particles) {
    particle.remainingLifetime -= deltaTime;
    particle.position += particle.velocity * deltaTime;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });

  const Vector3 origin = transform()->position();
  // The lower bound keeps the loop below finite: with a duration of zero, a looping system would
  // never use up the remaining time.
  const float duration = std::max(_main.duration, 0.05f);
  float remaining = deltaTime;
  // One frame may cross the end of a cycle. With a duration of 1, a clock at 0.9 and a frame of
  // 0.3, the first pass covers 0.1 to the end, and a looping system spends the other 0.2 in the
  // next cycle.
  while (_emitting) {
    // The end of a play is met exactly, so a frame time that divides the duration ends it on time.
    const bool reachesEnd = remaining >= duration - _time;
    const float step = reachesEnd ? duration - _time : remaining;
    Emitting(_time, _time + step, origin);
    remaining -= step;
    if (!reachesEnd) {
      _time += step;
      break;
    }
    _time = duration;
    if (!_main.loop) {
      _emitting = false;
      break;
    }
    _time = 0.0f;
    if (remaining <= 0.0f) break;
  }

  // Checked after emission, so particles emitted in the final step still keep the play going.
  if (_playing && !_emitting && _particles.empty()) _playing = false;
  return IsAlive();
}

void ParticleSystem::RunStopAction() {
  switch (_main.stopAction) {
    case ParticleSystemStopAction::None:
      break;
    case ParticleSystemStopAction::Disable:
      gameObject()->SetActive(false);
      break;
    case ParticleSystemStopAction::Destroy:
      Object::Destroy(gameObject());
      break;
  }
}

// Plays this system alone, on every enabling and not just the first.
void ParticleSystem::OnEnable() {
  if (_main.playOnAwake) Play(false);
}

// Clearing the due flag keeps a switched-off system from running its stop action. If a step under
// way still reaches it through its handle, there is nothing left to emit or age.
void ParticleSystem::OnDisable() {
  _playing = false;
  _emitting = false;
  _stopActionDue = false;
  _particles.clear();
  ParticleSimulation::Remove(*this);
}

}  // namespace engine
