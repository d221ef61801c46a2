/*
 * Checks a panel that slides from a start to an end position and then runs a callback, typically
 * to load a scene. Show switches the panel on, puts it at the start and calls back after the
 * slide, or at once when there is nothing to slide.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/app/UITransition.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::UITransition;
using engine::GameObject;
using engine::RectTransform;

class UITransitionTest : public testing_support::EngineTest {
 protected:
  UITransition* MakeTransition() {
    GameObject* panel = GameObject::Create<RectTransform>("Transition");
    auto* container = GameObject::Create<RectTransform>("Container")->transform();
    container->SetParent(panel->transform(), false);
    auto* transition = panel->AddComponent<UITransition>();
    transition->references.container = static_cast<RectTransform*>(container);
    transition->startPosition = {0, -2000, 5};
    transition->endPosition = {0, 0, 5};
    // Starts switched off, so Show has to activate the panel before it can animate.
    panel->SetActive(false);
    return transition;
  }
};

TEST_F(UITransitionTest, ThePanelSlidesInAndThenItsCallbackLoadsTheNextScene) {
  engine::SceneManager::RegisterScene("HomeNew", 3, [] {});
  UITransition* transition = MakeTransition();
  int calls = 0;
  engine::Vector2 reached;

  transition->Show([&] {
    ++calls;
    // Read before the load, since the panel may leave with its scene. After the load the test
    // looks only at its own variables.
    reached = transition->references.container->anchoredPosition();
    engine::SceneManager::LoadScene("HomeNew");
  });
  EXPECT_TRUE(transition->gameObject()->activeSelf());
  EXPECT_EQ(transition->references.container->anchoredPosition(), engine::Vector2(0, -2000));

  Step(2);  // 0.2 s of 0.3
  EXPECT_EQ(calls, 0);
  EXPECT_GT(transition->references.container->anchoredPosition().y, -2000);

  Step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(reached, engine::Vector2(0, 0)) << "the callback comes once the panel is in place";
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "HomeNew");
}

TEST_F(UITransitionTest, WithoutAPanelTheSceneChangeStillHappens) {
  UITransition* transition = MakeTransition();
  transition->references.container = nullptr;
  int calls = 0;
  // No frame is stepped: without a container the callback must run inside Show, or the player
  // would be stuck in the old scene.
  transition->Show([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(logs.ContainsError("UITransition: 'Transition' has no container to slide"));
}

}  // namespace
