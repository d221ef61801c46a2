/*
 * Plays pointer presses, moves and releases against a running builder to check how buildings are
 * moved on the island and dragged in from the list. A press on a building is a tap if released
 * soon, a pick-up if held still for more than half a second, and a pan if the pointer moves first.
 * While carried, a building is out of the builder's list, and the release either puts it on a new
 * cell or sends it back. A recording screen replaces the real one, so the tests can compare which
 * screen reactions were asked for and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/builder/BuilderUIManager.h"
#include "game/builder/DragableBuild.h"
#include "game/config/DataManager.h"
#include "game/scenes/ui/UIKit.h"
#include "tests/game/builder/BuilderFixture.h"

namespace {

using brelmoss::Building;
using Strings = std::vector<std::string>;

// Tells which screen reactions the island asked for.
class RecordingUI : public brelmoss::BuilderUIManager {
 public:
  // The three overrides only note the call and do not call the base class, so no popup opens that
  // could cover the island and catch later presses.
  void OpenBuildingDetail(Building& building) override { calls.push_back("detail " + building.Id); }
  void OpenBuildingBuiltPopup(Building& building) override { calls.push_back("built " + building.Id); }
  void OpenBuilder() override { calls.push_back("builder"); }

  Strings calls;
};

class MovingTest : public builder_test::BuilderFixture {
 protected:
  void SetUp() override {
    StartBuilder();
    // The real screen goes first so that the recording one can take its place as the instance. The
    // frame after it lets the exchange take effect before a test presses anything.
    engine::Object::Destroy(brelmoss::BuilderUIManager::Instance());
    ui = engine::GameObject::Create("Recording UI")->AddComponent<RecordingUI>();
    Step();
    tower = BuildingAt(249, 244);
    ASSERT_NE(tower, nullptr);
  }

  // Compares by identity and not by id or place, since a picked-up building still exists but is
  // absent from this list.
  bool InMap(const Building* building) const {
    for (const Building* standing : Builder().GetBuildings())
      if (standing == building) return true;
    return false;
  }
  // TowerClassic is the first building saved on a default island, and a move changes its record in
  // place, so the front entry remains the tower.
  const brelmoss::BuildingSaveData::BuildingData& SavedTower() const { return Buildings().Buildings.front(); }

  // Presses on the default tower and holds the pointer still for `seconds`.
  void HoldTower(float seconds) {
    Press(ScreenPointOf(249.0f, 244.0f));
    // Adding a half rounds to the nearest number of frames; without it a quotient of 7.99 would be
    // cut to 7.
    Step(static_cast<int>(seconds / kFrameTime + 0.5f));
  }

  RecordingUI* ui = nullptr;
  Building* tower = nullptr;
};

TEST_F(MovingTest, HeldStillTheBuildingIsPickedUpCarriedAndDroppedOnFreeGround) {
  HoldTower(0.4f);
  EXPECT_TRUE(InMap(tower)) << "not picked up yet";
  // The flag is set from the press on the building, before the pick-up, so it does not tell
  // whether the building has left its cell.
  EXPECT_TRUE(Builder().DraggingSomething);
  Step(2);
  EXPECT_FALSE(InMap(tower)) << "picked up after more than half a second";
  EXPECT_FALSE(Builder().references.CameraDrag->enabled()) << "the camera stays still while carrying";

  MoveTo(ScreenPointOf(260.0f, 255.0f), 2);
  EXPECT_NEAR(tower->transform()->position().x, 260.0f, 0.2f);
  EXPECT_NEAR(tower->transform()->position().y, 1.5f, 1e-4f) << "carried above the ground";
  // The cell under the carried building is highlighted as the place where it would land.
  EXPECT_TRUE(CellAt(260, 255)->references.cellRenderer->gameObject()->activeSelf());
  Release();

  EXPECT_EQ(BuildingAt(260, 255), tower);
  // The drop snaps to the centre of the cell and back to height 0, while the carried position was
  // only near it.
  EXPECT_EQ(tower->transform()->position(), engine::Vector3(260, 0, 255));
  EXPECT_EQ(SavedTower().X, 260);
  EXPECT_EQ(SavedTower().Y, 255);
  EXPECT_TRUE(Builder().references.CameraDrag->enabled());
  EXPECT_FALSE(Builder().DraggingSomething);
  EXPECT_TRUE(ui->calls.empty()) << "a drop opens no popup";
}

TEST_F(MovingTest, CarryingNearTheTopOrTheLeftEdgeScrollsTheCamera) {
  engine::Transform& camera = *Builder().references.CameraContainer;
  const engine::Vector3 start = camera.position();
  // 0.7 seconds is past the half second needed, so the tower is already carried when the pointer
  // goes to the edge.
  HoldTower(0.7f);
  MoveTo({270.0f, 950.0f}, 5);
  EXPECT_GT(camera.position().z, start.z + 2.0f) << "towards +z near the top";
  EXPECT_FLOAT_EQ(camera.position().x, start.x);
  // The camera has moved by now, so the second part measures from here. Each edge changes one axis
  // and leaves the other as it was.
  const engine::Vector3 top = camera.position();
  MoveTo({10.0f, 500.0f}, 5);
  EXPECT_LT(camera.position().x, top.x - 2.0f) << "towards -x near the left edge";
  EXPECT_FLOAT_EQ(camera.position().z, top.z);
  Release();
  const engine::Vector3 dropped = camera.position();
  // This point is near both edges at once, so either of them would scroll if something were still
  // held.
  MoveTo({10.0f, 950.0f}, 3);
  EXPECT_EQ(camera.position(), dropped) << "nothing held, nothing scrolls";
}

TEST_F(MovingTest, ADropWhereTheRuleRefusesSendsTheBuildingBackAndKeepsItsSavedPlace) {
  HoldTower(0.7f);
  // The big islet ends at y 259, so (262, 263) is beyond the land and its ring of grid cells.
  MoveTo(ScreenPointOf(262.0f, 263.0f), 2);
  Release();
  // The way back is animated, so a few frames pass before the position is compared.
  Step(4);
  EXPECT_EQ(tower->transform()->position(), engine::Vector3(249, 0, 244)) << "back in a quarter second";
  EXPECT_TRUE(InMap(tower));
  EXPECT_EQ(BuildingAt(249, 244), tower);
  EXPECT_EQ(SavedTower().X, 249);
  EXPECT_EQ(SavedTower().Y, 244);
}

TEST_F(MovingTest, ATapOpensTheDetailAndAPickedUpBuildingReleasedInPlaceGoesBack) {
  HoldTower(0.2f);
  Release();
  EXPECT_EQ(ui->calls, Strings{"detail TowerClassic"});
  EXPECT_TRUE(InMap(tower));

  HoldTower(0.7f);
  ASSERT_FALSE(InMap(tower));
  Release();
  // The pick-up does not cancel the tap: released over its own cell, the building goes back and
  // its detail opens a second time.
  EXPECT_EQ(ui->calls, (Strings{"detail TowerClassic", "detail TowerClassic"}));
  EXPECT_TRUE(InMap(tower));
  EXPECT_EQ(tower->transform()->position(), engine::Vector3(249, 0, 244));
}

TEST_F(MovingTest, APointerThatMovedBeforeTheHoldPansAndNeverPicksUp) {
  Press(ScreenPointOf(249.0f, 244.0f));
  // The pointer leaves its place before the half second is over, so the press is no longer a hold
  // and stays a pan for its remaining frames.
  MoveTo(ScreenPointOf(252.0f, 246.0f), 8);
  EXPECT_TRUE(InMap(tower));
  Release();
  EXPECT_TRUE(InMap(tower));
  EXPECT_TRUE(ui->calls.empty());
  EXPECT_EQ(SavedTower().X, 249);
}

TEST_F(MovingTest, APressOverTheScreenTouchesNoBuilding) {
  engine::RectTransform* cover = brelmoss::UIKit::Stretched("Cover", brelmoss::UIKit::ScreenCanvas("Cover", 5));
  // The image makes the cover something the pointer can hit; the canvas alone would have nothing
  // to catch the press.
  cover->gameObject()->AddComponent<engine::Image>();
  Step();
  HoldTower(0.7f);
  EXPECT_EQ(Builder().SelectedBuilding(), nullptr);
  EXPECT_TRUE(InMap(tower));
  EXPECT_FALSE(Builder().DraggingSomething);
}

class ListDragTest : public MovingTest {
 protected:
  // A list entry at the bottom of the screen, for the building `id`.
  brelmoss::DragableBuild* Entry(const std::string& id) {
    engine::RectTransform* canvas = brelmoss::UIKit::ScreenCanvas("List", 1);
    engine::RectTransform* rect = brelmoss::UIKit::Element("Entry", canvas, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 150}, {240, 240});
    rect->gameObject()->AddComponent<engine::Image>();
    auto* entry = rect->gameObject()->AddComponent<brelmoss::DragableBuild>();
    entry->SetDatas(brelmoss::DataManager::GetElement<brelmoss::RCM_BuildingsData>(id));
    Step();
    return entry;
  }
  // Drags from the entry up to the ground point (x, z), the copy showing 3 units beyond it.
  void DragTo(float x, float z) {
    // The press lands on the entry and the short move starts the drag while still low on the
    // screen. The pointer then stops 3 units short: for a drop at z 255 it points at z 252.
    Press({270.0f, 75.0f});
    MoveTo({270.0f, 110.0f});
    MoveTo(ScreenPointOf(x, z - 3.0f), 2);
  }
};

TEST_F(ListDragTest, ABuildingDraggedFromTheListIsBuiltWhereItIsDropped) {
  Hub().CurrencySaveState.State.HardCurrency = 300;
  brelmoss::DragableBuild* entry = Entry("TowerLaser");
  DragTo(260.0f, 255.0f);
  ASSERT_NE(entry->Current3DBuilding(), nullptr);
  EXPECT_TRUE(Builder().DraggingSomething);
  // Kept here because the entry lets go of its copy on release. The same object then becomes the
  // standing building.
  Building* copy = entry->Current3DBuilding();
  Release();

  EXPECT_EQ(BuildingAt(260, 255), copy);
  EXPECT_EQ(Buildings().Buildings.back().Id, "TowerLaser");
  // The laser tower costs 220, so 300 leaves 80.
  EXPECT_EQ(Hub().CurrencySaveState.State.HardCurrency, 80);
  EXPECT_EQ(ui->calls, (Strings{"built TowerLaser", "builder"}));
  EXPECT_EQ(entry->Current3DBuilding(), nullptr);
}

TEST_F(ListDragTest, ARefusedDropReturnsTheCopyAndABuildingDraggedBackToTheListGoes) {
  Hub().CurrencySaveState.State.HardCurrency = 300;
  brelmoss::DragableBuild* entry = Entry("TowerLaser");
  const std::size_t saved = Buildings().Buildings.size();
  DragTo(249.0f, 244.0f);
  // The reference turns false once the object is destroyed, so it can be tested after the removal,
  // which a raw pointer could not.
  engine::Ref<Building> copy = entry->Current3DBuilding();
  ASSERT_TRUE(copy);
  Release();
  Step(3);
  EXPECT_FALSE(copy) << "sent back, then removed";
  EXPECT_EQ(Buildings().Buildings.size(), saved);

  DragTo(260.0f, 255.0f);
  copy = entry->Current3DBuilding();
  ASSERT_TRUE(copy);
  MoveTo({270.0f, 100.0f}, 2);
  EXPECT_FALSE(copy) << "back over the list the copy goes";
  // The copy is already gone, so this release has nothing to build and no gems are taken.
  Release();
  EXPECT_EQ(Buildings().Buildings.size(), saved);
  EXPECT_EQ(BuildingAt(260, 255), nullptr);
  EXPECT_EQ(Hub().CurrencySaveState.State.HardCurrency, 300);
}

TEST_F(ListDragTest, ALandPieceDraggedOnTheRingBecomesLandAndItsCopyGoes) {
  Buildings().AddToInventory("ground", 1);
  brelmoss::DragableBuild* entry = Entry("ground");
  DragTo(270.0f, 255.0f);
  engine::Ref<Building> copy = entry->Current3DBuilding();
  ASSERT_TRUE(copy);
  EXPECT_TRUE(Board().GridCells().front()->gameObject()->activeSelf()) << "the grid shows while land is carried";
  Release();
  // The land cell is made on release, but the copy needs one more frame to disappear.
  Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(Board().CellType(270, 255), brelmoss::BoardManager::GROUND_CELL);
  EXPECT_FALSE(Buildings().BuildingInventory.contains("ground"));
  EXPECT_FALSE(Board().GridCells().front()->gameObject()->activeSelf());
}

}  // namespace
