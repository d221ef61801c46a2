#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/PhysicsRaycaster.h"
#include "engine/ui/widgets/Button.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/engine/ui/events/PointerJournal.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing_support::EventJournal;
using testing_support::PointerJournal;

// The centre of the screen, where the fixture's canvases put anchored position (0, 0).
constexpr Vector2 kCentre{540, 960};

class EventSystemTest : public testing_support::UIFixture {
 protected:
  EventSystemTest() : system(MakeEventSystem()) {}

  Button* MakeButton(const std::string& label, Transform* parent, const Vector2& at = {0, 0},
                     const Vector2& size = {200, 100}) {
    Image* image = MakeImage(label, parent, at, size);
    Button* button = image->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([this, label] { clicks.push_back(label); });
    return button;
  }

  EventSystem* system;
  std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, AClickReachesTheTopMostTargetOnly) {
  Canvas* low = MakeCanvas("Low", 0);
  Canvas* high = MakeCanvas("High", 5);
  Button* under = MakeButton("under", high->transform());
  MakeButton("over", high->transform());  // the later sibling draws on top
  MakeButton("other canvas", low->transform());
  Button* apart = MakeButton("apart", low->transform(), {0, 400});

  Click(kCentre);
  EXPECT_THAT(clicks, ElementsAre("over"));

  // Sorting order beats sibling order; the hierarchy decides within a canvas.
  low->SetSortingOrder(10);
  Click(kCentre);
  under->transform()->SetAsLastSibling();
  low->SetSortingOrder(0);
  Click(kCentre);
  Click(kCentre + Vector2{0, 400});
  EXPECT_THAT(clicks, ElementsAre("over", "other canvas", "under", "apart"));
  (void)apart;

  // A nested canvas that sorts on its own, at the same order as its parent, draws after it and is
  // hit first.
  clicks.clear();
  RectTransform* popup = MakeRect("Popup", low->transform(), {0, 400}, {300, 300});
  popup->gameObject()->AddComponent<Canvas>()->SetOverrideSorting(true);
  popup->gameObject()->AddComponent<GraphicRaycaster>();
  MakeButton("popup button", popup);
  apart->transform()->SetAsLastSibling();
  Click(kCentre + Vector2{0, 400});
  EXPECT_THAT(clicks, ElementsAre("popup button"));
}

TEST_F(EventSystemTest, WhatCatchesTheClickAndWhatLetsItThrough) {
  struct Case {
    const char* name;
    void (*setUp)(Button& over);
    std::vector<std::string> clicks;
  };
  const Case cases[] = {
      {"an interactable button takes it", [](Button&) {}, {"over"}},
      {"a non-interactable button swallows it", [](Button& over) { over.SetInteractable(false); }, {}},
      {"a group that forbids interaction swallows it",
       [](Button& over) { over.gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false); },
       {}},
      {"a group that blocks no raycasts lets it through",
       [](Button& over) { over.gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
       {"under"}},
      {"a graphic that is no raycast target lets it through",
       [](Button& over) { over.GetComponent<Image>()->SetRaycastTarget(false); },
       {"under"}},
      {"a disabled button still catches it with its image", [](Button& over) { over.SetEnabled(false); }, {}},
      {"an inactive button is not there", [](Button& over) { over.gameObject()->SetActive(false); }, {"under"}},
  };
  for (const Case& c : cases) {
    clicks.clear();
    Canvas* canvas = MakeCanvas(c.name);
    MakeButton("under", canvas->transform());
    Button* over = MakeButton("over", canvas->transform());
    c.setUp(*over);
    Click(kCentre);
    EXPECT_EQ(clicks, c.clicks) << c.name;
    Object::Destroy(canvas->gameObject());
    Step();
  }
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAndMasksClip) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeButton("panel", canvas->transform(), {0, 0}, {400, 400});
  RectTransform* viewport = MakeRect("Viewport", canvas->transform(), {0, 0}, {400, 400});
  viewport->gameObject()->AddComponent<RectMask2D>();
  Button* card = MakeButton("card", viewport);
  // The icon has no handler: its click goes to the card it sits on.
  MakeImage("Icon", card->transform(), {0, 0}, {50, 50});
  // Half of this one lies outside the mask: a click there reaches the panel's sibling beneath.
  MakeButton("clipped", viewport, {250, 0}, {200, 100});

  Click(kCentre);
  Click(kCentre + Vector2{180, 0});
  Click(kCentre + Vector2{320, 0});
  EXPECT_THAT(clicks, ElementsAre("card", "clipped"));
}

