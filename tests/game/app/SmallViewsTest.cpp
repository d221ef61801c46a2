/*
 * Covers two small components that update their object on each frame: one turns a label along the
 * camera's line of sight, the other copies a text from a target. Each test changes the input,
 * steps a frame and reads the result.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/LookAtCamera.h"
#include "game/app/UITextThickness.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class SmallViewsTest : public testing_support::EngineTest {};

TEST_F(SmallViewsTest, ALabelFacesAlongTheLineFromTheMainCamera) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  // The label is given no camera, so it has to find this one as the main camera, by its tag.
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>();
  cameraObject->transform()->SetPosition({0, 0, -10});

  GameObject* label = GameObject::Create("Label");
  label->AddComponent<brelmoss::LookAtCamera>();
  struct Case {
    Vector3 position;
    Vector3 forward;
  };
  // Forward is the label's position minus the camera's, at unit length: (10, 0, -10) minus (0, 0,
  // -10) is (10, 0, 0), giving (1, 0, 0). The last case lies behind the camera, and the label
  // turns round.
  for (const Case& c : {Case{{0, 0, 0}, {0, 0, 1}}, Case{{10, 0, -10}, {1, 0, 0}}, Case{{0, 0, -20}, {0, 0, -1}}}) {
    label->transform()->SetPosition(c.position);
    Step();
    Vector3 forward = label->transform()->forward();
    EXPECT_NEAR(forward.x, c.forward.x, 1e-4f);
    EXPECT_NEAR(forward.y, c.forward.y, 1e-4f);
    EXPECT_NEAR(forward.z, c.forward.z, 1e-4f);
  }
}

TEST_F(SmallViewsTest, AThickeningTextFollowsItsTargetEveryFrame) {
  auto* target = GameObject::Create<engine::RectTransform>("Title")->AddComponent<engine::Text>();
  GameObject* shadow = GameObject::Create<engine::RectTransform>("Title shadow");
  auto* own = shadow->AddComponent<engine::Text>();
  auto* thickness = shadow->AddComponent<brelmoss::UITextThickness>();
  thickness->target = target;

  target->SetText("Victory");
  Step();
  EXPECT_EQ(own->text(), "Victory");
  // A second change shows that the text is copied again and not just once at the start.
  target->SetText("Defeat");
  Step();
  EXPECT_EQ(own->text(), "Defeat");
}

}  // namespace
