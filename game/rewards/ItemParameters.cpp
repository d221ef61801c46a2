/*
 * Looks up the loaded player's records for a claim and hands a reward list to its items, one entry
 * after another.
 */
#include "game/rewards/ItemParameters.h"

#include "engine/core/Debug.h"
#include "game/data/NakamaPlayerData.h"
#include "game/rewards/ItemQuantity.h"

namespace brelmoss {

NakamaPlayerData* ItemParameters::Records(int quantity) const {
  NakamaPlayerData* records = NakamaPlayerData::Instance();
  if (!records)
    engine::Debug::LogError("Cannot grant " + std::to_string(quantity) + " x " + Id + ": no player data is loaded");
  return records;
}

void ClaimAll(const std::vector<ItemQuantity>& items) {
  for (const ItemQuantity& entry : items) {
    // OnClaim returns nothing, so an item that refuses its claim does not stop the entries after
    // it.
    if (entry.Item) entry.Item->OnClaim(entry.Quantity);
  }
}

}  // namespace brelmoss
