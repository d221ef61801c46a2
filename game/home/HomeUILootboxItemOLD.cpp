/*
 * Opens a held lootbox in place on the home screen. FindLootbox resolves the record's id to its
 * lootbox asset; Open takes the record out of the player's save and passes the contents to the old
 * opening screen.
 */
#include "game/home/HomeUILootboxItemOLD.h"

#include "engine/core/Debug.h"
#include "game/app/App.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUILootboxCollectOLD.h"
#include "game/rewards/ContentsClaim.h"
#include "game/rewards/LootboxLookups.h"

namespace brelmoss {

std::shared_ptr<LootboxParameters> HomeUILootboxItemOLD::FindLootbox(const LootboxSaveData::Data& data) const {
  return FindLootboxAsset(App::Parameters().LootboxParameters, data.LootboxId);
}

bool HomeUILootboxItemOLD::Open() {
  NakamaPlayerData* records = NakamaPlayerData::Instance();
  if (!records || !_lootbox) return false;
  std::vector<LootboxSaveData::Data>& held = records->LootboxSaveState.State.Lootboxes;
  const auto record = FindHeldLootbox(held, _currentLootboxSaveData);
  if (record == held.end()) {
    engine::Debug::LogWarning("HomeUILootboxItemOLD: lootbox " + _currentLootboxSaveData.LootboxId +
                              " is no longer held; it was opened already");
    return false;
  }
  // The record leaves the save before the contents are claimed, so a repeated Open no longer finds
  // it and returns false above. The iterator points into held, so nothing may change that list
  // between the search and this line.
  held.erase(record);
  records->LootboxSaveState.SetDirty();
  HomeManager* home = HomeManager::Instance();
  HomeUILootboxCollectOLD* screen = home ? home->references.lootboxCollectOld.get() : nullptr;
  if (!screen) engine::Debug::LogError("HomeUILootboxItemOLD: no opening screen; the contents are granted unseen");
  ClaimContents(_lootbox->OpenLootbox(), screen);
  return true;
}

}  // namespace brelmoss
