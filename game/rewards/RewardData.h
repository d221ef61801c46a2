#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/config/RCM_BuildingsData.h"
#include "game/config/RCM_Chests.h"
#include "game/config/RCM_Rewards.h"
#include "game/config/SheetTable.h"
#include "game/match/balls/BallParameters.h"
#include "game/match/towers/TowerParameters.h"
#include "game/rewards/ItemKinds.h"
#include "game/rewards/ItemQuantity.h"
#include "game/rewards/LootboxParameters.h"

namespace brelmoss {

// The new variant's reward tables, built once from the rewards, buildings and chests sheets: which
// chest kind a won level gives, what a chest holds in a world, and which powers a world's chests
// can hold. The one instance is DataManager::RewardInfos().
class RewardData {
 public:
  using ChestType = LootboxParameters::ChestType;

  // The weight table of one chest kind in one world. Every rewards row adds its own entry, so two
  // rows naming one power are drawn and counted apart; a weight of 0 still makes an entry.
  struct ChestRewards {
    std::vector<std::pair<std::shared_ptr<ItemParameters>, int>> Rewards;
    ChestType Type = ChestType::WOOD;

    // Draws with GetChestItemParameters, then groups: one entry per distinct item, in the order of
    // first draws.
    std::vector<ItemQuantity> GetChest(int quantity) const;
    // Full passes over the entries until at least `quantity` items are drawn; each pass keeps an
    // entry when a uniform draw is at most weight / total. Every entry kept in the last pass stays,
    // so the result can hold more than `quantity` items. Empty when the total weight is 0 or less.
    std::vector<std::shared_ptr<ItemParameters>> GetChestItemParameters(int quantity) const;
    int TotalWeight() const;
    // A bridge piece one time in five, else the ground piece.
    static std::shared_ptr<ItemParameters> GetRandomGround();
  };

  // Null sheets read as empty ones.
  RewardData(std::shared_ptr<const SheetTable<RCM_Rewards>> rewards,
             std::shared_ptr<const SheetTable<RCM_BuildingsData>> buildings,
             std::shared_ptr<const SheetTable<RCM_Chests>> chests);

  // Draws a chest kind by the chests rows' chances (PickChestType of a uniform draw). `world` is not used.
  ChestType GetChestType(int world) const;
  // The kind that a draw r in [0, 1] picks: walking the rows in sheet order, the first "Wood",
  // "Silver" or "Gold" row whose running share of the chances reaches r; WOOD when none does.
  ChestType PickChestType(float r) const;
  // The contents of a chest of `chestType` in world index `world`; worlds past the last table use
  // the last one. Empty for an unknown kind or a kind without tables.
  std::vector<ItemQuantity> GetNewChest(int world, ChestType chestType) const;
  std::vector<ItemQuantity> GetRandomChest(int world) const { return GetNewChest(world, GetChestType(world)); }
  // Whether some chest of world index `world` can hold fragments of that very power.
  bool TowerAllowedInWorld(const TowerParameters* towerParam, int world) const;
  bool BonusAllowedInWorld(const BallParameters* ballParam, int world) const;
  // The item of a rewards row id: the ground piece for "ground", else a new fragment item of the
  // power unlocked by the first matching "Bonus" or "Tower" building row; nullptr for none.
  std::shared_ptr<ItemParameters> FindItemParameters(const std::string& id) const;

  // Filled only under WOOD, from the chests row "Wood"; nothing reads it.
  std::map<ChestType, int> ChestOpenTimes;

 private:
  const std::vector<ChestRewards>* Tables(ChestType type) const;
  bool AllowedInWorld(const AbilityParameters* power, int world) const;
  int FragmentCount(const std::string& chestId) const;

  std::shared_ptr<const SheetTable<RCM_Rewards>> _rewards;
  std::shared_ptr<const SheetTable<RCM_BuildingsData>> _buildingDatas;
  std::shared_ptr<const SheetTable<RCM_Chests>> _chestsData;
  std::vector<ChestRewards> _woodChests;
  std::vector<ChestRewards> _silverChests;
  std::vector<ChestRewards> _goldChests;
  // Per world index: the fragment items with a non-zero weight in some chest kind of that world.
  std::vector<std::vector<std::shared_ptr<FragmentItemParameters>>> _availableItems;
};

}  // namespace brelmoss
