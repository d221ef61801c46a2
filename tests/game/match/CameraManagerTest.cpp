#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "game/config/ABTestManager.h"
#include "game/match/CameraManager.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::CameraManager;
using engine::GameObject;
using engine::Vector3;

// Stands in for a drag: moves the camera to a world position in its Update, as the drag component
// does, after the camera manager has been created.
class Dragger : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> target;
  std::optional<Vector3> to;

 protected:
  void Update() override {
    if (to) target->SetPosition(*to);
    to.reset();
  }
};

enum class Variant { None, Old, New };

class CameraManagerTest : public testing_support::EngineTest {
 protected:
  // The rig as a match scene lays it out: a container, with the camera above and behind it, and
  // the drag component on the camera. The board is 40 × 32 cells.
  CameraManagerTest() {
    GameObject* container = GameObject::Create("CameraContainer");
    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform()->SetParent(container->transform(), false);
    camera->transform()->SetLocalPosition({0, 20, -10});
    camera->AddComponent<engine::Camera>();
    manager = GameObject::Create("CameraManager")->AddComponent<CameraManager>();
    manager->references.cameraContainer = container->transform();
    manager->references.cameraTransform = camera->transform();
    manager->references.CameraDrag = camera->AddComponent<engine::TouchCamera>();
    manager->SetMaxCameraPosition({40, 0, 32});
    dragger = GameObject::Create("Dragger")->AddComponent<Dragger>();
    dragger->target = camera->transform();
  }

  // The A/B holder's object for that variant; none for Variant::None.
  static GameObject* SetVariant(Variant variant) {
    if (variant == Variant::None) return nullptr;
    auto* abTests = GameObject::Create("ABTestManager")->AddComponent<brelmoss::ABTestManager>();
    abTests->SetOldVersion(variant == Variant::Old);
    return abTests->gameObject();
  }

  Vector3 CameraPosition() const { return manager->references.cameraTransform->position(); }

  CameraManager* manager = nullptr;
  Dragger* dragger = nullptr;
};

TEST_F(CameraManagerTest, ADragStopsAtTheVariantsBoundsAndKeepsItsHeight) {
  struct Case {
    Variant variant;
    Vector3 drag;
    Vector3 expected;
  };
  const Case cases[] = {
      {Variant::New, {-40, 20, 0}, {-25, 20, 0}},
      {Variant::New, {10, 20, 100}, {10, 20, 7}},
      {Variant::New, {90, 5, -60}, {40, 5, -25}},
      {Variant::New, {12, 20, 3}, {12, 20, 3}},
      {Variant::Old, {-40, 20, 0}, {-10, 20, 0}},
      {Variant::Old, {10, 20, 100}, {10, 20, 22}},
      {Variant::Old, {90, 5, -60}, {40, 5, -10}},
      // Without the A/B holder the code default, the new variant, holds.
      {Variant::None, {-40, 20, 100}, {-25, 20, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "variant " << static_cast<int>(c.variant) << ", drag to " << c.drag.x << ", "
                                    << c.drag.y << ", " << c.drag.z);
    GameObject* abTests = SetVariant(c.variant);
    dragger->to = c.drag;
    Step();
    EXPECT_EQ(CameraPosition(), c.expected);
    if (abTests) engine::Object::DestroyImmediate(abTests);
  }
}

TEST_F(CameraManagerTest, PlacingTheContainerKeepsTheCameraOverTheBoard) {
  SetVariant(Variant::New);
  manager->SetPosition({35, 0, 30});
  EXPECT_EQ(manager->references.cameraContainer->position(), Vector3(35, 0, 30));
  Step();
  // The camera hangs 10 behind the container: z 20 is past the bound of 7.
  EXPECT_EQ(CameraPosition(), Vector3(35, 20, 7));

  // The clamp moved the camera within the rig, not the container: the camera now hangs 23 behind.
  EXPECT_EQ(manager->references.cameraContainer->position(), Vector3(35, 0, 30));
  manager->SetPosition({5, 0, 10});
  Step();
  EXPECT_EQ(CameraPosition(), Vector3(5, 20, -13));
}

TEST_F(CameraManagerTest, CanMoveSwitchesTheDragComponent) {
  manager->CanMove(false);
  EXPECT_FALSE(manager->references.CameraDrag->enabled());
  manager->CanMove(true);
  EXPECT_TRUE(manager->references.CameraDrag->enabled());
}

TEST_F(CameraManagerTest, AnIncompleteRigIsReportedAndLeftAlone) {
  manager->references = {};
  manager->SetPosition({1, 0, 1});
  manager->CanMove(false);
  Step();
  EXPECT_EQ(logs.Count(engine::LogType::Error), 3);
  EXPECT_TRUE(logs.ContainsError("CameraManager: no camera container set, the camera is not placed"));
  EXPECT_TRUE(logs.ContainsError("CameraManager: no drag component set, the camera cannot be switched on or off"));
  EXPECT_TRUE(logs.ContainsError("CameraManager: no camera transform set, the camera is not kept over the board"));
}

}  // namespace
