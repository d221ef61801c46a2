/*
 * Decides which home slots are open and free, and how long a held lootbox still has to wait.
 */
#include "game/rewards/LootboxSlots.h"

#include <algorithm>

#include "game/rewards/LootboxParameters.h"

namespace brelmoss {

bool LootboxSlots::IsUnlocked(int slot) const {
  // The range check comes first, so any slot number may be passed in. With locks 0, 1, 3 and two
  // unlocked worlds, slots 0 and 1 are open and slot 2 is not.
  return slot >= 0 && static_cast<std::size_t>(slot) < LevelLock.size() &&
         LevelLock[static_cast<std::size_t>(slot)] < UnlockedWorldCount;
}

std::optional<int> LootboxSlots::FirstFree(const LootboxSaveData& lootboxes) const {
  for (int slot = 0; static_cast<std::size_t>(slot) < LevelLock.size(); ++slot) {
    if (!IsUnlocked(slot)) continue;
    const bool taken = std::any_of(lootboxes.Lootboxes.begin(), lootboxes.Lootboxes.end(),
                                   [slot](const LootboxSaveData::Data& held) { return held.Slot == slot; });
    if (!taken) return slot;
  }
  return std::nullopt;
}

std::int64_t RemainingSeconds(const LootboxSaveData::Data& held, const LootboxParameters& asset, std::int64_t now) {
  // Claimed at 1000 with a duration of 60, a lootbox has 30 seconds left at 1030.
  return held.ClaimTime + asset.OpeningDurationInS - now;
}

}  // namespace brelmoss
