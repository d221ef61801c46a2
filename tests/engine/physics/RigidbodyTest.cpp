/*
 * Drives rigid bodies through engine frames of 0.1 s and compares their motion with values worked
 * out by hand. A force, torque or kinematic target is held until the next step, which updates the
 * velocity, moves the body by the new velocity and then finds contacts. Tests that run a table of
 * cases reset the engine before each case and build their objects after the reset, so that one
 * case's bodies do not meet the next one's.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace {

using engine::ForceMode;
using engine::GameObject;
using engine::Quaternion;
using engine::Rigidbody;
using engine::Vector3;
using testing::ElementsAre;

class RigidbodyTest : public testing_support::PhysicsTest {
 protected:
  Rigidbody* Body(const Vector3& position = Vector3::zero) {
    GameObject* object = At("Body", position);
    return object->AddComponent<Rigidbody>();
  }
};

TEST_F(RigidbodyTest, EachForceModeActsAtTheNextStep) {
  // Mass 2, frames of 0.1 s, no gravity, a push of 4 along x.
  struct Case {
    ForceMode mode;
    float velocity;
  };
  // Force gives 4 / 2 x 0.1 = 0.2 and Acceleration leaves out the mass, 4 x 0.1 = 0.4. Impulse
  // leaves out the time, 4 / 2 = 2, and VelocityChange leaves out both, 4.
  for (Case c : {Case{ForceMode::Force, 0.2f}, Case{ForceMode::Acceleration, 0.4f}, Case{ForceMode::Impulse, 2.0f},
                 Case{ForceMode::VelocityChange, 4.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    engine::Engine::Reset();
    Rigidbody* body = Body();
    body->SetMass(2.0f);
    body->SetUseGravity(false);
    body->AddForce({4.0f, 0.0f, 0.0f}, c.mode);
    // AddForce alone does not touch the velocity; the push waits for the step.
    EXPECT_EQ(body->velocity(), Vector3::zero);
    Step();
    EXPECT_EQ(body->velocity(), Vector3(c.velocity, 0.0f, 0.0f));
    // The body moves by the velocity it has after the push, not the one before: for Impulse that
    // is 2 x 0.1 = 0.2 in the very first step.
    EXPECT_EQ(body->transform()->position(), Vector3(c.velocity * kFrameTime, 0.0f, 0.0f));
    // Taken in once: the body coasts on.
    Step();
    EXPECT_EQ(body->velocity(), Vector3(c.velocity, 0.0f, 0.0f));
    EXPECT_EQ(body->transform()->position(), Vector3(2.0f * c.velocity * kFrameTime, 0.0f, 0.0f));
  }
}

TEST_F(RigidbodyTest, GravityAndDragShapeTheFall) {
  Rigidbody* falling = Body({0.0f, 10.0f, 0.0f});
  Rigidbody* slowed = Body();
  slowed->SetUseGravity(false);
  slowed->SetDrag(2.0f);
  slowed->SetVelocity({10.0f, 0.0f, 0.0f});
  Step(2);
  // Two steps of 9.81 x 0.1 add up to 1.962. The first step falls by 0.0981 and the second, at
  // twice the speed, by 0.1962.
  EXPECT_EQ(falling->velocity(), Vector3(0.0f, -1.962f, 0.0f));
  EXPECT_EQ(falling->transform()->position(), Vector3(0.0f, 10.0f - 0.0981f - 0.1962f, 0.0f));
  // Each step keeps 1 - drag x dt of the velocity.
  EXPECT_EQ(slowed->velocity(), Vector3(6.4f, 0.0f, 0.0f));
  // Drag 2 over 0.1 s keeps 0.8 of the speed, so 10 becomes 8 and then 6.4. Drag acts before the
  // move, which makes the two distances 0.8 and 0.64.
  EXPECT_EQ(slowed->transform()->position(), Vector3(0.8f + 0.64f, 0.0f, 0.0f));

  // Without gravity the falling body keeps the speed it has gathered; taking gravity away does not
  // stop it.
  engine::Physics::SetGravity({0.0f, 0.0f, 0.0f});
  Step();
  EXPECT_EQ(falling->velocity(), Vector3(0.0f, -1.962f, 0.0f));
}

TEST_F(RigidbodyTest, ATorqueImpulseSpinsTheBodyUpToItsLimit) {
  Rigidbody* spun = Body();
  // With no angular drag nothing is taken off the spin, so it can be compared with exactly 2
  // rad/s.
  spun->SetAngularDrag(0.0f);
  spun->AddTorque(Vector3::up * 2.0f, ForceMode::Impulse);
  Rigidbody* capped = Body();
  // A change of 100 rad/s is far over the limit, and the step cuts it down to 7.
  capped->AddTorque(Vector3::right * 100.0f, ForceMode::VelocityChange);
  Step();
  EXPECT_EQ(spun->angularVelocity(), Vector3::up * 2.0f);
  // 2 rad/s for 0.1 s: 11.46 degrees about up.
  EXPECT_EQ(spun->transform()->rotation(), Quaternion::AngleAxis(0.2f * engine::Mathf::Rad2Deg, Vector3::up));
  EXPECT_FLOAT_EQ(capped->angularVelocity().magnitude(), 7.0f);
}

TEST_F(RigidbodyTest, AKinematicBodyMovesOnlyWhereItIsSent) {
  Rigidbody* body = Body();
  body->SetIsKinematic(true);
  body->AddForce(Vector3::up * 100.0f, ForceMode::Impulse);
  Step();
  EXPECT_EQ(body->transform()->position(), Vector3::zero);
  EXPECT_EQ(body->velocity(), Vector3::zero);

  // Both targets are only noted here. The transform keeps its old pose until the step, as the
  // check before Step() shows.
  body->MovePosition({1.0f, 2.0f, 3.0f});
  body->MoveRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
  EXPECT_EQ(body->transform()->position(), Vector3::zero);
  Step();
  EXPECT_EQ(body->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(body->transform()->rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f));
  // A target is used once and leaves no speed behind: the next step finds the body where it was
  // sent.
  Step();
  EXPECT_EQ(body->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(RigidbodyTest, AKinematicBodySetFreeMovesOnWithoutWhatItWasGivenBefore) {
  Rigidbody* body = Body();
  body->SetUseGravity(false);
  // The impulse is still waiting when the body turns kinematic, and must be dropped rather than
  // kept. At mass 1 it would otherwise lift the freed body by 100 x 0.1 = 10 in one step.
  body->AddForce(Vector3::up * 100.0f, ForceMode::Impulse);
  body->SetIsKinematic(true);
  Step(3);
  EXPECT_EQ(body->transform()->position(), Vector3::zero);

  body->SetIsKinematic(false);
  body->SetVelocity(Vector3::right);
  Step();
  EXPECT_EQ(body->velocity(), Vector3::right);
  EXPECT_GT(body->transform()->position().x, 0.0f);
  EXPECT_EQ(body->transform()->position().y, 0.0f);
}

TEST_F(RigidbodyTest, BodiesStandStillWithTimeAndOnInactiveObjects) {
  Rigidbody* paused = Body({0.0f, 5.0f, 0.0f});
  Rigidbody* asleep = Body({1.0f, 5.0f, 0.0f});
  asleep->gameObject()->SetActive(false);
  engine::Time::SetTimeScale(0.0f);
  Step(3);
  EXPECT_EQ(paused->transform()->position(), Vector3(0.0f, 5.0f, 0.0f));
  engine::Time::SetTimeScale(1.0f);
  // One step with time running again moves the paused body, while the one on the inactive object
  // still hangs at its height.
  Step();
  EXPECT_EQ(asleep->transform()->position(), Vector3(1.0f, 5.0f, 0.0f));
  EXPECT_LT(paused->transform()->position().y, 5.0f);
}

TEST_F(RigidbodyTest, AFallingBodyEntersATriggerBeneathItThatSameStep) {
  GameObject* pad = At("Pad", Vector3::zero);
  AddBox(pad, {4.0f, 0.2f, 4.0f}, true);
  Log(pad, "Pad");
  Rigidbody* ball = Body({0.0f, 0.65f, 0.0f});
  AddSphere(ball->gameObject(), 0.5f, false);
  // The ball's bottom starts at 0.15, above the pad's top at 0.1; the first step's fall of 0.098
  // takes it in, and contacts are found after the bodies move.
  EXPECT_THAT(StepAndTake(), ElementsAre("Pad.Enter(Body)"));
}

TEST_F(RigidbodyTest, MovingBodiesComeToRestOnWhatStandsStill) {
  struct Case {
    const char* name;
    // Builds what lies under the origin, and the falling body's collider.
    std::function<void(GameObject* body)> setUp;
    // The ground's top lies at height 0, so this is the distance from the body's centre to its
    // lowest point: the radius for a sphere, half the height for an upright capsule.
    float restingHeight;
  };
  auto ground = [](const Vector3& center, const Vector3& size, bool trigger) {
    return AddBox(At("Ground", center), size, trigger);
  };
  auto floor = [&] { ground({0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f}, false); };
  const std::vector<Case> cases = {
      {"sphere on a floor", [&](GameObject* body) { floor(), AddSphere(body, 0.5f, false); }, 0.5f},
      {"upright capsule on a floor",
       [&](GameObject* body) {
         floor();
         body->AddComponent<engine::CapsuleCollider>();
       },
       1.0f},
      // Two contacts of the same depth push once: the cube does not hop.
      {"cube across two floor tiles",
       [&](GameObject* body) {
         // The tiles meet at x = 0 and the cube spans -0.5 to 0.5, so it lands on both at once.
         ground({-0.5f, -0.5f, 0.0f}, Vector3::one, false);
         ground({0.5f, -0.5f, 0.0f}, Vector3::one, false);
         AddBox(body, Vector3::one, false);
       },
       0.5f},
      {"sphere on a kinematic body",
       [&](GameObject* body) {
         // The platform has a Rigidbody but is kinematic, so it holds up the ball as a floor
         // without a body does.
         AddBox(At("Platform", {0.0f, -0.5f, 0.0f}), {4.0f, 1.0f, 4.0f}, false)
             ->gameObject()
             ->AddComponent<Rigidbody>()
             ->SetIsKinematic(true);
         AddSphere(body, 0.5f, false);
       },
       0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine::Reset();
    Rigidbody* body = Body({0.0f, 3.0f, 0.0f});
    c.setUp(body->gameObject());
    // The sphere falls 2.5 and lands in the seventh step (0.0981 x 28 = 2.75). The remaining steps
    // show that it stays put and that gravity builds up no speed while it rests.
    Step(30);
    EXPECT_NEAR(body->transform()->position().y, c.restingHeight, 1e-4f);
    EXPECT_EQ(body->velocity(), Vector3::zero);
  }
}

TEST_F(RigidbodyTest, BodiesFallThroughTriggersAndOtherMovingBodies) {
  AddBox(At("Zone", {0.0f, -0.5f, 0.0f}), {10.0f, 1.0f, 10.0f}, true);
  Rigidbody* floating = Body({0.0f, -3.0f, 0.0f});
  // Without gravity the lower body hangs in the path of the falling one, so any push between the
  // two would show in its position.
  floating->SetUseGravity(false);
  AddBox(floating->gameObject(), {10.0f, 1.0f, 10.0f}, false);
  Rigidbody* falling = Body({0.0f, 3.0f, 0.0f});
  AddSphere(falling->gameObject(), 0.5f, false);
  Step(20);
  // At -4 the ball's top is at -3.5, the underside of the floating box, so anything lower has
  // passed right through both boxes.
  EXPECT_LT(falling->transform()->position().y, -4.0f);
  EXPECT_EQ(floating->transform()->position(), Vector3(0.0f, -3.0f, 0.0f));
}

TEST_F(RigidbodyTest, ANonPositiveMassIsRefused) {
  Rigidbody* body = Body();
  // Force and Impulse are divided by the mass, so zero is turned down and the old value kept.
  body->SetMass(0.0f);
  EXPECT_EQ(body->mass(), 1.0f);
  EXPECT_TRUE(logs.ContainsError("Rigidbody of 'Body': mass 0 is not positive; the mass stays 1."));
}

}  // namespace
