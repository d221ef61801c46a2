#pragma once

// Simple particles: each leaves the system's world position in a random direction (from the
// engine's Random, so a seeded run repeats) at main.startSpeed, keeps its start colour and size,
// and dies after main.startLifetime seconds. Particles live in world space: moving the system
// later does not move them. Only systems that play or still have particles are simulated, once a
// frame after LateUpdate and before drawing, with the scaled frame time.
//
// Playing runs for main.duration seconds, emitting emission.rateOverTime particles a second and
// each burst when its time comes; with main.loop it starts over, otherwise it stops emitting and
// stays playing until its last particle dies. Once a system that played has stopped (by itself or
// through Stop) and has no particle left, main.stopAction runs: nothing, deactivate the object, or
// destroy it. With main.playOnAwake the system plays each time its object becomes active;
// deactivating it clears it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ParticleSystemStopAction { None, Disable, Destroy };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Component {
 public:
  struct MainModule {
    // Seconds of one play, at least 0.05.
    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white;
    int maxParticles = 1000;
    bool playOnAwake = true;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
  };

  struct Burst {
    // Seconds into the play.
    float time = 0.0f;
    int count = 30;
  };

  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
  };

  struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color startColor;
    float startSize = 1.0f;
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
  };

  ParticleSystem() = default;
  // A copy (a clone of the object) takes the settings and starts idle, with no particles.
  ParticleSystem(const ParticleSystem& other);

  MainModule& main() { return _main; }
  const MainModule& main() const { return _main; }
  EmissionModule& emission() { return _emission; }
  const EmissionModule& emission() const { return _emission; }

  // The `withChildren` forms act on every particle system in this object and below it (active
  // objects only). Play starts from the beginning unless already playing; on an inactive object
  // it does nothing.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
  // Removes every particle; playing goes on.
  void Clear(bool withChildren = true);
  // Emits `count` particles at once, playing or not, within maxParticles; nothing on an inactive
  // object.
  void Emit(int count);

  bool isPlaying() const { return _playing; }
  bool isEmitting() const { return _emitting; }
  // Playing, or still showing particles.
  bool IsAlive() const { return _playing || !_particles.empty(); }
  int particleCount() const { return static_cast<int>(_particles.size()); }
  // Seconds into the current play.
  float time() const { return _time; }
  // The living particles, for the window to draw.
  const std::vector<Particle>& particles() const { return _particles; }
  // The systems showing particles, in creation order, for the window to draw.
  static std::vector<ParticleSystem*> allShowing();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ParticleSimulation;

  std::vector<ParticleSystem*> Targets(bool withChildren);
  void EmitAt(int count, const Vector3& origin);
  // One frame: emission, then ageing and moving; returns false once there is nothing left to do.
  bool Simulate(float deltaTime);
  void Emitting(float from, float to, const Vector3& origin);
  void RunStopAction();

  MainModule _main;
  EmissionModule _emission;
  std::vector<Particle> _particles;
  bool _playing = false;
  bool _emitting = false;
  // Played since the last stop action: the action runs when the last particle dies.
  bool _stopActionDue = false;
  float _time = 0.0f;
  // Fractions of a particle owed by the rate between frames.
  float _rateCarry = 0.0f;
};

}  // namespace engine
