/*
 * Runs the showcase components through whole engine frames and checks what they leave on screen:
 * an angle, a label or a position. The tests create objects, feed key and mouse input through
 * InputFeed, advance frames with Step and read the transform or text back. Keys and mouse buttons
 * are shared by all components, so a test with two listeners has to switch one off. Expected
 * values come from counting frames, so adding or removing a Step changes the numbers below it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "game/app/InteractionsManager.h"
#include "game/app/showcase/ButtonRotationScript.h"
#include "game/app/showcase/DummyScript.h"
#include "game/app/showcase/girar.h"
#include "game/app/showcase/hatNameScript.h"
#include "game/app/showcase/mover.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::InputFeed;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

class ShowcaseScriptsTest : public testing_support::EngineTest {
 protected:
  // The turn about y of the object, in (-180, 180].
  static float Yaw(const GameObject* object) {
    // A turn of 2 degrees gives a forward of about (0.035, 0, 0.999), and atan2 recovers the angle
    // with its sign. The factor 57.29578 turns radians into degrees.
    const Vector3 forward = object->transform()->forward();
    return std::atan2(forward.x, forward.z) * 57.29578f;
  }
  static Vector2 ScreenCentre() { return {engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f}; }
};

TEST_F(ShowcaseScriptsTest, TheFigureTurnsTwoDegreesAStepOnlyForDirectionsOneAndTwo) {
  GameObject* figure = GameObject::Create("Dummy");
  auto* dummy = figure->AddComponent<brelmoss::DummyScript>();
  // The turn happens inside the call, so no Step is needed before reading it.
  dummy->rotateDummy(1);
  EXPECT_NEAR(Yaw(figure), 2.0f, 1e-3f);
  dummy->rotateDummy(2);
  dummy->rotateDummy(2);
  // One step forward and two back: 2 - 2 - 2 = -2.
  EXPECT_NEAR(Yaw(figure), -2.0f, 1e-3f);
  dummy->rotateDummy(0);
  dummy->rotateDummy(3);
  EXPECT_NEAR(Yaw(figure), -2.0f, 1e-3f);
}

TEST_F(ShowcaseScriptsTest, AHeldTurnButtonTurnsTheFigureEveryFrameUntilReleased) {
  GameObject* figure = GameObject::Create("Dummy");
  auto* dummy = figure->AddComponent<brelmoss::DummyScript>();
  GameObject* canvas = GameObject::Create<engine::RectTransform>("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::GraphicRaycaster>();
  GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  GameObject* face = GameObject::Create<engine::RectTransform>("Turn left");
  face->transform()->SetParent(canvas->transform(), false);
  // The face has to cover the screen centre, because that is where the mouse is pressed below.
  static_cast<engine::RectTransform*>(face->transform())->SetSizeDelta({200, 200});
  face->AddComponent<engine::Image>();
  auto* button = face->AddComponent<brelmoss::ButtonRotationScript>();
  button->dummy = dummy;
  Step();

  for (int direction : {1, 2}) {
    SCOPED_TRACE(direction);
    button->button = direction;
    // The second pass starts from wherever the first one left the figure, so only the difference
    // is judged.
    const float before = Yaw(figure);
    InputFeed::MoveMouse(ScreenCentre());
    InputFeed::PressMouseButton(0);
    Step(6);
    // Direction 2 turns the other way; flipping its sign lets both passes share the same bounds.
    const float turned = (Yaw(figure) - before) * (direction == 1 ? 1.0f : -1.0f);
    // Six frames at 2 degrees make 12. The lower bound of 10 allows one frame in which the press
    // does not turn the figure yet.
    EXPECT_GE(turned, 10.0f - 1e-3f);
    EXPECT_LE(turned, 12.0f + 1e-3f);
    InputFeed::ReleaseMouseButton(0);
    // This frame lets the release arrive; the five after it must add nothing.
    Step();
    const float released = Yaw(figure);
    Step(5);
    EXPECT_NEAR(Yaw(figure), released, 1e-4f);
  }
}

TEST_F(ShowcaseScriptsTest, TheHatLabelShowsTheHatNameWithoutItsLastNineCharacters) {
  auto* dummy = GameObject::Create("Dummy")->AddComponent<brelmoss::DummyScript>();
  GameObject* label = GameObject::Create("Label");
  auto* text = label->AddComponent<engine::TextMesh>();
  text->SetText("unchanged");
  label->AddComponent<brelmoss::hatNameScript>()->dummy = dummy;
  Step();
  EXPECT_EQ(text->text(), "unchanged") << "no hat, no name";

  GameObject* hat = GameObject::Create("Pirate_Hat_Model");
  dummy->hat = hat;
  Step();
  // The name has 16 characters; without the nine of "Hat_Model", seven are left.
  EXPECT_EQ(text->text(), "Pirate_");
  hat->SetName("Short");
  Step();
  EXPECT_EQ(text->text(), "") << "a name too short to cut shows nothing";
  // The accented letter takes two bytes, so the name is 18 characters in 19 bytes, and the nine
  // characters kept fill ten bytes. The escape ends before the "r", which is no hex digit.
  hat->SetName("Sombr\xC3\xA9ro_Hat_Model");
  Step();
  EXPECT_EQ(text->text(), "Sombr\xC3\xA9ro_") << "characters, not bytes";
}

TEST_F(ShowcaseScriptsTest, TheSpinnerRollsWhileItsKeysAreHeldAndZMakesAWholeTurn) {
  GameObject* spinner = GameObject::Create("Spinner");
  spinner->AddComponent<brelmoss::girar>();
  InputFeed::PressKey(KeyCode::Q);
  Step(4);
  InputFeed::ReleaseKey(KeyCode::Q);
  Step();
  // Four held frames give 10 degrees, which is 2.5 a frame; the frame after the release adds none.
  // Two frames of E then take 5 back.
  EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 10.0f, 1e-3f);
  InputFeed::PressKey(KeyCode::E);
  Step(2);
  InputFeed::ReleaseKey(KeyCode::E);
  Step();
  EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 5.0f, 1e-3f);

  GameObject* turner = GameObject::Create("Turner");
  turner->AddComponent<brelmoss::girar>();
  // The spinner answers the same keys, so it is switched off and only the new object reacts to Z.
  spinner->SetActive(false);
  InputFeed::PressKey(KeyCode::Z);
  Step();
  InputFeed::ReleaseKey(KeyCode::Z);
  Step(99);
  // One frame with the key and 99 without it make 100 degrees, so the turn goes on by itself after
  // the release.
  EXPECT_NEAR(Yaw(turner), 100.0f, 1e-2f);
  Step(400);
  // After 500 frames an endless turn would read 140. Reading 1 shows that it stopped at 361, one
  // degree past a full circle.
  EXPECT_NEAR(Yaw(turner), 1.0f, 1e-2f) << "361 degrees in all";
}

TEST_F(ShowcaseScriptsTest, TheSliderMovesTwentyUnitsAKeyPress) {
  GameObject* slider = GameObject::Create("Slider");
  slider->AddComponent<brelmoss::mover>();
  InputFeed::PressKey(KeyCode::D);
  Step();
  InputFeed::ReleaseKey(KeyCode::D);
  Step(9);
  // Ten frames, ten units: the slide is halfway and continues without the key. Thirty more frames
  // do not carry it past 20.
  EXPECT_EQ(slider->transform()->position().x, 10.0f);
  Step(30);
  EXPECT_EQ(slider->transform()->position().x, 20.0f);

  InputFeed::PressKey(KeyCode::A);
  Step();
  InputFeed::ReleaseKey(KeyCode::A);
  Step(30);
  EXPECT_EQ(slider->transform()->position().x, 0.0f);
}

TEST_F(ShowcaseScriptsTest, TheInteractionsManagerDoesNothing) {
  GameObject* manager = GameObject::Create("InteractionsManager");
  manager->AddComponent<brelmoss::InteractionsManager>();
  Step(3);
  EXPECT_EQ(manager->transform()->position(), Vector3::zero);
  EXPECT_EQ(logs.Lines().size(), 0u);
}

}  // namespace