TEST_F(EventSystemTest, HoverPressAndReleaseEventsInOrder) {
  Canvas* canvas = MakeCanvas("Canvas");
  EventJournal journal;
  RectTransform* panel = MakeImage("Panel", canvas->transform(), {0, 0}, {600, 600})->rectTransform();
  panel->gameObject()->AddComponent<PointerJournal>(journal, "panel");
  Image* child = MakeImage("Child", panel, {0, 0}, {100, 100});
  child->gameObject()->AddComponent<PointerJournal>(journal, "child");

  InputFeed::MoveMouse(kCentre + Vector2{200, 0});
  Step();
  InputFeed::MoveMouse(kCentre);
  Step();
  InputFeed::PressMouseButton(0);
  Step();
  // Released off the child: it gets its up, but no click.
  InputFeed::MoveMouse(kCentre + Vector2{200, 0});
  InputFeed::ReleaseMouseButton(0);
  Step();
  InputFeed::MoveMouse({5, 5});
  Step();
  EXPECT_THAT(journal, ElementsAre("panel.Enter", "child.Enter", "child.Down", "child.Up", "child.Exit", "panel.Exit"));
  EXPECT_FALSE(system->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, AStillPointerKeepsWhatItIsOverUntilItPressesOrThatGoesAway) {
  Canvas* canvas = MakeCanvas("Canvas");
  EventJournal journal;
  MakeImage("Under", canvas->transform(), {0, 0}, {300, 300})
      ->gameObject()
      ->AddComponent<PointerJournal>(journal, "under");
  InputFeed::MoveMouse(kCentre);
  Step();
  // A panel opens under the still pointer: nothing is raycast until the pointer does something.
  GameObject* panel = MakeImage("Panel", canvas->transform(), {0, 0}, {200, 200})->gameObject();
  panel->AddComponent<PointerJournal>(journal, "panel");
  Step(2);
  EXPECT_THAT(journal, ElementsAre("under.Enter"));
  // A press looks afresh and finds the panel on top.
  InputFeed::PressMouseButton(0);
  Step();
  InputFeed::ReleaseMouseButton(0);
  Step();
  EXPECT_THAT(journal,
              ElementsAre("under.Enter", "panel.Down", "under.Exit", "panel.Enter", "panel.Up", "panel.Click"));
  // What it stood over closes: the next frame looks again.
  journal.clear();
  panel->SetActive(false);
  Step();
  EXPECT_THAT(journal, ElementsAre("under.Enter"));
}

TEST_F(EventSystemTest, TapsWithFingersAndRaycastsAtAPoint) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeButton("under", canvas->transform());
  MakeButton("over", canvas->transform());
  InputFeed::BeginTouch(4, kCentre);
  Step();
  EXPECT_TRUE(system->IsPointerOverGameObject(4));
  InputFeed::EndTouch(4);
  Step();
  EXPECT_THAT(clicks, ElementsAre("over"));

  PointerEventData probe;
  probe.position = kCentre;
  std::vector<RaycastResult> hits;
  system->RaycastAll(probe, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->name(), "over");
  EXPECT_EQ(hits[1].gameObject->name(), "under");
  probe.position = {5, 5};
  system->RaycastAll(probe, hits);
  EXPECT_TRUE(hits.empty());
}

// A map tile's handler, bound to the tile's click by the scene.
class HomeMap : public Behaviour {
 public:
  void CALLBACK_EVENT_OnSelect() { ++selected; }
  int selected = 0;
};

TEST_F(EventSystemTest, ThreeDObjectsGetClicksThroughThePhysicsRaycaster) {
  GameObject* view = GameObject::Create("Main Camera");
  view->transform()->SetPosition({0, 0, -10});
  view->AddComponent<Camera>();
  view->AddComponent<PhysicsRaycaster>();
  HomeMap* map = GameObject::Create("HomeMap")->AddComponent<HomeMap>();
  EventJournal journal;
  // Two tiles on the camera's line of sight; the nearer one takes the click, which its trigger
  // hands to the map.
  for (auto [label, z] : {std::pair{"behind", 5.0f}, std::pair{"tile", 0.0f}}) {
    GameObject* tile = GameObject::Create(label);
    tile->transform()->SetPosition({0, 0, z});
    tile->AddComponent<BoxCollider>();
    tile->AddComponent<PointerJournal>(journal, label);
    tile->AddComponent<EventTrigger>()->onPointerClick.AddPersistentListener(map, &HomeMap::CALLBACK_EVENT_OnSelect);
  }
  Click(kCentre);
  EXPECT_EQ(map->selected, 1);
  // A UI button over the same point wins over the world.
  MakeButton("hud", MakeCanvas("HUD")->transform());
  Click(kCentre);
  // The mouse's press is handled before its hover, as the pointer arrives and clicks in one frame.
  EXPECT_THAT(journal, ElementsAre("tile.Down", "tile.Up", "tile.Click", "tile.Enter", "tile.Exit"));
  EXPECT_THAT(clicks, ElementsAre("hud"));
  EXPECT_EQ(map->selected, 1);
}

TEST_F(EventSystemTest, PressingElsewhereClearsTheSelection) {
  Canvas* canvas = MakeCanvas("Canvas");
  Button* button = MakeButton("button", canvas->transform());
  MakeImage("Background", canvas->transform(), {0, 400}, {1080, 200});
  Click(kCentre);
  EXPECT_EQ(system->currentSelectedGameObject(), button->gameObject());
  Click(kCentre + Vector2{0, 400});
  EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace engine
