#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputFeed.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/engine/math/Near.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine {
namespace {

using testing::Near;

constexpr Vector2 kCentre{540, 960};

class TouchCameraTest : public testing_support::UIFixture {
 protected:
  // Looking straight down from 10 units up: screen right is +x, screen up is +z, and with an
  // orthographic size of 5 the 1920-pixel screen spans 10 units, 192 pixels a unit.
  TouchCameraTest() {
    GameObject* object = GameObject::Create("Main Camera");
    object->transform()->SetPosition({0, 10, 0});
    object->transform()->SetEulerAngles({90, 0, 0});
    camera = object->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    touch = object->AddComponent<TouchCamera>();
    touch->SetMinOrthographicSize(2);
    touch->SetMaxOrthographicSize(8);
  }

  static void Finger(int id, const Vector2& from, const Vector2& to) {
    InputFeed::BeginTouch(id, from);
    Step();
    InputFeed::MoveTouch(id, to);
    Step();
    InputFeed::EndTouch(id);
    Step();
  }

  Camera* camera;
  TouchCamera* touch;
};

TEST_F(TouchCameraTest, OneFingerDragsTheGroundAlong) {
  Finger(0, kCentre, kCentre + Vector2{192, 384});
  EXPECT_TRUE(Near(camera->transform()->position(), {-1, 10, -2}, 1e-3f));

  InputFeed::MoveMouse(kCentre);
  InputFeed::PressMouseButton(0);
  Step();
  InputFeed::MoveMouse(kCentre - Vector2{96, 0});
  Step();
  InputFeed::ReleaseMouseButton(0);
  Step();
  EXPECT_TRUE(Near(camera->transform()->position(), {-0.5f, 10, -2}, 1e-3f));

  // Switched off, it leaves the camera alone.
  touch->SetEnabled(false);
  Finger(0, kCentre, kCentre + Vector2{500, 0});
  EXPECT_TRUE(Near(camera->transform()->position(), {-0.5f, 10, -2}, 1e-3f));
}

TEST_F(TouchCameraTest, PinchAndWheelZoomWithinTheLimits) {
  InputFeed::BeginTouch(0, kCentre - Vector2{100, 0});
  InputFeed::BeginTouch(1, kCentre + Vector2{100, 0});
  Step();
  // Fingers twice as far apart: the view shows half as much.
  InputFeed::MoveTouch(0, kCentre - Vector2{200, 0});
  InputFeed::MoveTouch(1, kCentre + Vector2{200, 0});
  Step();
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.5f);
  InputFeed::MoveTouch(0, kCentre - Vector2{400, 0});
  InputFeed::MoveTouch(1, kCentre + Vector2{400, 0});
  Step();
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.0f);
  InputFeed::EndTouch(0);
  InputFeed::EndTouch(1);
  Step(2);

  InputFeed::ScrollMouse({0, -5});
  Step();
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 3.0f);

  camera->SetOrthographic(false);
  camera->SetFieldOfView(60);
  touch->SetMaxFieldOfView(70);
  InputFeed::ScrollMouse({0, -10});
  Step();
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 70.0f);
}

TEST_F(TouchCameraTest, AFingerThatStartsOnTheUiMovesNothing) {
  MakeEventSystem();
  MakeImage("Button", MakeCanvas("HUD")->transform(), {0, 0}, {300, 300});
  Finger(0, kCentre, kCentre + Vector2{192, 0});
  EXPECT_TRUE(Near(camera->transform()->position(), {0, 10, 0}));
  // Starting beside it, the same finger drags as usual, over the UI too.
  Finger(0, kCentre - Vector2{384, 0}, kCentre);
  EXPECT_TRUE(Near(camera->transform()->position(), {-2, 10, 0}, 1e-3f));
}

}  // namespace
}  // namespace engine
