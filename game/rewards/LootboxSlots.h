#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/LootboxSaveData.h"

namespace brelmoss {

class LootboxParameters;

// The home screen's lootbox slots: as many as the server config's LootboxLevelLock has entries;
// slot i is unlocked while LootboxLevelLock[i] is below the number of unlocked worlds.
struct LootboxSlots {
  const std::vector<int>& LevelLock;
  int UnlockedWorldCount = 0;

  bool IsUnlocked(int slot) const;
  // The lowest unlocked slot that no held lootbox names; none when every unlocked slot is taken or
  // no slot is unlocked.
  std::optional<int> FirstFree(const LootboxSaveData& lootboxes) const;
};

// Seconds until a slot lootbox can be opened: ClaimTime + OpeningDurationInS - now; below 0 it can.
std::int64_t RemainingSeconds(const LootboxSaveData::Data& held, const LootboxParameters& asset, std::int64_t now);

}  // namespace brelmoss
