/*
 * Checks a number label that rewrites its text only when the value changes, the bump animation it
 * can play, and a tween that counts an integer into a text. Animations advance by stepping frames
 * of 0.1 s, and the scale is read at the turning points of the bump.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/TextTween.h"
#include "game/app/TweenUtils.h"
#include "game/app/UICounter.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::UICounter;
using engine::GameObject;

class UICounterTest : public testing_support::EngineTest {
 protected:
  static GameObject* MakeText(const char* name) {
    GameObject* object = GameObject::Create<engine::RectTransform>(name);
    object->AddComponent<engine::Text>()->SetText("");
    return object;
  }
};

TEST_F(UICounterTest, WritesOnlyChangesAndBumpsWhenAsked) {
  GameObject* object = MakeText("Counter");
  auto* counter = object->AddComponent<UICounter>();
  counter->Prefix = "x";
  auto* text = object->GetComponent<engine::Text>();

  counter->SetCounter(-1, false);
  EXPECT_EQ(text->text(), "") << "nothing until a value other than the starting -1";
  counter->SetCounter(5, false);
  EXPECT_EQ(text->text(), "x5");
  // A marker that any write would replace. Setting 5 again leaves it in place, and no bump starts
  // although one was asked for.
  text->SetText("changed elsewhere");
  counter->SetCounter(5, true);
  EXPECT_EQ(text->text(), "changed elsewhere");
  EXPECT_EQ(object->transform()->localScale(), engine::Vector3::one);

  counter->SetCounter(6, true);
  EXPECT_EQ(text->text(), "x6");
  Step(1);
  // The bump overshoots to 1.2 after one frame, dips to 0.85 after two and is back at the original
  // scale after four.
  EXPECT_NEAR(object->transform()->localScale().x, 1.2f, 1e-3f);
  Step(1);
  EXPECT_NEAR(object->transform()->localScale().y, 0.85f, 1e-3f);
  Step(2);
  EXPECT_EQ(object->transform()->localScale(), engine::Vector3::one);
}

TEST_F(UICounterTest, ABumpCompletesTheTweenItReplacesAndSettlesWhereThatTweenEnded) {
  GameObject* object = MakeText("Button");
  object->transform()->SetLocalScale({2, 2, 2});
  int completed = 0;
  engine::Sequence running = engine::Tweens::CreateSequence();
  running.Append(engine::DOScale(object->transform(), 3.0f, 5.0f)).OnComplete([&] { ++completed; });
  Step();

  // Completing the running tween jumps the scale to its end value 3 and fires its callback once.
  // The bump must take its resting scale after that jump; taken before, it would settle near the
  // starting 2.
  brelmoss::TweenUtils::Bump(object->transform(), running);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(running.IsActive());
  Step(4);
  EXPECT_EQ(object->transform()->localScale(), engine::Vector3(3, 3, 3)) << "the completed tween's end scale";
}

TEST_F(UICounterTest, DOTextIntCountsIntoTheText) {
  auto* plain = MakeText("Gems")->GetComponent<engine::Text>();
  auto* tagged = MakeText("Stars")->GetComponent<engine::Text>();
  brelmoss::TextTween::DOTextInt(plain, 40, 100, 1.0f);
  brelmoss::TextTween::DOTextInt(tagged, 0, 7, 1.0f,
                                 [](int n) { return "<color=#FED000>" + std::to_string(n) + "</color>"; });
  // Half of the one-second count has passed here; the six further frames go beyond its end, so the
  // exact final number must show.
  Step(5);
  EXPECT_NE(plain->text(), "100");
  Step(6);
  EXPECT_EQ(plain->text(), "100");
  EXPECT_EQ(tagged->text(), "<color=#FED000>7</color>");
}

}  // namespace
