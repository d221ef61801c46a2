#pragma once

#include <memory>
#include <string>

#include "engine/io/PrefabRef.h"
#include "game/match/Player.h"
#include "game/match/towers/Tower.h"
#include "game/match/towers/TowerAbility.h"
#include "game/match/towers/TowerParameters.h"
#include "game/scenes/prefabs/AbilityPrefabs.h"
#include "game/scenes/prefabs/EffectPrefabs.h"
#include "tests/game/match/MatchFixture.h"

namespace ability_test {

// Tests of the tower abilities on a 16 × 9 board (cells x 10..25, y 10..18): the local player at
// (12, 14) holding a tower power of the ability under test, two bots on the far side at (23, 16)
// and (23, 11), and the neutral player off the board. Every participant and its first tower have started.
class AbilityTest : public match_test::MatchTest {
 protected:
  AbilityTest() {
    Generate(std::vector<std::string>(9, std::string(16, '#')));
    brelmoss::EffectPrefabs::Register();
    brelmoss::AbilityPrefabs::Register();
    AddPlayer(-1, -100, -100);
    local = AddPlayer(0, 12, 14);
    bot = AddPlayer(1, 23, 16, engine::Color(0.2f, 0.4f, 0.9f, 1));
    bot2 = AddPlayer(2, 23, 11, engine::Color(0.2f, 0.8f, 0.3f, 1));
    // The players start, then their first towers.
    Step(2);
  }

  // The local player's tower power becomes one of `abilityPrefab` at `level`.
  void Equip(const std::string& abilityPrefab, int level = 1) {
    power = std::make_shared<brelmoss::TowerParameters>();
    power->Id = "T_TEST";
    power->Price = 50;
    power->Cooldown = 15.0f;
    power->AbilityPrefab = engine::PrefabRef(abilityPrefab);
    power->TowerPrefab = defaultTower->TowerPrefab;
    local->TowerParameters = power;
    local->SetAbilityLevels(level, 1, 1);
  }

  void Buy() { power->ForceBuyAbility(*local); }

  // The ability bound to the local player's main tower, as kind T, or nullptr.
  template <class T>
  T* Bound() const {
    brelmoss::Tower* tower = local->MainTower();
    return tower ? dynamic_cast<T*>(tower->CurrentAbility()) : nullptr;
  }

  brelmoss::Tower* TowerOf(const brelmoss::Player& player, std::size_t i = 0) const {
    return i < player.CurrentTowers().size() ? player.CurrentTowers()[i].get() : nullptr;
  }

  // The tower falls to a tower hit of `attackerId` and goes to the neutral player.
  static void Convert(brelmoss::Tower& tower, int attackerId) {
    tower.Life = 1;
    tower.OnHitByTowerOf(attackerId, 1);
  }

  std::shared_ptr<brelmoss::TowerParameters> power;
  brelmoss::Player* local = nullptr;
  brelmoss::Player* bot = nullptr;
  brelmoss::Player* bot2 = nullptr;
};

}  // namespace ability_test
