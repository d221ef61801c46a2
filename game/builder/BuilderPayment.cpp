// BuilderManager: gems, the game's one payment, and the upgrade rule the buildings show.

#include "engine/core/Debug.h"
#include "game/builder/BuilderManager.h"
#include "game/builder/BuilderUIManager.h"
#include "game/data/NakamaPlayerData.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {

// Having exactly the cost is enough. Without player data nothing can be bought, not even at cost
// 0.
bool BuilderManager::CanBuy(int cost) {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  return hub && hub->CurrencySaveState.State.HardCurrency >= cost;
}

bool BuilderManager::Pay(int cost) {
  // A negative cost would give gems.
  if (cost < 0) {
    engine::Debug::LogError("Pay: refused a negative cost of " + std::to_string(cost) + " gems");
    return false;
  }
  // A true result also proves that the player data exists, which is why the pointer below is used
  // without a test.
  if (!CanBuy(cost)) return false;
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  // A reference, so the event below reports the balance after the payment: 50 gems and a cost of
  // 20 send quantity 20 and remaining 30.
  int& gems = hub->CurrencySaveState.State.HardCurrency;
  gems -= cost;
  hub->CurrencySaveState.SetDirty();
  if (BuilderUIManager* ui = BuilderUIManager::Instance()) ui->UpdateCoins();
  platform::Ombrixkit::TrackCustomEvent("Spend", {{"quantity", cost}, {"remaining", gems}});
  return true;
}

int BuilderManager::ExtractUpgradePrice(const RCM_BuildingsData& row, int level) {
  // The row's Upgrade flag wins over its price columns. A level outside 1 to 5 also gives 0, so 0
  // means there is no price for this level.
  if (!row.Upgrade()) return 0;
  switch (level) {
    case 1: return row.Upgrade_01_price();
    case 2: return row.Upgrade_02_price();
    case 3: return row.Upgrade_03_price();
    case 4: return row.Upgrade_04_price();
    case 5: return row.Upgrade_05_price();
    default: return 0;
  }
}

bool BuilderManager::IsUpgradable(Building& building) {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) return false;
  const AbilitySaveData::Data* power = hub->AbilitySaveState.State.GetAbility(building.Datas().Ability_unlocked());
  // Only fragments are compared here, not gems. Level 1 needs Upgrade_fragment_01 and level 2
  // needs Upgrade_fragment_02; from level 3 on the answer is false however many fragments there
  // are.
  return power && building.Level() <= 2 && power->FragmentCount >= building.GetNextUpgradeFragments();
}

}  // namespace brelmoss
