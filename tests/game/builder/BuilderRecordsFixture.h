#pragma once

#include <string>
#include <vector>

#include "game/data/NakamaPlayerData.h"
#include "tests/game/data/PlayerDataFixture.h"

namespace builder_test {

// The player's records on a new account and a small building sheet: the unique tower
// "TowerSpeed" (150 gems, power T_SPEED, upgrades 60 then 150 gems and 10 then 20 fragments), the
// unique bonus "BonusFire" (power P_FIRE, upgrades not priced, 5 then 8 fragments), the factory
// "Factory" (2 stars an hour) and the land piece "ground"; island levels 1 and 2 complete at 100
// and 250 XP.
class BuilderRecordsFixture : public testing_support::PlayerDataFixture {
 protected:
  BuilderRecordsFixture();
  ~BuilderRecordsFixture() override;

  brelmoss::NakamaPlayerData& Hub() const { return *brelmoss::NakamaPlayerData::Instance(); }
  int& Gems() const { return Hub().CurrencySaveState.State.HardCurrency; }
  brelmoss::AbilitySaveData& Abilities() const { return Hub().AbilitySaveState.State; }
  brelmoss::BuildingSaveData& Island() const { return Hub().BuildingSaveData.State; }
  // Gives the player the power with that level and fragments.
  void Owns(const std::string& power, int level, int fragments) const {
    Abilities().Abilities.push_back({power, level, fragments});
  }
  // Each analytics event sent so far, as its name, a blank and its properties' JSON.
  std::vector<std::string> AnalyticsEvents() const;
  // A record as the backend holds it once the save loop has run.
  std::string Saved(const platform::StorageObjectSettings& settings) const {
    Step();
    return StoredRecord(settings);
  }
};

}  // namespace builder_test
