/*
 * Spends gems and carries out building upgrades on the records of the player data. A payment
 * checks the balance, takes the gems, marks the currency record dirty, and then tells the screen
 * and the tracking. An upgrade tests level and fragments first, then pays, and only afterwards
 * changes the power and the building, so a refusal at either gate leaves the records as they were.
 */
#include "game/builder/BuilderEconomy.h"

#include "engine/core/Debug.h"
#include "game/builder/BuilderUIManager.h"
#include "game/config/RCM_BuildingsData.h"
#include "game/data/NakamaPlayerData.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {
namespace {

// Null without player data or without an entry for the row's ability. Upgrade writes through this
// pointer, so it is not const.
AbilitySaveData::Data* PowerOf(const RCM_BuildingsData& row) {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  return hub ? hub->AbilitySaveState.State.GetAbility(row.Ability_unlocked()) : nullptr;
}

}  // namespace

bool BuilderEconomy::CanBuy(int cost) {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  return hub && hub->CurrencySaveState.State.HardCurrency >= cost;
}

bool BuilderEconomy::Pay(int cost) {
  // The balance test alone would pass a cost of -5, so the sign needs a test of its own.
  if (cost < 0) {
    engine::Debug::LogError("Pay: refused a negative cost of " + std::to_string(cost) + " gems");
    return false;
  }
  if (!CanBuy(cost)) return false;
  // CanBuy has just returned true, which it does only with player data, so no second null test is
  // needed.
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  CurrencySaveData& currency = hub->CurrencySaveState.State;
  currency.HardCurrency -= cost;
  hub->CurrencySaveState.SetDirty();
  if (BuilderUIManager* screen = BuilderUIManager::Instance()) screen->UpdateCoins();
  platform::Ombrixkit::TrackCustomEvent("Spend", {{"quantity", cost}, {"remaining", currency.HardCurrency}});
  return true;
}

int BuilderEconomy::ExtractUpgradePrice(const RCM_BuildingsData* row, int level) {
  if (!row || !row->Upgrade()) return 0;
  switch (level) {
    case 1:
      return row->Upgrade_01_price();
    case 2:
      return row->Upgrade_02_price();
    case 3:
      return row->Upgrade_03_price();
    case 4:
      return row->Upgrade_04_price();
    case 5:
      return row->Upgrade_05_price();
    default:
      return 0;
  }
}

int BuilderEconomy::GetNextUpgradeFragments(const RCM_BuildingsData& row, int level) {
  return level == 1 ? row.Upgrade_fragment_01() : row.Upgrade_fragment_02();
}

bool BuilderEconomy::IsUpgradable(const RCM_BuildingsData* row, int level) {
  if (!row || level >= MaxLevel) return false;
  const AbilitySaveData::Data* power = PowerOf(*row);
  return power && power->FragmentCount >= GetNextUpgradeFragments(*row, level);
}

bool BuilderEconomy::Upgrade(const RCM_BuildingsData* row, const std::string& buildingId, int& level, int price) {
  if (!IsUpgradable(row, level)) {
    engine::Debug::LogWarning("Upgrade: " + buildingId + " cannot be upgraded from level " + std::to_string(level));
    return false;
  }
  if (!Pay(price)) return false;
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  AbilitySaveData::Data* power = PowerOf(*row);
  // Has to come before the level rises: from level 1 this takes the Upgrade_fragment_01 amount,
  // while after the increment it would take Upgrade_fragment_02.
  power->FragmentCount -= GetNextUpgradeFragments(*row, level);
  level += 1;
  hub->BuildingSaveData.State.UpgradeBuilding(buildingId);
  platform::Ombrixkit::TrackCustomEvent("Upgrade", {{"BuildingId", buildingId}, {"Level", level}, {"Price", price}});
  power->Level = level;
  hub->AbilitySaveState.SetDirty();
  return true;
}

}  // namespace brelmoss
