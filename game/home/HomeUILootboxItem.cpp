/*
 * Looks up the slot's lootbox asset, keeps the icons at scale 0 until the chest has arrived, then
 * grows them back and clears the new mark in both the slot's copy and the saved record.
 */
#include "game/home/HomeUILootboxItem.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/App.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/rewards/LootboxLookups.h"
#include "game/rewards/ChestManager.h"

namespace brelmoss {
namespace {

// A duration of 0 or less sets the scale at once; any other starts a tween.
void ScaleIcon(const engine::Ref<engine::Image>& icon, float scale, float duration) {
  engine::Image* image = icon.get();
  if (!image) return;
  if (duration <= 0.0f)
    image->transform()->SetLocalScale({scale, scale, scale});
  else
    engine::DOScale(image->transform(), scale, duration);
}

}  // namespace

std::shared_ptr<LootboxParameters> HomeUILootboxItem::FindLootbox(const LootboxSaveData::Data& data) const {
  const GameParameters& parameters = App::Parameters();
  if (std::shared_ptr<LootboxParameters> asset = FindLootboxAsset(parameters.NewLootBoxParameters, data.LootboxId)) {
    // The method is const, yet it writes to the asset it returns; assets from the old list come
    // back as they are.
    asset->World = data.World;
    return asset;
  }
  return FindLootboxAsset(parameters.LootboxParameters, data.LootboxId);
}

void HomeUILootboxItem::SetContent(const LootboxSaveData::Data& data, bool waiting) {
  SetContent(data);
  if (!waiting) return;
  ScaleIcon(references.lootboxIconWaitingImage, 0.0f, 0.0f);
  ScaleIcon(references.lootboxIconOpenImage, 0.0f, 0.0f);
}

void HomeUILootboxItem::AnimateContentFill() {
  ScaleIcon(references.lootboxIconWaitingImage, 1.0f, 0.2f);
  ScaleIcon(references.lootboxIconOpenImage, 1.0f, 0.2f);
  const ABTestManager* ab = ABTestManager::Instance();
  if (ab && ab->OldVersion()) return;
  // The slot's own copy is cleared before the saved record is looked for, so it loses the mark
  // even when no record is found.
  _currentLootboxSaveData.IsNew = false;
  NakamaPlayerData* records = NakamaPlayerData::Instance();
  if (!records || !_hasLootbox) return;
  // Held by reference, so that clearing IsNew below reaches the saved state and not a copy.
  std::vector<LootboxSaveData::Data>& held = records->LootboxSaveState.State.Lootboxes;
  const auto record = FindHeldLootbox(held, _currentLootboxSaveData);
  // A lootbox no longer held has nothing to save, and the state isn't marked dirty.
  if (record == held.end()) return;
  record->IsNew = false;
  records->LootboxSaveState.SetDirty();
}

bool HomeUILootboxItem::Open() {
  ChestManager* chests = ChestManager::Instance();
  if (!chests) {
    engine::Debug::LogError("HomeUILootboxItem: no chest manager; the lootbox stays in its slot");
    return false;
  }
  // The chest manager's answer is passed on as the result.
  return chests->OpenChest(_currentLootboxSaveData, 0);
}

}  // namespace brelmoss
