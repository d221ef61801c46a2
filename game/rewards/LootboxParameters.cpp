/*
 * Produces the contents of an opened lootbox without touching the save. The A/B variant decides
 * between weighted draws from the asset's own list and a chest from the shared reward tables.
 */
#include "game/rewards/LootboxParameters.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/config/ABTestManager.h"
#include "game/config/DataManager.h"
#include "game/rewards/RewardData.h"

namespace brelmoss {

std::vector<ItemQuantity> LootboxParameters::OpenLootbox() const {
  ABTestManager* abTests = ABTestManager::Instance();
  // With no A/B test manager present the new variant applies.
  if (abTests && abTests->OldVersion()) return DrawPossibleContent();
  const RewardData* tables = DataManager::RewardInfos();
  if (!tables) {
    engine::Debug::LogError("Lootbox " + Id + " cannot open: the reward tables are not loaded yet");
    return {};
  }
  return tables->GetNewChest(World, Type);
}

std::vector<ItemQuantity> LootboxParameters::DrawPossibleContent() const {
  std::vector<ItemQuantity> contents;
  if (PossibleContent.empty()) {
    engine::Debug::LogError("Lootbox " + Id + " has no PossibleContent to draw from");
    return contents;
  }
  for (int draw = 0; draw < RewardCount; ++draw) {
    float sum = 0.0f;
    for (const WeightedItem& entry : PossibleContent) sum += entry.Probability;
    // Weights need not add up to 1. With weights 1 and 3 the sum is 4; a draw of 2.5 passes the
    // first entry, leaving 1.5, which is below 3 and picks the second.
    float r = engine::Random::Range(0.0f, sum);
    // The last entry is the fallback when rounding or a draw equal to the sum leaves r unmatched.
    const WeightedItem* drawn = &PossibleContent.back();
    for (const WeightedItem& entry : PossibleContent) {
      if (r < entry.Probability) {
        drawn = &entry;
        break;
      }
      r -= entry.Probability;
    }
    const engine::AssetRef<ItemParameters>& item = drawn->Item.Item;
    auto held = std::find_if(contents.begin(), contents.end(),
                             [&item](const ItemQuantity& entry) { return entry.Item == item; });
    if (held != contents.end()) {
      ++held->Quantity;
    } else {
      contents.emplace_back(item, 1);
    }
  }
  return contents;
}

}  // namespace brelmoss
