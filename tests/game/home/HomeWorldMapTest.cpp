// Taps on the home map's tiles, their colours, and the badges the home counts.

#include <gtest/gtest.h>

#include <memory>

#include "engine/io/PrefabRef.h"
#include "engine/render/MeshRenderer.h"
#include "game/home/HomeUIMain.h"
#include "game/home/HomeUIWorldProgression.h"
#include "game/home/HomeWorldMap.h"
#include "game/home/SkinManager.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

using brelmoss::HomeMap;
using brelmoss::HomeWorldMap;

// Drives the home map through the tap callbacks of its tiles and checks the level selection, the
// tile materials and the badge counts that follow. A test puts the player, the cleared levels or
// the config in place before the home opens, because the map is drawn from that state. The helpers
// reach the tiles and colours through the HomeWorldMap and SkinManager singletons, so they are for
// use after the home has been opened. Colours are compared by address: a tile is right when it
// shares the very material object held by the expected ColorData.
class HomeWorldMapTest : public HomeFixture {
 protected:
  // The result of the lookup is dereferenced unchecked, so the id must be that of a tile the open
  // map has laid out.
  static HomeMap& Tile(const std::string& id) { return *HomeWorldMap::Instance()->GetHomeMap(id); }
  // The renderer is looked up anew on each call, so a repaint between two calls is seen. The raw
  // pointer is for comparing only; the renderer's material handle stays the owner.
  static const engine::Material* Center(const std::string& id) {
    return Tile(id).references.centerCellContainer->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial().get();
  }
  static const engine::Material* Border(const std::string& id) {
    return Tile(id).references.borderCellContainer->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial().get();
  }
  static const brelmoss::ColorData& Pending() { return HomeWorldMap::Instance()->references.pendingColor; }
  static const brelmoss::ColorData& Next() { return HomeWorldMap::Instance()->references.nextMapColor; }
  // Taken from the ball skin the local player uses, so the expected colour of cleared tiles
  // follows the skin instead of a fixed material.
  static const brelmoss::ColorData& PlayerColor() {
    return brelmoss::SkinManager::Instance()->GetLocalPlayerBallSkin()->Color;
  }
};

TEST_F(HomeWorldMapTest, LevelProgressionTapsChooseTheLevelAfterTheLastClearedOnly) {
  CreatePlayer(false);
  Played("W1_L1", 1);
  OpenHome();
  // With only W1_L1 cleared, W1_L3 is two levels ahead, so this tap must leave the selection as it
  // was. W1_L2 comes directly after the last cleared level and is accepted.
  Tile("W1_L3").CALLBACK_EVENT_OnSelect();
  EXPECT_EQ(Progression().CurrentLevel, "W1_L1");
  Tile("W1_L2").CALLBACK_EVENT_OnSelect();
  EXPECT_EQ(Progression().CurrentLevel, "W1_L2");
  EXPECT_EQ(Progression().CurrentWorld, "W1");
  EXPECT_TRUE(Hub().ProgressionSaveState.IsDirty());
  // The selection changes at once, but the walk and the camera glide need frames. Twelve are
  // enough to bring both within 0.01 of the tile's centre.
  Step(12);
  // The character walked over and the camera glided there.
  const engine::Vector2 center = Tile("W1_L2").GetCenter();
  EXPECT_NEAR(Home().LocalCharacterSkin()->GetPosition().x, center.x, 0.01f);
  EXPECT_NEAR(Home().references.camera->references.cameraTransform->position().x, center.x, 0.01f);
}

TEST_F(HomeWorldMapTest, LevelProgressionColoursFollowTheTable) {
  CreatePlayer(false);
  Played("W1_L1", 1);
  Played("W1_L2", 1);
  // Makes W1_L1 both cleared and current. As W1_L2 is cleared too, W1_L3 is the one to play and
  // W1_L4 lies beyond it, so a single map shows four rows of the colour table.
  Progression().CurrentLevel = "W1_L1";
  OpenHome();
  // The current level, cleared; another cleared one; the playable one; a later one.
  EXPECT_EQ(Center("W1_L1"), Pending().material.get());
  EXPECT_EQ(Border("W1_L1"), PlayerColor().material.get());
  EXPECT_EQ(Center("W1_L2"), PlayerColor().material.get());
  EXPECT_EQ(Border("W1_L2"), PlayerColor().darkMaterial.get());
  EXPECT_EQ(Center("W1_L3"), Pending().material.get());
  EXPECT_EQ(Border("W1_L3"), Next().material.get());
  EXPECT_EQ(Center("W1_L4"), Next().material.get());
  EXPECT_EQ(Border("W1_L4"), Next().darkMaterial.get());
  // The level is written straight into the save state without a tap, so UpdatePlayerColor has to
  // be called to repaint. W1_L3 turns from playable to current, and its border goes from the
  // next-map material to the dark pending one.
  Progression().CurrentLevel = "W1_L3";
  Home().UpdatePlayerColor();
  EXPECT_EQ(Border("W1_L3"), Pending().darkMaterial.get());
}

