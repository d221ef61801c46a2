#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/math/Near.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::RectTransform;
using engine::Tweens;
using engine::Vector2;
using engine::testing::Near;

class UiTweensTest : public testing_support::EngineTest {
 protected:
  static RectTransform* Rect(const char* name) {
    return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name)->transform());
  }
};

TEST_F(UiTweensTest, AnchoredSlidesOnEachAxisRunSideBySide) {
  RectTransform* panel = Rect("Panel");
  RectTransform* popup = Rect("Popup");
  panel->SetAnchoredPosition({-270, -60});
  popup->SetAnchoredPosition({0, -400});
  DOAnchorPosX(panel, -20.0f, 0.2f).SetEase(Ease::Linear);
  DOAnchorPosY(panel, 40.0f, 0.4f).SetEase(Ease::Linear);
  DOAnchorPos(popup, {100, 0}, 0.4f).SetEase(Ease::Linear);
  Step(2);
  EXPECT_TRUE(Near(panel->anchoredPosition(), {-20, -10}));
  EXPECT_TRUE(Near(popup->anchoredPosition(), {50, -200}));
  Step(2);
  EXPECT_TRUE(Near(panel->anchoredPosition(), {-20, 40}));
  EXPECT_TRUE(Near(popup->anchoredPosition(), {100, 0}));
}

TEST_F(UiTweensTest, GraphicsFadeAndRecolourSideBySideAndGroupsAndFillsFollow) {
  GameObject* object = Rect("Gauge")->gameObject();
  auto* image = object->AddComponent<engine::Image>();
  auto* group = object->AddComponent<engine::CanvasGroup>();
  image->SetColor(Color(0, 0, 0, 0));
  image->SetFillAmount(1.0f);
  DOFade(image, 0.8f, 0.2f).SetEase(Ease::Linear);
  DOFillAmount(image, 0.0f, 0.5f).SetEase(Ease::Linear);
  DOFade(group, 0.0f, 0.5f).SetEase(Ease::Linear);
  Step(1);
  image->SetColor(Color(1, 1, 1, image->color().a));
  Step(1);
  EXPECT_EQ(image->color(), Color(1, 1, 1, 0.8f));
  EXPECT_NEAR(image->fillAmount(), 0.6f, 1e-5f);
  EXPECT_NEAR(group->alpha(), 0.6f, 1e-5f);

  auto* label = Rect("Label")->gameObject()->AddComponent<engine::Text>();
  DOColor(label, Color::red, 0.2f).SetEase(Ease::Linear);
  Step(2);
  EXPECT_EQ(label->color(), Color::red);
}

TEST_F(UiTweensTest, ACounterCountsIntoItsTextUntilTheTextGoes) {
  GameObject* object = Rect("Coins")->gameObject();
  auto* coins = object->AddComponent<engine::Text>();
  DOCounter(coins, 100, 200, 1.0f).SetEase(Ease::Linear);
  Step(4);
  EXPECT_EQ(coins->text(), "140");
  engine::Object::DestroyImmediate(object);
  Step(1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
