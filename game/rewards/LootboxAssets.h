#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/io/AssetRef.h"
#include "game/rewards/LootboxParameters.h"

namespace brelmoss {

// The first lootbox asset of `assets` with that id, or nullptr.
std::shared_ptr<LootboxParameters> FindLootboxAsset(const std::vector<engine::AssetRef<LootboxParameters>>& assets,
                                                    const std::string& id);

}  // namespace brelmoss
