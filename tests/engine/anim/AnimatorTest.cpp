/*
 * Steps an Animator through a small four-state controller and checks which state plays and how far
 * along it is. The fixture builds a chest with its own controller for each test, and Frames
 * advances the engine by quarter seconds. Normalised time is seconds played divided by clip
 * length, so the expected numbers follow from the lengths in ChestController. Triggers and bools
 * take effect in a frame step, while Play acts at once.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// A chest's machine: idles in a loop, opens on a trigger and then idles again, bumps while a bool
// is on, and can be shaken from any state.
std::shared_ptr<const AnimatorController> ChestController() {
  using Transition = AnimatorTransition;
  auto controller = std::make_shared<AnimatorController>();
  controller->states = {
      {"Idle", 2.0f, true, {Transition::OnTrigger("Open", "Open"), Transition::OnBool("Bump", "Bumping", true)}},
      {"Open", 0.5f, false, {Transition::AtEnd("Idle")}},
      {"Bump", 1.0f, true, {Transition::OnBool("Idle", "Bumping", false)}},
      {"Shake", 0.4f, false, {}},
  };
  // Shake lists no transitions of its own, so the test can watch it stay put after its trigger is
  // set a second time.
  controller->anyState = {Transition::OnTrigger("Shake", "Shake")};
  return controller;
}

class AnimatorTest : public testing_support::EngineTest {
 protected:
  AnimatorTest() {
    animator = GameObject::Create("Chest")->AddComponent<Animator>();
    // The controller names no defaultState; the tests count on Idle, the first state listed, to
    // play.
    animator->SetRuntimeAnimatorController(ChestController());
  }

  // Frame times that are exact in binary, so normalised times compare exactly.
  static void Frames(int count) { Step(count, 0.25f); }

  std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }
  float NormalizedTime() const { return animator->GetCurrentAnimatorStateInfo().normalizedTime; }

  Animator* animator;
};

TEST_F(AnimatorTest, PlaysTheDefaultStateAndCountsLoopsInNormalizedTime) {
  EXPECT_EQ(State(), "Idle");
  Frames(3);
  // Three frames make 0.75 s of a 2 s clip, or 0.375; after nine frames it is 2.25 / 2 = 1.125,
  // not wrapped back to 0.125.
  EXPECT_FLOAT_EQ(NormalizedTime(), 0.375f);
  Frames(6);
  EXPECT_FLOAT_EQ(NormalizedTime(), 1.125f) << "a looping state keeps counting";
  AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
  EXPECT_TRUE(info.IsName("Idle"));
  EXPECT_FALSE(info.IsName("Open"));
  EXPECT_FLOAT_EQ(info.length, 2.0f);
  EXPECT_TRUE(info.loop);

  // Works on a copy because ChestController hands out a pointer to const.
  auto controller = std::make_shared<AnimatorController>(*ChestController());
  controller->defaultState = "Bump";
  Animator* other = GameObject::Create("Other")->AddComponent<Animator>();
  other->SetRuntimeAnimatorController(controller);
  EXPECT_EQ(other->GetCurrentAnimatorStateInfo().name, "Bump");
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalizedTimeAndSpeedScalesTime) {
  animator->Play("Idle", -1, 0.5f);
  EXPECT_FLOAT_EQ(NormalizedTime(), 0.5f);
  animator->SetSpeed(2);
  Frames(1);
  // At speed 2 a 0.25 s frame plays 0.5 s, a quarter of the clip, on top of the 0.5 start.
  EXPECT_FLOAT_EQ(NormalizedTime(), 0.75f);

  animator->Play("Idle");
  EXPECT_FLOAT_EQ(NormalizedTime(), 0.0f) << "playing the same state again starts it over";
  Time::SetTimeScale(0.5f);
  Frames(1);
  // Speed 2 is still set and cancels the time scale of 0.5, so the frame plays 0.25 s of 2 s.
  EXPECT_FLOAT_EQ(NormalizedTime(), 0.125f);
}

TEST_F(AnimatorTest, UnknownStateOrLayerWarnsAndTheCurrentStatePlaysOn) {
  Frames(2);
  animator->Play("Dance");
  animator->Play("Open", 1);
  EXPECT_EQ(State(), "Idle");
  // Still the 0.5 s played before the two refused calls, which neither restarted nor moved the
  // state.
  EXPECT_FLOAT_EQ(NormalizedTime(), 0.25f);
  EXPECT_TRUE(logs.ContainsWarning("Animator.Play: Chest has no state \"Dance\"; \"Idle\" plays on"));
  EXPECT_TRUE(logs.ContainsWarning("Animator.Play: Chest has no layer 1"));

  Animator* bare = GameObject::Create("Bare")->AddComponent<Animator>();
  bare->Play("Idle");
  EXPECT_TRUE(logs.ContainsWarning("Bare has no state \"Idle\"; nothing plays"));
  EXPECT_EQ(bare->GetCurrentAnimatorStateInfo().name, "");
  Frames(1);
}

TEST_F(AnimatorTest, TriggersAreUsedUpAndAClipThatEndsHandsOverTheRestOfTheFrame) {
  animator->SetTrigger("Open");
  Frames(1);
  EXPECT_EQ(State(), "Open");
  // The frame that takes the trigger enters Open at its start; the clip begins to advance in the
  // next frame, by 0.25 s of 0.5 s.
  EXPECT_FLOAT_EQ(NormalizedTime(), 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(NormalizedTime(), 0.5f);

  // 0.75 s into a 0.5 s clip: Idle starts 0.25 s in.
  animator->Play("Open", 0, 0.5f);
  Step(1, 0.5f);
  EXPECT_EQ(State(), "Idle");
  EXPECT_FLOAT_EQ(NormalizedTime(), 0.125f);
  Frames(8);
  EXPECT_EQ(State(), "Idle") << "the trigger was used up";

  animator->SetTrigger("Open");
  animator->ResetTrigger("Open");
  Frames(1);
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, BoolsHoldUntilChangedAndAnyStateNeverLeadsToItself) {
  animator->SetBool("Bumping", true);
  Frames(1);
  EXPECT_EQ(State(), "Bump");
  // Ten frames are 2.5 loops of Bump; unlike a trigger, the bool is not used up, and only its
  // change to false leads back to Idle.
  Frames(10);
  EXPECT_EQ(State(), "Bump");
  animator->SetBool("Bumping", false);
  Frames(1);
  EXPECT_EQ(State(), "Idle");

  animator->SetTrigger("Shake");
  Frames(1);
  EXPECT_EQ(State(), "Shake");
  animator->SetTrigger("Shake");
  Frames(1);
  EXPECT_EQ(State(), "Shake");
  // The first frame entered Shake at 0 and the second played 0.25 s of 0.4 s, which is 0.625; a
  // restart would have shown 0.
  EXPECT_FLOAT_EQ(NormalizedTime(), 0.625f) << "not restarted by its own any-state transition";
}

TEST_F(AnimatorTest, ACloneSharesTheControllerAndPlaysOnItsOwn) {
  Frames(2);
  Animator* copy = Object::Instantiate(animator);
  EXPECT_EQ(copy->runtimeAnimatorController(), animator->runtimeAnimatorController());
  // Set on the copy alone: the original stays in Idle, so parameters are kept per Animator even
  // though the controller is shared.
  copy->SetTrigger("Open");
  Frames(1);
  EXPECT_EQ(copy->GetCurrentAnimatorStateInfo().name, "Open");
  EXPECT_EQ(State(), "Idle");
}

}  // namespace
}  // namespace engine
