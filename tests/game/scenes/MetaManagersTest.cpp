/*
 * Loads two scenes that both build their managers through MetaManagers::Add, and checks the
 * managers after each load. The fixture prepares the packaged parameters, the app and a new
 * account before any scene is loaded, then Load switches scenes and steps. One colour table must
 * remain after the change, while achievement counters raised in the second scene must still reach
 * the player's inventory.
 */
#include "game/scenes/MetaManagers.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "game/home/AchievementCounters.h"
#include "game/home/AchievementManager.h"
#include "game/home/ColorManager2.h"
#include "game/home/SkinManager.h"
#include "tests/game/data/PlayerDataFixture.h"

namespace brelmoss {
namespace {

class MetaManagersTest : public testing_support::PlayerDataFixture {
 protected:
  // The packaged skins and achievements, in the old variant, on a new account.
  MetaManagersTest() {
    parameters = GameParameters::LoadPackaged();
    CreateApp(true);
    backend.Connect();
    CreateHub().MarkNewAccount();
    // Going from Home to Game runs Add a second time, which is what could leave a duplicate
    // manager behind.
    engine::SceneManager::RegisterScene("Home", 3, [] { MetaManagers::Add(); });
    engine::SceneManager::RegisterScene("Game", 7, [] { MetaManagers::Add(); });
  }

  void Load(const char* scene) {
    engine::SceneManager::LoadScene(scene);
    Step(2);
  }
};

TEST_F(MetaManagersTest, EveryScenesManagersWorkOnThePackagedContentAndTheColourTableStaysOne) {
  ASSERT_NE(parameters, nullptr);
  Load("Home");
  ASSERT_NE(AchievementManager::Instance(), nullptr);
  ASSERT_NE(SingletonMB<ColorManager2>::Instance(), nullptr);
  EXPECT_EQ(SingletonMB<ColorManager2>::Instance()->references.Colors.size(), 8u);
  EXPECT_EQ(SingletonMB<ColorManager2>::Instance()->GetCurrentColor()->SkinParameter->Id, "B_DEFAULT_YELLOW");

  Load("Game");
  // Home has already made a ColorManager2, so the count would be 2 if both scenes kept theirs.
  EXPECT_EQ(engine::Object::FindObjectsOfType<ColorManager2>().size(), 1u);
  EXPECT_FALSE(logs.ContainsWarning("Il y a plusieurs managers"));
  // The match's manager listens again: ten victories unlock the dice ball.
  AchievementCounters::IncrementPersistentData(AchievementKeys::WonGame, 10);
  Step();
  EXPECT_TRUE(NakamaPlayerData::Instance()->InventorySaveState.State.IsUnlocked("B_DICE"));
  EXPECT_TRUE(logs.ContainsWarning("Validate Achievement Seasoned player"));
  EXPECT_FALSE(logs.ContainsError(""));
}

}  // namespace
}  // namespace brelmoss
