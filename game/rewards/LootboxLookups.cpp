/*
 * Finds lootbox assets by id and held lootbox records by value, both with a linear walk that gives
 * the first match.
 */
#include "game/rewards/LootboxLookups.h"

#include <algorithm>

namespace brelmoss {

std::shared_ptr<LootboxParameters> FindLootboxAsset(const std::vector<engine::AssetRef<LootboxParameters>>& assets,
                                                    const std::string& id) {
  for (const auto& asset : assets) {
    if (asset && asset->Id == id) return asset.shared();
  }
  return nullptr;
}

std::vector<LootboxSaveData::Data>::iterator FindHeldLootbox(std::vector<LootboxSaveData::Data>& held,
                                                              const LootboxSaveData::Data& data) {
  // Six fields together serve as the identity of a record. The iterator points into `held`, so use
  // it before anything is added to or erased from that vector.
  return std::find_if(held.begin(), held.end(), [&data](const LootboxSaveData::Data& entry) {
    return entry.LootboxId == data.LootboxId && entry.World == data.World && entry.FromShop == data.FromShop &&
           entry.Type == data.Type && entry.ClaimTime == data.ClaimTime && entry.Slot == data.Slot;
  });
}

}  // namespace brelmoss
