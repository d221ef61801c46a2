/*
 * Schedules methods by name on a component and checks in which frames they run. The component
 * notes the frame number of each run, and Step moves the engine on by a given number of frames.
 * The expected numbers correspond to 0.1 seconds a frame, with the first step being frame 1.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

class Ability : public engine::MonoBehaviour {
 public:
  Ability() {
    // Invoke takes a string, so a method has to be registered under its name before it can be
    // scheduled.
    RegisterMethod("RemoveInvulnerable", &Ability::RemoveInvulnerable);
    RegisterMethod("Pulse", &Ability::Pulse);
  }
  std::vector<int> removed;
  std::vector<int> pulses;

 private:
  void RemoveInvulnerable() {
    removed.push_back(engine::Time::frameCount());
    // Asked from inside a delayed call: still the next frame at the earliest.
    if (removed.size() == 1) Invoke("Pulse", 0.0f);
  }
  void Pulse() { pulses.push_back(engine::Time::frameCount()); }
};

class DelayedCallsTest : public testing_support::EngineTest {
 protected:
  Ability* ability = GameObject::Create("Ball")->AddComponent<Ability>();
};

TEST_F(DelayedCallsTest, EachCallRunsOnceItsDelayHasPassedAndNeverInTheFrameThatAsked) {
  ability->Invoke("RemoveInvulnerable", 0.3f);
  ability->Invoke("RemoveInvulnerable", 0.0f);
  ability->Invoke("RemoveInvulnerable", -1.0f);
  EXPECT_TRUE(ability->IsInvoking("RemoveInvulnerable"));
  Step(5);
  // Zero and negative delays both run in frame 1, and 0.3 seconds ends in frame 3. The first run
  // asks for a Pulse with no delay, which comes in frame 2.
  EXPECT_EQ(ability->removed, (std::vector<int>{1, 1, 3}));
  EXPECT_EQ(ability->pulses, (std::vector<int>{2}));
  EXPECT_FALSE(ability->IsInvoking());
}

TEST_F(DelayedCallsTest, RepeatingCallsRunUntilCancelled) {
  // First after 0.1 seconds, then every 0.2: frames 1, 3 and 5.
  ability->InvokeRepeating("Pulse", 0.1f, 0.2f);
  Step(5);
  EXPECT_EQ(ability->pulses, (std::vector<int>{1, 3, 5}));
  ability->CancelInvoke("Pulse");
  EXPECT_FALSE(ability->IsInvoking("Pulse"));
  Step(4);
  EXPECT_EQ(ability->pulses.size(), 3u);

  // A rate of zero is refused with an error and leaves nothing scheduled.
  ability->InvokeRepeating("Pulse", 0.0f, 0.0f);
  EXPECT_TRUE(logs.ContainsError("InvokeRepeating: the repeat rate of 'Pulse' on 'Ball' must be positive."));
  EXPECT_FALSE(ability->IsInvoking());
}

TEST_F(DelayedCallsTest, CallsReachDisabledComponentsAndDieWithDestroyedOnes) {
  ability->SetEnabled(false);
  ability->Invoke("Pulse", 0.1f);
  Step();
  EXPECT_EQ(ability->pulses, (std::vector<int>{1}));

  ability->Invoke("Pulse", 0.1f);
  ability->InvokeRepeating("RemoveInvulnerable", 0.5f, 1.0f);
  // Without a name, CancelInvoke drops whatever is pending on this component, so the Pulse due in
  // the next frame does not come and the count stays at 1.
  ability->CancelInvoke();
  engine::Ref<Ability> gone = GameObject::Create("Other")->AddComponent<Ability>();
  gone->Invoke("Pulse", 0.1f);
  engine::Object::Destroy(gone->gameObject());
  Step(3);
  EXPECT_EQ(ability->pulses.size(), 1u);
  EXPECT_FALSE(gone);
}

TEST_F(DelayedCallsTest, AnUnknownMethodIsReportedAndNothingIsScheduled) {
  ability->Invoke("Explode", 0.1f);
  EXPECT_TRUE(logs.ContainsError("Invoke: 'Ball' has no method named 'Explode'."));
  EXPECT_FALSE(ability->IsInvoking());
}

}  // namespace
