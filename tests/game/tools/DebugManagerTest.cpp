/*
 * Calls the debug cheats on a loaded home scene and checks the progression record, its dirty flag,
 * the analytics log and whether the scene loaded again. The suite runs once per progression type,
 * and a test branches on GetParam() where the two types behave differently. A test first places
 * the player with At and Played, then calls a cheat, and reads the dirty flag before Reloaded
 * steps further frames. Reloaded depends on the home driver remembered in SetUp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "game/app/GameReferences.h"
#include "game/config/ABTestManager.h"
#include "game/tools/DebugManager.h"
#include "tests/game/home/HomeFixture.h"
#include "tests/support/AnalyticsEvents.h"

namespace {

using brelmoss::DebugManager;
using brelmoss::PROGRESSION_TYPE;
using brelmoss::ProgressionSaveData;

// The cheats on the home scene of a debug build (the test build), over the packaged worlds: W1 to
// W5 of five maps each (W3 and W5 have one more).
class DebugManagerTest : public home_test::HomeFixture, public testing::WithParamInterface<PROGRESSION_TYPE> {
 protected:
  void SetUp() override {
    StartHome(false);
    brelmoss::ABTestManager::Instance()->SetProgressionType(GetParam());
    ASSERT_NE(DebugManager::Instance(), nullptr);
    // Kept as a Ref, which turns empty when the driver is destroyed; Reloaded relies on this.
    home = &Home();
  }

  static DebugManager& Debug() { return *DebugManager::Instance(); }

  // Clears of each level, in the record's order, as "id:clears".
  std::vector<std::string> Clears() const {
    std::vector<std::string> clears;
    for (const ProgressionSaveData::Data& entry : Progression().Progression)
      clears.push_back(entry.LevelId + ":" + std::to_string(entry.ClearTimes));
    return clears;
  }

  // Whether the scene loaded again since SetUp (the home driver then is a new one).
  bool Reloaded() {
    // Loading takes effect over the next frames, hence the two steps. An empty Ref alone would
    // also fit a scene that was left for good, so a new driver has to exist too. After a reload
    // the Ref stays empty, so a test that asks again must first point home at the new driver.
    Step(2);
    return !home && brelmoss::HomeManager::Instance();
  }

  std::vector<std::string> UnlockWorldEvents() const {
    std::vector<std::string> events;
    // The log is read from its start on each call, so the result holds all unlocks since the test
    // began, not just those of the last cheat.
    for (engine::json::Json& json : testing_support::AnalyticsLines(dataDir.Path())) {
      if (json["event"] == "UnlockWorld") events.push_back(json["properties"]["World"].get<std::string>());
    }
    return events;
  }

  // Moves the player without adding an entry to the record; Played does that.
  void At(const std::string& world, const std::string& level) {
    Progression().CurrentWorld = world;
    Progression().CurrentLevel = level;
  }

  engine::Ref<brelmoss::HomeManager> home;
};

TEST_P(DebugManagerTest, UnlockAllWorldLevelClearsEveryMapButTheLastAndIsSaved) {
  At("W2", "W2_L1");
  // Emptying the record makes the expected order certain: W2_L2 stays first with 3 + 1 = 4 clears,
  // and the missing maps follow in world order with one clear. W2_L5, the last map, gets no entry.
  Progression().Progression.clear();
  Played("W2_L2", 3);

  Debug().UnlockAllWorldLevel();
  EXPECT_TRUE(Hub().ProgressionSaveState.IsDirty());
  EXPECT_EQ(Clears(), (std::vector<std::string>{"W2_L2:4", "W2_L1:1", "W2_L3:1", "W2_L4:1"}));
  ASSERT_TRUE(Reloaded());
  // The search is for literal JSON text, so it depends on LevelId being written directly before
  // ClearTimes, without spaces.
  EXPECT_NE(StoredRecord(Storage().ProgressionStorage).find("\"LevelId\":\"W2_L4\",\"ClearTimes\":1"), std::string::npos)
      << "the clears reach the backend";

  // A second call adds one more clear to the same four maps instead of skipping those already
  // cleared, and the current level stays where it was.
  Debug().UnlockAllWorldLevel();
  EXPECT_EQ(Clears(), (std::vector<std::string>{"W2_L2:5", "W2_L1:2", "W2_L3:2", "W2_L4:2"}));
  EXPECT_EQ(Progression().CurrentLevel, "W2_L1");
}

TEST_P(DebugManagerTest, UnlockAllWorldLevelInAWorldTheAssetLacksChangesNothing) {
  // The level exists in the packaged worlds and the world does not, so it is the unknown world
  // alone that stops the cheat.
  At("W9", "W1_L1");
  const std::vector<std::string> before = Clears();
  Debug().UnlockAllWorldLevel();
  EXPECT_EQ(Clears(), before);
  EXPECT_FALSE(Reloaded());
}

TEST_P(DebugManagerTest, LockCurrentLevelDropsItsEntryOrOnlySavesAndReloads) {
  At("W1", "W1_L2");
  Played("W1_L2", 2);
  Debug().LockCurrentLevel();
  EXPECT_EQ(Progression().GetLevel("W1_L2"), nullptr);
  EXPECT_TRUE(Hub().ProgressionSaveState.IsDirty());
  ASSERT_TRUE(Reloaded());

  // Without the new driver here the final Reloaded would still see the old, empty Ref and be true
  // whatever the cheat did.
  home = &Home();
  // W1_L4 has no entry, so there is nothing to drop; the cheat still marks the record dirty and
  // reloads.
  At("W1", "W1_L4");
  ASSERT_EQ(Progression().GetLevel("W1_L4"), nullptr);
  const std::vector<std::string> before = Clears();
  Debug().LockCurrentLevel();
  EXPECT_EQ(Clears(), before);
  EXPECT_TRUE(Hub().ProgressionSaveState.IsDirty());
  EXPECT_TRUE(Reloaded());
}

TEST_P(DebugManagerTest, UnlockCurrentLevelInsideAWorldMovesOnWithoutReloading) {
  At("W1", "W1_L1");
  // An entry with zero clears lets the test see the cheat count exactly one.
  Played("W1_L1", 0);
  Debug().UnlockCurrentLevel();
  EXPECT_EQ(Progression().GetLevel("W1_L1")->ClearTimes, 1);
  EXPECT_TRUE(Hub().ProgressionSaveState.IsDirty());
  if (GetParam() == PROGRESSION_TYPE::LEVEL) {
    EXPECT_EQ(Progression().CurrentLevel, "W1_L2");
    ASSERT_NE(Progression().GetLevel("W1_L2"), nullptr);
    // Moving on also creates the next level's entry, with zero clears: it is open but not yet won.
    EXPECT_EQ(Progression().GetLevel("W1_L2")->ClearTimes, 0);
  } else {
    EXPECT_EQ(Progression().CurrentLevel, "W1_L1") << "conquest progression leaves the level to the player";
  }
  EXPECT_EQ(Progression().UnlockedWorlds, std::vector<std::string>{"W1"});
  EXPECT_TRUE(UnlockWorldEvents().empty());
  EXPECT_FALSE(Reloaded());
}

TEST_P(DebugManagerTest, UnlockCurrentLevelOpensTheNextWorldAndReloads) {
  // Level progression has to stand on the world's last map, W1_L5, to open the next world.
  // Conquest can do it from W1_L3, because all five maps are marked as played.
  At("W1", GetParam() == PROGRESSION_TYPE::LEVEL ? "W1_L5" : "W1_L3");
  // Conquest progression opens the next world once every map of the world has been played.
  for (const char* level : {"W1_L1", "W1_L2", "W1_L3", "W1_L4", "W1_L5"}) Played(level, 1);
  // The flag is static and could still be true from an earlier test, which would make the check
  // below pass by itself.
  brelmoss::GameReferences::hasUnlockedNewWorld = false;

  Debug().UnlockCurrentLevel();
  EXPECT_EQ(Progression().UnlockedWorlds, (std::vector<std::string>{"W1", "W2"}));
  EXPECT_EQ(Progression().CurrentLevel, "W2_L1");
  EXPECT_TRUE(brelmoss::GameReferences::hasUnlockedNewWorld);
  if (GetParam() == PROGRESSION_TYPE::LEVEL) {
    EXPECT_EQ(Progression().CurrentWorld, "W1") << "the cheat leaves the world as it was";
    // In both types the event names the world that is current after the cheat: W1 here, where the
    // world stays, and W2 for conquest, which moves on.
    EXPECT_EQ(UnlockWorldEvents(), std::vector<std::string>{"W1"});
  } else {
    EXPECT_EQ(Progression().CurrentWorld, "W2");
    EXPECT_EQ(UnlockWorldEvents(), std::vector<std::string>{"W2"});
  }
  EXPECT_TRUE(Hub().ProgressionSaveState.IsDirty());
  EXPECT_TRUE(Reloaded());
}

TEST_P(DebugManagerTest, UnlockCurrentLevelAtTheEndOpensNothing) {
  Progression().UnlockedWorlds = {"W1", "W2", "W3", "W4", "W5"};
  // W5 has six maps, so W5_L6 is the last map of the last world. The cheat still counts a clear, 1
  // + 1 = 2, but has nowhere to go and does not reload.
  At("W5", "W5_L6");
  for (const char* level : {"W5_L1", "W5_L2", "W5_L3", "W5_L4", "W5_L5", "W5_L6"}) Played(level, 1);

  Debug().UnlockCurrentLevel();
  EXPECT_EQ(Progression().CurrentLevel, "W5_L6");
  EXPECT_EQ(Progression().CurrentWorld, "W5");
  EXPECT_EQ(Progression().GetLevel("W5_L6")->ClearTimes, 2);
  EXPECT_EQ(Progression().UnlockedWorlds.size(), 5u);
  EXPECT_TRUE(UnlockWorldEvents().empty());
  EXPECT_FALSE(Reloaded());
}

TEST_P(DebugManagerTest, TheHomeScreensBuilderButtonLoadsTheBuilderScene) {
  // An empty build function is enough, since the test looks only at the name of the active scene.
  engine::SceneManager::RegisterScene("Builder", 5, [] {});
  engine::Transform* button = Debug().transform()->Find("Builder");
  ASSERT_NE(button, nullptr);
  button->GetComponent<engine::Button>()->Press();
  Step(2);
  EXPECT_EQ(ActiveScene(), "Builder");
}

INSTANTIATE_TEST_SUITE_P(ProgressionTypes, DebugManagerTest,
                         testing::Values(PROGRESSION_TYPE::LEVEL, PROGRESSION_TYPE::CONQUEST),
                         [](const testing::TestParamInfo<PROGRESSION_TYPE>& info) {
                           return info.param == PROGRESSION_TYPE::LEVEL ? "Level" : "Conquest";
                         });

}  // namespace
