#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/io/AssetRef.h"
#include "game/data/LootboxSaveData.h"
#include "game/rewards/LootboxParameters.h"

namespace brelmoss {

// The first lootbox asset of `assets` with that id, or nullptr.
std::shared_ptr<LootboxParameters> FindLootboxAsset(const std::vector<engine::AssetRef<LootboxParameters>>& assets,
                                                    const std::string& id);

// The held record that `data` names, or held.end(). A shown copy of a record still names it after
// its arrival has cleared IsNew, so IsNew is left out.
std::vector<LootboxSaveData::Data>::iterator FindHeldLootbox(std::vector<LootboxSaveData::Data>& held,
                                                              const LootboxSaveData::Data& data);

}  // namespace brelmoss
