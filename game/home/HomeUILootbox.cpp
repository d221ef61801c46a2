/*
 * Fills one slot of the bar from a lootbox record, passing over shop chests and queueing new
 * lootboxes with the chest manager.
 */
#include "game/home/HomeUILootbox.h"

#include "engine/core/Debug.h"
#include "game/home/HomeUILootboxItem.h"
#include "game/rewards/ChestManager.h"

namespace brelmoss {

void HomeUILootbox::Place(LootboxSlotView& slot, const LootboxSaveData::Data& data) {
  if (data.FromShop) return;
  auto* view = dynamic_cast<HomeUILootboxItem*>(&slot);
  if (!view) {
    engine::Debug::LogError("HomeUILootbox: slot " + std::to_string(data.Slot) + " is not a new-variant slot view");
    return;
  }
  if (data.IsNew) {
    if (ChestManager* chests = ChestManager::Instance()) chests->AddWaitingSlot(*view);
  }
  // IsNew doubles as the waiting flag, which shrinks both icons to 0.
  view->SetContent(data, data.IsNew);
}

}  // namespace brelmoss