TEST_F(HomeWorldMapTest, ConquestTapsNeedAnAttackableTile) {
  CreatePlayer(false);
  // Chosen before the home opens, so that the map is built under the conquest rules from the
  // start.
  brelmoss::ABTestManager::Instance()->SetProgressionType(brelmoss::PROGRESSION_TYPE::CONQUEST);
  Played("W1_L1", 1);
  OpenHome();
  // W1_L1 opens W1_L2 and W1_L3; W1_L4 is out of reach.
  EXPECT_TRUE(Tile("W1_L3").Attackable());
  EXPECT_FALSE(Tile("W1_L4").Attackable());
  EXPECT_EQ(Center("W1_L4"), Next().material.get());
  EXPECT_EQ(Center("W1_L3"), Pending().material.get());
  Tile("W1_L4").CALLBACK_EVENT_OnSelect();
  EXPECT_EQ(Progression().CurrentLevel, "W1_L1");
  // The same tap is refused under level progression when only W1_L1 is cleared. Here reach decides
  // and not the order of the levels.
  Tile("W1_L3").CALLBACK_EVENT_OnSelect();
  EXPECT_EQ(Progression().CurrentLevel, "W1_L3");
  // A cleared tile stays attackable.
  Tile("W1_L1").CALLBACK_EVENT_OnSelect();
  EXPECT_EQ(Progression().CurrentLevel, "W1_L1");
}

TEST_F(HomeWorldMapTest, AWorldWithoutLevelsIsLoggedAndDrawsNothing) {
  StartHome(false);
  auto empty = std::make_shared<brelmoss::World>();
  // The id is needed because both expected log lines quote it.
  empty->id = "EMPTY";
  Home().references.worldProgression->SetWorld(empty);
  EXPECT_TRUE(Home().references.worldProgression->Items().empty());
  EXPECT_TRUE(Logged("HomeUIWorldProgression: world 'EMPTY' has no levels to show"));
  // Generates a separate copy of the layout prefab, apart from the map the open home already
  // shows.
  engine::GameObject* layout = engine::PrefabRef("Home World").Instantiate();
  auto* world = layout->GetComponent<brelmoss::HomeWorld>();
  world->Generate(empty);
  EXPECT_TRUE(world->GetMaps().empty());
  // Without maps the width comes down to the bare margin, not to zero.
  EXPECT_EQ(world->Width(), brelmoss::HomeWorld::Margin);
  EXPECT_TRUE(Logged("HomeWorld: world 'EMPTY' has no maps to lay out"));
}

TEST_F(HomeWorldMapTest, TheMenuBadgesCountWhatThePlayerCanDo) {
  CreatePlayer(false);
  brelmoss::ConfigData& config = Hub().Config;
  // A server object whose lists differ prices only the levels both cover.
  config.AbilityFragmentCost = {5, 10, 20};
  config.AbilityStarCost = {50};
  Hub().CurrencySaveState.State.Currency = 100;
  auto& abilities = Hub().AbilitySaveState.State.Abilities;
  // Fragment prices cover three levels but star prices only one, so level 0 alone has a full
  // price: 5 fragments and 50 stars. T_SPEED meets it with 5 fragments and a balance of 100.
  // P_FIRE has plenty of fragments, but its level 1 has no star price. T_OLD is one fragment
  // short. That leaves a count of 1.
  abilities.push_back({"T_SPEED", 0, 5});
  abilities.push_back({"P_FIRE", 1, 50});
  abilities.push_back({"T_OLD", 0, 4});
  auto& inventory = Hub().InventorySaveState.State;
  // The single character skin below holds -1 and is counted, so of these two ball skins B_DICE
  // makes the 1 and B_STAR, at 0, adds nothing.
  inventory.BallSkins.push_back({"B_DICE", -1});
  inventory.BallSkins.push_back({"B_STAR", 0});
  inventory.CharacterSkins.push_back({"C_KNIGHT", -1});
  OpenHome();
  const auto& counts = Home().Notifications();
  EXPECT_EQ(counts.Powers, 1);
  EXPECT_EQ(counts.BallSkins, 1);
  EXPECT_EQ(counts.CharacterSkins, 1);
  const auto& menu = Home().references.mainUi->references;
  EXPECT_TRUE(menu.powersBadge->activeSelf());
  EXPECT_EQ(menu.powersBadgeCount->text(), "1");
}

TEST_F(HomeWorldMapTest, ATowerWithoutAFigureLeavesTheMapWithoutCharacterAndSaysSo) {
  CreatePlayer(false);
  const auto tower = parameters->GetTowerParameters(Hub().AbilitySaveState.State.TowerAbility);
  // The tower parameters are edited in place, so the figure is kept here to be put back at the end
  // of the test.
  const engine::PrefabRef figure = tower->CharacterPrefab;
  tower->CharacterPrefab = engine::PrefabRef();
  // Both references to a figure are emptied before the home opens, the tower's own and that of its
  // character parameters, so neither can stand in for the other.
  tower->CharacterParams()->Prefab = engine::PrefabRef();
  OpenHome();
  // The home still opens, with a null skin, so code that uses LocalCharacterSkin() has to expect
  // null.
  EXPECT_EQ(Home().LocalCharacterSkin(), nullptr);
  EXPECT_TRUE(Logged("HomeManager: character skin 'T_CLASSIC' has no figure"));
  tower->CharacterPrefab = figure;
  tower->CharacterParams()->Prefab = figure;
}

}  // namespace
}  // namespace home_test
