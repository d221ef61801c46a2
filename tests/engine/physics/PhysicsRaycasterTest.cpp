/*
 * Sends taps through the input feed and checks which 3D object hears the click. The fixture moves
 * the mouse and steps the engine, the event system and the raycaster pick an object under the
 * pointer, and that object's Tappable adds its name to the fixture's list. A click on the wrong
 * object, or on two, therefore shows in the list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PhysicsRaycaster.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using testing::ElementsAre;

class Tappable : public engine::MonoBehaviour, public engine::IPointerClickHandler {
 public:
  explicit Tappable(std::vector<std::string>& taps) : _taps(&taps) {}
  void OnPointerClick(engine::PointerEventData&) override { _taps->push_back(name()); }

 private:
  std::vector<std::string>* _taps;
};

class PhysicsRaycasterTest : public testing_support::PhysicsTest {
 protected:
  void Tap(const engine::Vector2& position) {
    engine::InputFeed::MoveMouse(position);
    engine::InputFeed::PressMouseButton(0);
    // Press and release each get a frame of their own, so the event system sees the button down
    // before it sees it up.
    Step();
    engine::InputFeed::ReleaseMouseButton(0);
    Step();
  }

  std::vector<std::string> taps;
};

TEST_F(PhysicsRaycasterTest, ATapReachesTheNearest3DObjectUnderThePointerOnTheEventLayers) {
  GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  GameObject* eye = At("Camera", {0.0f, 0.0f, -10.0f});
  eye->AddComponent<engine::Camera>();
  // The mask has every bit set but bit 3. Veil, on layer 3, is nearest to the camera (5 away,
  // against 10 for Front and 15 for Back), yet it neither takes the tap nor blocks it.
  eye->AddComponent<engine::PhysicsRaycaster>()->SetEventMask(~(1 << 3));
  // Behind one another along the camera's view, through the middle of the screen.
  for (auto [name, z, layer] :
       {std::tuple{"Back", 5.0f, 0}, std::tuple{"Front", 0.0f, 0}, std::tuple{"Veil", -5.0f, 3}}) {
    GameObject* tile = At(name, {0.0f, 0.0f, z});
    tile->SetLayer(layer);
    AddBox(tile, Vector3::one, false);
    tile->AddComponent<Tappable>(taps);
  }
  GameObject* aside = At("Aside", {4.0f, 0.0f, 0.0f});
  AddBox(aside, Vector3::one, false);
  aside->AddComponent<Tappable>(taps);

  const engine::Vector2 middle(engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f);
  Tap(middle);
  // This tap, near a corner of the screen, hits no box and must leave the list as it is.
  Tap({5.0f, 5.0f});
  EXPECT_THAT(taps, ElementsAre("Front"));
}

}  // namespace
