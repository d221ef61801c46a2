// The world manager answers over the tuning asset's worlds and follows the A/B progression mode.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/app/App.h"
#include "game/config/ABTestManager.h"
#include "game/home/WorldManager.h"
#include "tests/game/home/WorldsFixture.h"

namespace worlds_test {
namespace {

using brelmoss::WorldManager;

// Puts the fixture's worlds behind an App and a manager, with W1 unlocked, both its maps cleared
// and A2 as the current level.
class WorldManagerTest : public WorldsTest {
 protected:
  WorldManagerTest() {
    AddWorld("W1", {"A1", "A2"});
    AddWorld("W2", {"B1"});
    auto parameters = std::make_shared<brelmoss::GameParameters>();
    // The parameters refer to the same world and map assets as the fixture, which lets the tests
    // compare pointers.
    parameters->Worlds = worlds;
    engine::GameObject::Create("App")->AddComponent<brelmoss::App>(parameters);
    manager = engine::GameObject::Create("WorldManager")->AddComponent<WorldManager>();
    progression.UnlockedWorlds = {"W1"};
    progression.CurrentLevel = "A2";
    Played("A1", 1);
    Played("A2", 1);
  }
  // The engine is reset here, while the fixture's own worlds and progression still exist, because
  // base class members are destroyed after this body.
  ~WorldManagerTest() override { engine::Engine::Reset(); }

  WorldManager* manager = nullptr;
};

TEST_F(WorldManagerTest, LookupsAnswerOverTheTuningAssetsWorlds) {
  EXPECT_EQ(WorldManager::Instance(), manager);
  EXPECT_EQ(manager->FindMapData("B1"), MapOf("B1"));
  EXPECT_EQ(manager->GetMapNameAsString("A2"), "1-2");
  EXPECT_EQ(manager->FindNextWorld(worlds[0].get()), worlds[1].shared());
  EXPECT_EQ(WorldManager::GetWorldIndexStatic(worlds[1].get()), 1);
  EXPECT_EQ(WorldManager::FindWorldStatic("W1"), worlds[0].shared());
}

TEST_F(WorldManagerTest, AFirstClearFollowsTheProgressionModeLevelWithoutAnABManager) {
  EXPECT_TRUE(manager->ApplyFirstClear(progression, "A2"));
  // Level mode moves on to the next map of the flattened order, from A2 across the border to B1.
  EXPECT_EQ(progression.CurrentLevel, "B1");

  progression.UnlockedWorlds = {"W1"};
  progression.CurrentLevel = "A1";
  // The constructor recorded A2 as played. That entry has to go, or W1 would already count as
  // complete in the conquest half.
  progression.Progression.clear();
  Played("A1", 1);
  auto* abTests = engine::GameObject::Create("ABTestManager")->AddComponent<brelmoss::ABTestManager>();
  abTests->SetProgressionType(brelmoss::PROGRESSION_TYPE::CONQUEST);
  EXPECT_FALSE(manager->ApplyFirstClear(progression, "A1")) << "conquest: A2 never started, W1 is not complete";
  EXPECT_EQ(progression.CurrentLevel, "A1");
  Played("A2", 0);
  EXPECT_TRUE(manager->ApplyFirstClear(progression, "A1"));
  // Starting A2 without a clear completes W1, so clearing A1 now leads to B1 in W2. Level mode
  // would have gone from A1 to A2.
  EXPECT_EQ(progression.CurrentLevel, "B1");
}

}  // namespace
}  // namespace worlds_test
