/*
 * Places won lootboxes into the player's home slots. The slot rules live in LootboxSlots; this
 * code feeds them the server config and the unlocked world count, then appends a record to the
 * live save for each unit placed.
 */
#include "game/rewards/LootboxItemParameters.h"

#include <optional>

#include "engine/core/Debug.h"
#include "game/data/NakamaPlayerData.h"

namespace brelmoss {

std::optional<LootboxSlots> LootboxItemParameters::PlayerSlots() {
  NakamaPlayerData* records = NakamaPlayerData::Instance();
  if (!records) return std::nullopt;
  // LootboxSlots keeps a reference to the config's vector, so the result must not outlive the
  // loaded player data.
  return LootboxSlots{records->Config.LootboxLevelLock,
                      static_cast<int>(records->ProgressionSaveState.State.UnlockedWorlds.size())};
}

void LootboxItemParameters::OnClaim(int quantity) {
  if (!Lootbox) {
    engine::Debug::LogError("Lootbox item " + Id + " names no lootbox; nothing placed");
    return;
  }
  NakamaPlayerData* records = Records(quantity);
  if (!records) return;
  const LootboxSlots slots = *PlayerSlots();
  LootboxSaveData& lootboxes = records->LootboxSaveState.State;
  for (int unit = 0; unit < quantity; ++unit) {
    // The search runs again for each unit because the record pushed below takes its slot. With
    // slots 1 and 2 free and a quantity of 3, units go to 1 and 2 and the third is dropped.
    std::optional<int> slot = slots.FirstFree(lootboxes);
    if (!slot) continue;
    LootboxSaveData::Data held;
    held.LootboxId = Lootbox->Id;
    held.World = World;
    held.FromShop = false;
    held.Type = 0;
    held.ClaimTime = records->Server().ServerTime();
    held.Slot = *slot;
    held.IsNew = true;
    lootboxes.Lootboxes.push_back(std::move(held));
    records->LootboxSaveState.SetDirty();
  }
}

bool LootboxItemParameters::SlotFull() {
  std::optional<LootboxSlots> slots = PlayerSlots();
  NakamaPlayerData* records = NakamaPlayerData::Instance();
  // The test of slots comes first: without player data it ends the expression before records is
  // read.
  return !slots || !slots->FirstFree(records->LootboxSaveState.State);
}

}  // namespace brelmoss
