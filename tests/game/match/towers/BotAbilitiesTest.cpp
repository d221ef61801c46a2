// The bots buy tower abilities through the ability base like the local player's card does.

#include <memory>

#include "engine/core/Object.h"
#include "engine/io/PrefabRef.h"
#include "game/config/ABTestManager.h"
#include "game/match/PlayerBot.h"
#include "game/match/towers/TowerCastle.h"
#include "tests/game/match/towers/AbilityFixture.h"

namespace {

class BotAbilitiesTest : public ability_test::AbilityTest, public testing::WithParamInterface<bool> {};

TEST_P(BotAbilitiesTest, ABotBuysItsTowerAbility) {
  // The bool parameter goes straight into SetOldVersion, before the PlayerBot component is added,
  // so the same purchase is checked under both variants.
  engine::Object::FindObjectOfType<brelmoss::ABTestManager>()->SetOldVersion(GetParam());
  auto castle = std::make_shared<brelmoss::TowerParameters>();
  castle->Id = "T_BOT_CASTLE";
  castle->Price = 50;
  castle->AbilityPrefab = engine::PrefabRef(brelmoss::AbilityPrefabs::Castle);
  castle->TowerPrefab = defaultTower->TowerPrefab;
  bot->TowerParameters = castle;
  bot->mainBallParameters = nullptr;
  bot->Coins = 1000;
  bot->gameObject()->AddComponent<brelmoss::PlayerBot>();
  Step(300);
  // The cast gives null both when no ability is bound and when another kind is, so one check
  // covers both.
  EXPECT_NE(dynamic_cast<brelmoss::TowerCastle*>(bot->MainTower()->CurrentAbility()), nullptr);
  // Towers may earn during the 300 steps, so the balance is compared with the start, not with 950.
  EXPECT_LT(bot->Coins, 1000);
}

INSTANTIATE_TEST_SUITE_P(BothVariants, BotAbilitiesTest, testing::Bool());

}  // namespace
