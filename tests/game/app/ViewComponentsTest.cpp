/*
 * Tests a set of small view components: canvas and camera fitting, rotation, particle clean-up, a
 * touch joystick and a push button. Most tests build the objects by hand, step frames of 0.1 s and
 * read the resulting state. Tests that loop over screen set-ups or input devices reset the engine
 * for each round, so objects and settings must be made again after the reset.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "game/app/BasicTouchJoystick.h"
#include "game/app/CameraCanvasScaler.h"
#include "game/app/DestroyParticlesOnComplete.h"
#include "game/app/DisableParticlesOnComplete.h"
#include "game/app/IPhoneXScript.h"
#include "game/app/PushButton.h"
#include "game/app/Rotate.h"
#include "game/config/ABTestManager.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::InputFeed;
using engine::Screen;
using engine::Vector2;
using engine::Vector3;

class ViewComponentsTest : public testing_support::EngineTest {};

// Compares each axis by itself with a small tolerance, as rotations and scales rarely come out
// exact.
void ExpectNear(const Vector3 &actual, const Vector3 &expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(ViewComponentsTest, TheCanvasScaleMeasuresOnlyTheCameraViewport) {
  struct Case {
    engine::RenderMode mode;
    engine::Rect viewport;
    engine::ScreenMatchMode match;
    float weight;
    float expected;
  };
  const engine::Rect full(0, 0, 1, 1);
  const engine::Rect half(0, 0, 0.5f, 1);
  using engine::RenderMode;
  using engine::ScreenMatchMode;
  // The screen is 1080 by 2340 against a reference of 1080 by 1920, so the width ratio is 1 and
  // the height ratio 2340/1920 = 1.21875. A weight of 0 takes the width and 1 the height. Half a
  // viewport has 540 pixels of width, a ratio of 0.5; Expand takes the smaller ratio and Shrink
  // the larger.
  for (const Case &c : {
           Case{RenderMode::ScreenSpaceCamera, full, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
           Case{RenderMode::ScreenSpaceCamera, full, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.21875f},
           Case{RenderMode::ScreenSpaceCamera, half, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 0.5f},
           Case{RenderMode::ScreenSpaceCamera, half, ScreenMatchMode::Expand, 0.0f, 0.5f},
           Case{RenderMode::ScreenSpaceCamera, half, ScreenMatchMode::Shrink, 0.0f, 1.21875f},
           // Without a camera between them, the canvas covers the whole screen.
           Case{RenderMode::ScreenSpaceOverlay, half, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
       }) {
    // Clears the previous round's canvas and camera; the screen size is set after it so that the
    // reset cannot undo it.
    engine::Engine::Reset();
    Screen::SetWidth(1080);
    Screen::SetHeight(2340);
    auto *camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetRect(c.viewport);
    GameObject *object = GameObject::Create<engine::RectTransform>("Canvas");
    auto *canvas = object->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(c.mode);
    canvas->SetWorldCamera(camera);
    auto *scaler = object->AddComponent<brelmoss::CameraCanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetScreenMatchMode(c.match);
    scaler->SetMatchWidthOrHeight(c.weight);
    scaler->SetReferencePixelsPerUnit(50);
    Step();
    EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f);
    // The pixels per unit are passed on as they are, not multiplied by the scale.
    EXPECT_EQ(canvas->referencePixelsPerUnit(), 50);
  }
}

TEST_F(ViewComponentsTest, OnlyATallScreenWidensTheCameraAndShrinksTheContent) {
  struct Case {
    int height;
    float size;
    float scale;
  };
  // A height of 2340 is about 2.17 times the width and counts as tall: the view grows by 1.214 and
  // the content shrinks to canvasScale. At 1920, about 1.78 times, both stay as they were.
  for (const Case &c : {Case{2340, 5 * 1.214f, 0.8f}, Case{1920, 5, 1}}) {
    engine::Engine::Reset();
    Screen::SetWidth(1080);
    Screen::SetHeight(c.height);
    GameObject *cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto *camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5);
    auto *content = GameObject::Create<engine::RectTransform>("Content")->GetComponent<engine::RectTransform>();
    auto *fix = GameObject::Create("Fix")->AddComponent<brelmoss::IPhoneXScript>();
    // Set after the component is added but before the first frame, so the component must not use
    // these fields until that frame.
    fix->canvasScale = 0.8f;
    fix->canvasContent = {content};
    Step();
    EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-4f);
    ExpectNear(content->localScale(), {c.scale, c.scale, c.scale});
  }
}

TEST_F(ViewComponentsTest, ARotatorTurnsAboutItsOwnAxis) {
  GameObject *object = GameObject::Create("Spinner");
  object->transform()->Rotate(0, 0, 90);
  auto *rotate = object->AddComponent<brelmoss::Rotate>();
  // 900 degrees a second over one frame of 0.1 s is a quarter turn, which takes forward exactly
  // onto another axis.
  rotate->speed = 900;
  rotate->eulerAngles = Vector3::up;
  Step();
  // Its own up lies along world left: turning about it swings forward up, where
  // turning about world up would swing it right.
  ExpectNear(object->transform()->forward(), {0, 1, 0});
}

TEST_F(ViewComponentsTest, AnEffectIsRemovedWhenItsDurationHasPassed) {
  GameObject *object = GameObject::Create("Explosion");
  object->AddComponent<engine::ParticleSystem>()->main().duration = 0.35f;
  object->AddComponent<brelmoss::DestroyParticlesOnComplete>();
  // This reference turns false once the object is destroyed, which a plain pointer could not show.
  engine::Ref<GameObject> effect = object;
  // At 0.3 s the duration of 0.35 s has not passed; two frames later, at 0.5 s, it has.
  Step(3);
  EXPECT_TRUE(effect);
  Step(2);
  EXPECT_FALSE(effect);
}

TEST_F(ViewComponentsTest, APooledEffectCountsItsDurationAfreshEachActivation) {
  GameObject *object = GameObject::Create("Splash");
  object->AddComponent<engine::ParticleSystem>()->main().duration = 0.35f;
  object->AddComponent<brelmoss::DisableParticlesOnComplete>();
  Step(3);
  // Switching off and on stands for a return to the pool and a new use. Six frames in all have
  // then gone by, more than 0.35 s, but only 0.3 s since the activation, so the effect must still
  // be on.
  object->SetActive(false);
  object->SetActive(true);
  Step(3);
  EXPECT_TRUE(object->activeSelf());
  Step(2);
  // The object is switched off and not destroyed, so a pool can use it again.
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(ViewComponentsTest, AnEffectWithoutParticlesIsReportedAndLeftAlone) {
  GameObject *object = GameObject::Create("Bare");
  object->AddComponent<brelmoss::DestroyParticlesOnComplete>();
  object->AddComponent<brelmoss::DisableParticlesOnComplete>();
  engine::Ref<GameObject> effect = object;
  Step(10);
  EXPECT_TRUE(effect);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_TRUE(logs.ContainsError("No particle system on Bare"));
  // Each of the two components reports the missing particle system once, and ten frames do not
  // repeat the report.
  EXPECT_EQ(logs.Count(engine::LogType::Error), 2);
}

TEST_F(ViewComponentsTest, TheJoystickAddsUpTheDragSincePressCappedAtItsReach) {
  // Plain function pointers, so the same script can run for mouse and touch; the lambdas below
  // must therefore capture nothing.
  struct Input {
    void (*press)(const Vector2 &);
    void (*move)(const Vector2 &);
    void (*release)();
  };
  const Input mouse{[](const Vector2 &p) {
                      // The pointer is moved first, so that the press happens at the given point
                      // and the jump there is not part of the drag.
                      InputFeed::MoveMouse(p);
                      InputFeed::PressMouseButton(0);
                    },
                    [](const Vector2 &p) { InputFeed::MoveMouse(p); }, [] { InputFeed::ReleaseMouseButton(0); }};
  const Input touch{[](const Vector2 &p) { InputFeed::BeginTouch(0, p); },
                    [](const Vector2 &p) { InputFeed::MoveTouch(0, p); }, [] { InputFeed::EndTouch(0); }};
  for (const Input &input : {mouse, touch}) {
    engine::Engine::Reset();
    // Asked for after the reset, since the joystick of the previous round has gone with the other
    // objects.
    brelmoss::BasicTouchJoystick *joystick = brelmoss::BasicTouchJoystick::Instance();
    input.press({300, 300});
    Step();
    input.move({330, 300});
    Step();
    ExpectNear(joystick->direction, {30, 0, 0});
    input.move({400, 300});
    Step();
    // The drag is now 100 from the press point but is capped at 70. GetDirection gives the same
    // direction at unit length.
    ExpectNear(joystick->direction, {70, 0, 0});
    ExpectNear(joystick->GetDirection(), {1, 0, 0});
    input.release();
    Step();
    ExpectNear(joystick->direction, Vector3::zero);
  }
}

TEST_F(ViewComponentsTest, TheJoystickIsFoundOrMadeAndSteeredByCode) {
  GameObject *scene = GameObject::Create("Scene joystick");
  auto *placed = scene->AddComponent<brelmoss::BasicTouchJoystick>();
  EXPECT_EQ(brelmoss::BasicTouchJoystick::Instance(), placed);
  // Takes effect at once, so the next lookup cannot find the placed joystick and has to make one
  // without a frame in between.
  GameObject::DestroyImmediate(scene);
  brelmoss::BasicTouchJoystick *made = brelmoss::BasicTouchJoystick::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "BasicTouchJoystick");
  EXPECT_EQ(brelmoss::BasicTouchJoystick::Instance(), made);

  made->SetDirection({3, 9, 4});
  // The x and z of the input become x and y, and its y of 9 is ignored. (3, 4) has length 5 and is
  // stretched to the reach of 70: 3 * 14 = 42 and 4 * 14 = 56.
  ExpectNear(made->direction, {42, 56, 0});
  made->Reset();
  ExpectNear(made->direction, Vector3::zero);
}

// Wires a button to a separate face and shadow, with the settings manager that selects the variant
// made first.
class PushButtonTest : public testing_support::EngineTest {
 protected:
  PushButtonTest() {
    abTests = GameObject::Create("ABTestManager")->AddComponent<brelmoss::ABTestManager>();
    GameObject *object = GameObject::Create<engine::RectTransform>("Play");
    button = object->AddComponent<engine::Button>();
    push = object->AddComponent<brelmoss::PushButton>();
    face = GameObject::Create<engine::RectTransform>("Face")->GetComponent<engine::RectTransform>();
    shadow = GameObject::Create<engine::RectTransform>("Shadow")->AddComponent<engine::Image>();
    push->references.buttonTransform = face;
    push->references.shadowImage = shadow;
    // The resting height. A press in the old variant lowers it by 7 to 9, and a release brings it
    // back to 16.
    face->SetAnchoredPosition({0, 16});
  }

  brelmoss::ABTestManager *abTests;
  engine::Button *button;
  brelmoss::PushButton *push;
  engine::RectTransform *face;
  engine::Image *shadow;
};

TEST_F(PushButtonTest, TheOldVariantSinksTheFaceOnItsShadowWhileInteractable) {
  abTests->SetOldVersion(true);
  push->OnTouchPress();
  EXPECT_EQ(face->anchoredPosition(), Vector2(0, 9));
  EXPECT_FALSE(shadow->enabled());
  push->OnTouchRelease();
  EXPECT_EQ(face->anchoredPosition(), Vector2(0, 16));
  EXPECT_TRUE(shadow->enabled());

  // A touch on a button that is not interactable must change neither the face nor the shadow.
  button->SetInteractable(false);
  push->OnTouchPress();
  EXPECT_EQ(face->anchoredPosition(), Vector2(0, 16));
  EXPECT_TRUE(shadow->enabled());

  // Code presses whatever the state and leaves the shadow alone.
  push->ForcePress();
  EXPECT_EQ(face->anchoredPosition(), Vector2(0, 9));
  EXPECT_TRUE(shadow->enabled());
  // Switched off by hand, so that a forced release that turned the shadow back on would be
  // noticed.
  shadow->SetEnabled(false);
  push->ForceRelease();
  EXPECT_EQ(face->anchoredPosition(), Vector2(0, 16));
  EXPECT_FALSE(shadow->enabled());
}

TEST_F(PushButtonTest, TheNewVariantKeepsTheFaceStillAndBumpsOnRelease) {
  // The old-version setting is left at its default, which gives the new variant. Touch and code
  // must behave alike here, unlike in the old variant.
  for (bool forced : {false, true}) {
    if (forced) {
      push->ForcePress();
    } else {
      push->OnTouchPress();
    }
    EXPECT_EQ(face->anchoredPosition(), Vector2(0, 16));
    EXPECT_TRUE(shadow->enabled());
    if (forced) {
      push->ForceRelease();
    } else {
      push->OnTouchRelease();
    }
    // The release scales the whole button to 1.1 after one frame and back to 1 after two, so the
    // second round starts from rest.
    Step(1);
    EXPECT_NEAR(push->transform()->localScale().x, 1.1f, 1e-4f);
    Step(1);
    EXPECT_NEAR(push->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(face->anchoredPosition(), Vector2(0, 16));
  }
}

}  // namespace
