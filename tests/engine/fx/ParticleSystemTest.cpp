/*
 * Runs particle systems in quarter-second frames and checks when they emit, when their particles
 * die, and what happens once a play is over. Build makes each system from a prefab, and Explosion
 * uses it for a single burst of eight, so particle counts and end frames can be worked out by
 * hand. The tests then step frames, call Play, Stop, Emit or Clear, and read the state back. Where
 * a stop action may destroy the object, a Ref to it shows whether it is still there.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "tests/engine/math/Near.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::Near;

class ParticleSystemTest : public testing_support::EngineTest {
 protected:
  // Frame times exact in binary, so the ends of plays and lives fall on known frames.
  static constexpr float kFrame = 0.25f;
  static void Frames(int count) { Step(count, kFrame); }

  // A system built the way a prefab builds it: every setting in place before it wakes.
  static ParticleSystem* Build(const char* name, const std::function<void(ParticleSystem&)>& setUp) {
    // The settings go on the template inside the prefab callback. The pointer returned below
    // belongs to the instantiated copy, not to the system that setUp received.
    GameObject* object = Object::Instantiate(Prefab([&] {
      GameObject* root = GameObject::Create(name);
      setUp(*root->AddComponent<ParticleSystem>());
      return root;
    }));
    return object->GetComponent<ParticleSystem>();
  }

  // An explosion: one burst at the start, nothing after.
  static ParticleSystem* Explosion(float duration, float lifetime, ParticleSystemStopAction action,
                                   const char* name = "Explosion") {
    return Build(name, [&](ParticleSystem& system) {
      system.main().duration = duration;
      system.main().loop = false;
      system.main().startLifetime = lifetime;
      system.main().stopAction = action;
      // With no steady rate the particles come from the burst alone, which is why the tests can
      // expect exactly 8 or 16.
      system.emission().rateOverTime = 0;
      system.emission().bursts = {{0.0f, 8}};
    });
  }
};

TEST_F(ParticleSystemTest, StopActionRunsOnceThePlayIsOverAndTheLastParticleIsGone) {
  struct Case {
    const char* what;
    float duration;
    float lifetime;
    ParticleSystemStopAction action;
    // The frame in which the action runs.
    int lastFrame;
  };
  // The action waits for the later of two ends. A 1.0 s play ends in frame 4. A burst born in
  // frame 1 with a life of 1.5 s, or six frames, dies in frame 7, well after its 0.5 s play.
  const Case cases[] = {
      {"destroyed when the play ends", 1.0f, 0.5f, ParticleSystemStopAction::Destroy, 4},
      {"destroyed when the particles die", 0.5f, 1.5f, ParticleSystemStopAction::Destroy, 7},
      {"disabled when the play ends", 1.0f, 0.5f, ParticleSystemStopAction::Disable, 4},
      {"disabled when the particles die", 0.5f, 1.5f, ParticleSystemStopAction::Disable, 7},
  };
  for (const Case& c : cases) {
    ParticleSystem* system = Explosion(c.duration, c.lifetime, c.action);
    // The Ref turns false when the object is destroyed, so it can be tested where the raw system
    // pointer must no longer be used.
    Ref<GameObject> object = system->gameObject();
    Frames(1);
    EXPECT_TRUE(system->isPlaying()) << c.what;
    EXPECT_EQ(system->particleCount(), 8) << c.what;
    // One frame has run and one is held back, so this stops just before the action: for frame 7, 1
    // + 5 + 1.
    Frames(c.lastFrame - 2);
    ASSERT_TRUE(object) << c.what;
    EXPECT_TRUE(object->activeSelf()) << c.what;
    // Still playing in frame 6 of the longer cases although the 0.5 s duration has passed: living
    // particles keep isPlaying true until Stop is called.
    EXPECT_TRUE(system->isPlaying()) << c.what;
    Frames(1);
    if (c.action == ParticleSystemStopAction::Destroy) {
      EXPECT_FALSE(object) << c.what;
    } else {
      ASSERT_TRUE(object) << c.what;
      EXPECT_FALSE(object->activeSelf()) << c.what;
      EXPECT_FALSE(system->isPlaying()) << c.what;
      EXPECT_EQ(system->particleCount(), 0) << c.what;
    }
  }
}

TEST_F(ParticleSystemTest, WithoutAStopActionAFinishedSystemJustStops) {
  ParticleSystem* system = Explosion(0.5f, 0.25f, ParticleSystemStopAction::None);
  // The burst dies in frame 2, which is also when the 0.5 s play ends, so both are over by the
  // third frame.
  Frames(3);
  EXPECT_FALSE(system->isPlaying());
  EXPECT_FALSE(system->IsAlive());
  EXPECT_TRUE(system->gameObject()->activeSelf());
  system->Play();
  EXPECT_TRUE(system->isPlaying());
  Frames(1);
  EXPECT_EQ(system->particleCount(), 8) << "plays again from the start";
}

TEST_F(ParticleSystemTest, LoopingSystemRunsUntilStoppedThenItsParticlesFinish) {
  ParticleSystem* system = Explosion(0.5f, 1.0f, ParticleSystemStopAction::Destroy);
  // The system was built not to loop; switching it on before the first frame keeps the play from
  // ending at 0.5 s.
  system->main().loop = true;
  Ref<GameObject> object = system->gameObject();
  Frames(1);
  EXPECT_EQ(system->particleCount(), 8);
  Frames(2);
  // Bursts fall in frames 1 and 3. The first lives four frames, until frame 5, so both are present
  // now.
  EXPECT_EQ(system->particleCount(), 16) << "the burst came again with the second loop";
  Frames(20);
  ASSERT_TRUE(object);
  EXPECT_TRUE(system->isEmitting());

  system->Stop();
  // Stop ends playing at once, while IsAlive stays true for the particles still in flight.
  EXPECT_FALSE(system->isPlaying());
  EXPECT_TRUE(system->IsAlive());
  // 23 frames have run and the last burst came in frame 23. It lives through frame 26 and dies in
  // frame 27, which triggers the destroy.
  Frames(3);
  ASSERT_TRUE(object) << "particles emitted in the last frame are still alive";
  Frames(1);
  EXPECT_FALSE(object);
}

TEST_F(ParticleSystemTest, RateEmitsEvenlyAndStopCanClear) {
  ParticleSystem* system = Build("Smoke", [](ParticleSystem& smoke) { smoke.emission().rateOverTime = 6; });
  Frames(4);
  // Six per second is 1.5 per frame, so the half must carry over between frames; dropping it would
  // leave only 4 after one second.
  EXPECT_EQ(system->particleCount(), 6);
  system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(system->particleCount(), 0);
  // A further frame shows that emission has ended too, not just that the old particles were
  // removed.
  Frames(1);
  EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EmitAddsParticlesWithTheStartValuesWithinTheLimit) {
  ParticleSystem* system = Build("Coins", [](ParticleSystem& coins) {
    // Keeps the system idle, so that only the Emit calls below add particles.
    coins.main().playOnAwake = false;
    coins.main().startColor = Color::yellow;
    coins.main().startSpeed = 2;
    coins.main().startSize = 0.5f;
    coins.main().maxParticles = 5;
  });
  GameObject* object = system->gameObject();
  object->transform()->SetPosition({1, 2, 3});
  EXPECT_FALSE(system->isPlaying());

  system->Emit(3);
  ASSERT_EQ(system->particleCount(), 3);
  for (const ParticleSystem::Particle& particle : system->particles()) {
    EXPECT_EQ(particle.position, Vector3(1, 2, 3));
    // The start speed fixes the length of the velocity, not its direction.
    EXPECT_NEAR(particle.velocity.magnitude(), 2.0f, 1e-5f);
    EXPECT_EQ(particle.startColor, Color::yellow);
    EXPECT_EQ(particle.startSize, 0.5f);
  }
  system->Emit(10);
  // Only 2 of the 10 fit beside the 3 already there.
  EXPECT_EQ(system->particleCount(), 5);

  // Particles live in the world: moving the system leaves them where they fly.
  const ParticleSystem::Particle first = system->particles().front();
  object->transform()->SetPosition({100, 0, 0});
  Frames(1);
  // Particles from Emit move even though the system never played: at speed 2 a frame covers 0.5
  // units.
  EXPECT_TRUE(Near(system->particles().front().position, first.position + first.velocity * kFrame));
  EXPECT_FALSE(system->isPlaying());

  system->Clear();
  EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
  auto run = [] {
    // Seeding comes before the system is built, so both runs draw from the same point in the
    // random sequence.
    Random::InitState(7);
    ParticleSystem* system = Explosion(1.0f, 1.0f, ParticleSystemStopAction::None);
    Frames(2);
    std::vector<Vector3> positions;
    for (const ParticleSystem::Particle& particle : system->particles()) positions.push_back(particle.position);
    Object::Destroy(system->gameObject());
    // Destroy takes effect with this frame, so the first system is gone before the second run
    // seeds again.
    Frames(1);
    return positions;
  };
  const std::vector<Vector3> first = run();
  const std::vector<Vector3> second = run();
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(first, second);
  // Guards against a hollow match in which the particles share one position.
  EXPECT_NE(first[0], first[1]);
}

TEST_F(ParticleSystemTest, PlayOnAwakeReplaysOnEachActivationAndClonesStartFresh) {
  ParticleSystem* system = Explosion(1.0f, 0.5f, ParticleSystemStopAction::Disable);
  Frames(4);
  ASSERT_FALSE(system->gameObject()->activeSelf());

  system->gameObject()->SetActive(true);
  EXPECT_TRUE(system->isPlaying());
  Frames(1);
  EXPECT_EQ(system->particleCount(), 8);

  // The source holds 8 particles and is one frame into its play, yet the copy begins at time zero
  // with none.
  ParticleSystem* copy = Object::Instantiate(system);
  EXPECT_TRUE(copy->isPlaying());
  EXPECT_EQ(copy->particleCount(), 0);
  EXPECT_FLOAT_EQ(copy->time(), 0.0f);
  Frames(1);
  EXPECT_EQ(copy->particleCount(), 8);

  // The template switched off and on again plays once more; a system that does not play on
  // activation waits.
  ParticleSystem* quiet = Build("Quiet", [](ParticleSystem& system) { system.main().playOnAwake = false; });
  EXPECT_FALSE(quiet->isPlaying());
  quiet->gameObject()->SetActive(false);
  quiet->gameObject()->SetActive(true);
  EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystems) {
  ParticleSystem* parent = Explosion(1.0f, 1.0f, ParticleSystemStopAction::None, "Parent");
  ParticleSystem* child = Explosion(1.0f, 1.0f, ParticleSystemStopAction::None, "Child");
  // The child started on its own before being attached, so the Stop below has something to stop.
  child->transform()->SetParent(parent->transform());
  parent->Stop();
  EXPECT_FALSE(child->isPlaying());
  parent->Play(false);
  EXPECT_FALSE(child->isPlaying());
  // The default call reaches the child even though the parent is already playing.
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
}

}  // namespace
}  // namespace engine
