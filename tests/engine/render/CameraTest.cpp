/*
 * Checks the camera component inside a running engine: which camera is the main one, the order of
 * the camera list, conversions that follow transform and screen, and rendering through a hook.
 * Screen size and hook are shared static state, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/engine/math/Near.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::Near;

class CameraTest : public testing_support::EngineTest {
 protected:
  // The render test's hook holds a reference to a local variable, so it must not outlive that
  // test. The size goes back to 540 x 960, which other tests count on.
  ~CameraTest() override {
    Screen::SetWidth(540);
    Screen::SetHeight(960);
    Camera::SetRenderHook(nullptr);
  }

  // The default tag makes the camera a candidate for main; another tag keeps it out.
  static Camera* MakeCamera(const char* name, const char* tag = "MainCamera") {
    GameObject* object = GameObject::Create(name);
    object->SetTag(tag);
    return object->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* ui = MakeCamera("UI", "Untagged");
  Camera* first = MakeCamera("First");
  Camera* second = MakeCamera("Second");
  EXPECT_EQ(Camera::main(), first);

  // Disabling gives up the camera's place in the order, and enabling again puts it last, so second
  // stays main.
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  first->SetEnabled(true);
  EXPECT_EQ(Camera::main(), second) << "re-enabled, it comes after the others";

  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), first);
  // The destruction is checked after a frame has run. By then second is inactive and ui is
  // untagged, so no candidate is left.
  Object::Destroy(first->gameObject());
  Step();
  EXPECT_EQ(Camera::main(), nullptr);

  // A new tag counts at once, without enabling the camera again.
  ui->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), ui);
  Engine::Reset();
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AllCamerasComeInDepthOrder) {
  Camera* front = MakeCamera("Front");
  front->SetDepth(5);
  Camera* back = MakeCamera("Back");
  back->SetDepth(-1);
  Camera* middle = MakeCamera("Middle");
  Camera* clone = Object::Instantiate(middle);
  // Lower depths come first. The clone shares middle's depth and follows it, as it was created
  // later.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back, middle, clone, front}));
}

TEST_F(CameraTest, ConversionsFollowTheTransformAndTheScreen) {
  Camera* camera = MakeCamera("Main");
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(10);
  camera->transform()->SetPosition({0, 50, 0});
  camera->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
  camera->transform()->SetLocalScale({3, 3, 3});

  // Looking straight down: screen up is world forward, and scale changes nothing.
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, 0, 10}), {270, 960, 50}, 1e-2f));
  // The same world point moves to the new top row without any call on the camera, so the
  // conversion uses the current screen size.
  Screen::SetWidth(1080);
  Screen::SetHeight(1920);
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, 0, 10}), {540, 1920, 50}, 1e-2f));
  // Pixel x = 1080 is the right edge, 10 * 0.5625 = 5.625 from the centre; y = 960 is the middle,
  // so z is 0; a depth of 45 below height 50 leaves y = 5.
  EXPECT_TRUE(Near(camera->ScreenToWorldPoint({1080, 960, 45}), {10 * 0.5625f, 5, 0}, 1e-3f));

  camera->SetRect({0, 0, 0.5f, 1});
  EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 1920.0f);
  camera->SetAspect(1);
  EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
  // Drops the fixed aspect of 1 set above.
  camera->ResetAspect();
  EXPECT_EQ(camera->pixelRect(), Rect(0, 0, 540, 1920));

  const Ray ray = camera->ViewportPointToRay({0.5f, 0.5f, 0});
  EXPECT_TRUE(Near(ray.direction(), Vector3::down));
  EXPECT_TRUE(Near(ray.origin(), {0, 50 - camera->nearClipPlane(), 0}));
}

TEST_F(CameraTest, RenderGoesThroughTheWindowsHookOrGivesAnEmptyPicture) {
  Camera* camera = MakeCamera("Main");
  Texture2D nothing = camera->Render();
  EXPECT_TRUE(nothing.isEmpty());
  EXPECT_TRUE(logs.ContainsError("Camera.Render: there is no window to draw with"));

  // Filled in by the hook, to show that it received the very camera that was asked to render.
  Camera* drawn = nullptr;
  Camera::SetRenderHook([&drawn](Camera& c) {
    drawn = &c;
    Texture2D picture(Screen::width(), Screen::height());
    picture.SetPixel(0, 0, c.backgroundColor());
    return picture;
  });
  // Set after the hook is installed, since the hook reads the colour when Render calls it.
  camera->SetBackgroundColor(Color::red);
  Texture2D picture = camera->Render();
  EXPECT_EQ(drawn, camera);
  EXPECT_EQ(picture.width(), 540);
  EXPECT_EQ(picture.GetPixel(0, 0), Color::red);
}

}  // namespace
}  // namespace engine
