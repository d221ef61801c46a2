// The packaged tower powers: each buys the ability its name promises, at its price and cooldown,
// and every one is both a tower power and an ability power to the asset loader.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/Assets.h"
#include "game/app/GameParameters.h"
#include "game/match/towers/TowerAlien.h"
#include "game/match/towers/TowerCastle.h"
#include "game/match/towers/TowerGold.h"
#include "game/match/towers/TowerHeal.h"
#include "game/match/towers/TowerIce.h"
#include "game/match/towers/TowerLaser.h"
#include "game/match/towers/TowerMilitary.h"
#include "game/match/towers/TowerMultiBall.h"
#include "game/match/towers/TowerMystery.h"
#include "game/match/towers/TowerRocket.h"
#include "game/match/towers/TowerSpeedUp.h"
#include "game/match/towers/TowerWood.h"
#include "game/scenes/prefabs/GamePrefabs.h"
#include "tests/support/EngineTest.h"

namespace {

// A type_info can't be copied, so the expected kind is held by reference. The objects typeid
// yields last until the program ends, so the reference stays valid.
struct Power {
  std::string id;
  int price;
  float cooldown;
  const std::type_info& kind;
};

class PackagedPowersTest : public testing_support::EngineTest {
 protected:
  // The parameters load in the initializer list and the prefabs are registered in the body, both
  // before a test instantiates an AbilityPrefab.
  PackagedPowersTest() : parameters(brelmoss::GameParameters::LoadPackaged()) { brelmoss::RegisterPrefabs(); }

  std::shared_ptr<brelmoss::GameParameters> parameters;
};

TEST_F(PackagedPowersTest, EachTowerPowerBuysItsAbilityAtItsPriceAndCooldown) {
  ASSERT_NE(parameters, nullptr);
  const std::vector<Power> powers{
      {"T_CLASSIC", 40, 15, typeid(brelmoss::TowerMultiBall)}, {"T_SPEED", 60, 15, typeid(brelmoss::TowerSpeedUp)},
      {"T_OLD", 60, 15, typeid(brelmoss::OldTowerSpeed)},      {"T_LASER", 120, 25, typeid(brelmoss::TowerLaser)},
      {"T_ROCKET", 90, 20, typeid(brelmoss::TowerRocket)},     {"T_ICE", 60, 15, typeid(brelmoss::TowerIce)},
      {"T_MILITARY", 80, 20, typeid(brelmoss::TowerMilitary)}, {"T_WOOD", 70, 20, typeid(brelmoss::TowerWood)},
      {"T_ALIEN", 90, 20, typeid(brelmoss::TowerAlien)},       {"T_CASTLE", 70, 20, typeid(brelmoss::TowerCastle)},
      {"T_GOLD", 100, 20, typeid(brelmoss::TowerGold)},        {"T_HEAL", 60, 15, typeid(brelmoss::TowerHeal)},
      {"T_MYSTERY", 110, 25, typeid(brelmoss::TowerMystery)},
  };
  // The loop looks up only the ids in the table, so this size check is what notices a fourteenth
  // packaged power. It is an EXPECT, so the thirteen known ones are still compared after a
  // mismatch.
  EXPECT_EQ(parameters->TowerParameters.size(), powers.size());
  for (const Power& power : powers) {
    SCOPED_TRACE(power.id);
    const std::shared_ptr<brelmoss::TowerParameters> tower = parameters->GetTowerParameters(power.id);
    // A failed ASSERT leaves the whole test, not just this round, so the powers after a missing
    // one go unchecked.
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->Price, power.price);
    EXPECT_FLOAT_EQ(tower->Cooldown, power.cooldown);
    engine::GameObject* ability = tower->AbilityPrefab.Instantiate();
    ASSERT_NE(ability, nullptr);
    const brelmoss::TowerAbility* kind = ability->GetComponent<brelmoss::TowerAbility>();
    ASSERT_NE(kind, nullptr);
    // Dereferencing the base pointer makes typeid give the object's own class. The match is exact:
    // a class derived from the expected one fails here, where a dynamic_cast would accept it.
    EXPECT_EQ(typeid(*kind), power.kind);
    // The copy goes before the next power is instantiated, so abilities don't pile up in the
    // scene.
    engine::Object::DestroyImmediate(ability);
    // Fragment items name their power through the ability base.
    EXPECT_NE(engine::Assets::Load<brelmoss::AbilityParameters>("powers/" + power.id), nullptr);
  }
}

}  // namespace
