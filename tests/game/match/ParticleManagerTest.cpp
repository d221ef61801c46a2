/*
 * Checks that explosions are played by copying switched-off templates, with the colour written to
 * the copy and the template left as it was. The fixture lays out one template for balls and one
 * for towers, and each test asks the manager for explosions and then searches the scene for
 * playing copies. The copies' later life is followed frame by frame, at 0.1 s a frame, until they
 * remove themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "game/match/ParticleManager.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::ParticleManager;
using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Quaternion;
using engine::Vector3;

class ParticleManagerTest : public testing_support::EngineTest {
 protected:
  // The two templates are turned differently, so a copy's rotation tells which template it was
  // taken from.
  ParticleManagerTest() {
    manager = GameObject::Create("ParticleManager")->AddComponent<ParticleManager>();
    manager->references.explosionParticle = Template("Explosion", Quaternion::Euler(-90, 0, 0));
    manager->references.towerExplosionParticle = Template("TowerExplosion", Quaternion::Euler(0, 45, 0));
  }

  // A switched-off template laid out in the scene: one burst of 10 particles living 0.3 s, and the
  // copy destroys itself once they are gone.
  static ParticleSystem* Template(const std::string& name, const Quaternion& rotation) {
    // The object is switched off before the particle system is added, so the template itself does
    // not play and is not found by Copies.
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    object->transform()->SetRotation(rotation);
    auto* particles = object->AddComponent<ParticleSystem>();
    particles->main().duration = 0.1f;
    // Without looping the system can come to an end, which is what sets off the stop action below.
    // A rate of 0 leaves the burst as the only source, so the particle count is exactly 10.
    particles->main().loop = false;
    particles->main().startLifetime = 0.3f;
    particles->main().stopAction = engine::ParticleSystemStopAction::Destroy;
    particles->emission().rateOverTime = 0;
    particles->emission().bursts = {{0.0f, 10}};
    return particles;
  }

  // The explosions playing: the templates are switched off, so only copies are found.
  static std::vector<ParticleSystem*> Copies() { return engine::Object::FindObjectsOfType<ParticleSystem>(); }

  ParticleManager* manager = nullptr;
};

// The second explosion must neither restart nor recolour the first, although both share a template
// and a position.
TEST_F(ParticleManagerTest, TwoExplosionsAtOnePlacePlayAsTwoIndependentEffects) {
  const Vector3 where(3, 0.5f, 7);
  manager->AddExplosionParticle(where, Color::red);
  manager->AddExplosionParticle(where, Color::blue);

  std::vector<ParticleSystem*> copies = Copies();
  ASSERT_EQ(copies.size(), 2u);
  const Color colours[] = {Color::red, Color::blue};
  // The copies are expected in the order they were made, red and then blue.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(copies[i]->name(), "Explosion(Clone)");
    EXPECT_EQ(copies[i]->transform()->position(), where);
    EXPECT_EQ(copies[i]->transform()->rotation(), Quaternion::Euler(-90, 0, 0));
    EXPECT_EQ(copies[i]->main().startColor, colours[i]);
    EXPECT_TRUE(copies[i]->isPlaying());
  }
  // The template stays off and white, which shows that the colour went to the copy.
  EXPECT_FALSE(manager->references.explosionParticle->gameObject()->activeSelf());
  EXPECT_EQ(manager->references.explosionParticle->main().startColor, Color::white);

  Step();
  for (int i = 0; i < 2; ++i) {
    // A fatal check, because front() on an empty particle list would be undefined.
    ASSERT_EQ(copies[i]->particleCount(), 10);
    EXPECT_EQ(copies[i]->particles().front().startColor, colours[i]);
  }

  // Cutting one short leaves the other playing; each copy then removes itself.
  engine::Ref<ParticleSystem> red = copies[0];
  // A Ref turns false once its object is destroyed, so it can be tested after the copy is gone,
  // where a plain pointer would dangle.
  engine::Ref<ParticleSystem> blue = copies[1];
  // Clearing drops the red particles at once instead of letting them live out their 0.3 s, so the
  // red copy is gone after the next frame.
  red->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  Step();
  EXPECT_FALSE(red);
  ASSERT_TRUE(blue);
  EXPECT_EQ(blue->particleCount(), 10);
  // Blue has played for two frames, or 0.2 s, and its particles live 0.3 s. Five more frames take
  // it well past that.
  Step(5);
  EXPECT_FALSE(blue);
  EXPECT_TRUE(manager->references.explosionParticle);
}

// The tower copy takes its rotation from the ball template when there is one, here -90 degrees
// about x, and otherwise keeps its own 45 degrees about y. Name, position and colour are the same
// in both cases.
TEST_F(ParticleManagerTest, ATowerExplosionCopiesItsTemplateTurnedLikeTheBallExplosion) {
  struct Case {
    bool withBallTemplate;
    Quaternion rotation;
  };
  for (const Case& c : {Case{true, Quaternion::Euler(-90, 0, 0)}, Case{false, Quaternion::Euler(0, 45, 0)}}) {
    SCOPED_TRACE(c.withBallTemplate ? "with the ball template" : "without the ball template");
    // The reference is not put back, so the case that needs the ball template has to run first.
    if (!c.withBallTemplate) manager->references.explosionParticle = {};
    manager->AddTowerExplosionParticle({10, 0, 4}, Color::green);
    std::vector<ParticleSystem*> copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->name(), "TowerExplosion(Clone)");
    EXPECT_EQ(copies[0]->transform()->position(), Vector3(10, 0, 4));
    EXPECT_EQ(copies[0]->transform()->rotation(), c.rotation);
    EXPECT_EQ(copies[0]->main().startColor, Color::green);
    EXPECT_TRUE(copies[0]->isPlaying());
    // No frame runs between the cases, so the copy is removed at once; otherwise the next case
    // would find two.
    engine::Object::DestroyImmediate(copies[0]->gameObject());
  }
}

// Each call logs its own error, so two calls give a count of 2, and neither leaves a copy in the
// scene.
TEST_F(ParticleManagerTest, AMissingTemplateIsReportedAndShowsNothing) {
  manager->references = {};
  manager->AddExplosionParticle({}, Color::red);
  manager->AddTowerExplosionParticle({}, Color::red);
  EXPECT_TRUE(Copies().empty());
  EXPECT_EQ(logs.Count(engine::LogType::Error), 2);
  EXPECT_TRUE(logs.ContainsError("ParticleManager: no explosion template set, the explosion is not shown"));
  EXPECT_TRUE(logs.ContainsError("ParticleManager: no tower explosion template set, the explosion is not shown"));
}

}  // namespace
