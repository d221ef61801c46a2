#include "game/builder/Building.h"

#include "engine/core/Debug.h"
#include "game/builder/BuilderManager.h"
#include "game/data/NakamaPlayerData.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {

// The upgrade rule of Building, beside the island's gem payments it pays with.
bool Building::Upgrade() {
  if (!BuilderManager::IsUpgradable(*this)) {
    engine::Debug::LogWarning("Upgrade: " + Id + " cannot be upgraded from level " + std::to_string(_level));
    return false;
  }
  const int price = _upgradePrice;
  if (!BuilderManager::Pay(price)) return false;
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  const RCM_BuildingsData& row = Datas();
  // IsUpgradable has found the power's entry.
  AbilitySaveData::Data* power = hub->AbilitySaveState.State.GetAbility(row.Ability_unlocked());
  power->FragmentCount -= GetNextUpgradeFragments();
  hub->AbilitySaveState.SetDirty();
  _level += 1;
  hub->BuildingSaveData.State.UpgradeBuilding(Id);
  platform::Ombrixkit::TrackCustomEvent("Upgrade", {{"BuildingId", Id}, {"Level", _level}, {"Price", price}});
  Refresh();
  power->Level = _level;
  return true;
}

}  // namespace brelmoss
