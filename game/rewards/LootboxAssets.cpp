/*
 * Finds a lootbox asset by its exact, case-sensitive id with a linear walk; unset references are
 * skipped.
 */
#include "game/rewards/LootboxAssets.h"

namespace brelmoss {

std::shared_ptr<LootboxParameters> FindLootboxAsset(const std::vector<engine::AssetRef<LootboxParameters>>& assets,
                                                    const std::string& id) {
  for (const auto& asset : assets) {
    if (asset && asset->Id == id) return asset.shared();
  }
  return nullptr;
}

}  // namespace brelmoss
