/*
 * Keeps a row of lootbox slot views in step with the player's slots and slides the panel holding
 * them. Initialize must run before SetLootbox, which finds views by slot index and leaves the
 * drawing of each record to the derived class through Place.
 */
#include "game/home/LootboxBar.h"

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/rewards/LootboxItemParameters.h"

namespace brelmoss {

void LootboxBar::Initialize() {
  // Views from an earlier call are destroyed first, so making the bar again does not double its
  // slots.
  for (const engine::Ref<LootboxSlotView>& slot : _lootboxes) {
    if (slot) Destroy(slot->gameObject());
  }
  _lootboxes.clear();
  LootboxSlotView* prefab = references.lootboxItemPrefab.get();
  const std::optional<LootboxSlots> slots = LootboxItemParameters::PlayerSlots();
  if (!prefab || !slots) {
    engine::Debug::LogError("LootboxBar: no slot template or no player data; the bar stays empty");
    return;
  }
  for (std::size_t i = 0; i < slots->LevelLock.size(); ++i) {
    LootboxSlotView* slot = Instantiate(prefab, prefab->transform()->parent());
    // The copy is switched on explicitly, so the template itself may stay inactive.
    slot->gameObject()->SetActive(true);
    slot->gameObject()->SetName("Slot " + std::to_string(i));
    _lootboxes.emplace_back(slot);
    // With three LevelLock entries the views are "Slot 0" to "Slot 2"; a locked one whose entry is
    // 2 reads "World 2".
    if (slots->IsUnlocked(static_cast<int>(i)))
      slot->SetState(LootboxSlotView::State::Empty);
    else
      slot->SetLocked(slots->LevelLock[i]);
  }
}

void LootboxBar::SetLootbox(const std::vector<LootboxSaveData::Data>& data) {
  for (const LootboxSaveData::Data& held : data) {
    // The range is checked before indexing: a bar of three slots takes records 0 to 2.
    if (held.Slot < 0 || static_cast<std::size_t>(held.Slot) >= _lootboxes.size()) continue;
    if (LootboxSlotView* slot = _lootboxes[static_cast<std::size_t>(held.Slot)].get()) Place(*slot, held);
  }
}

void LootboxBar::Show() {
  engine::RectTransform* container = references.container.get();
  if (!container) return;
  // Stops a slide still running, so that Show and Hide never pull the panel two ways at once.
  engine::Tweens::Kill(container);
  engine::DOAnchorPosY(container, 0.0f, 0.3f).SetEase(engine::Ease::OutBack);
}

void LootboxBar::Hide() {
  engine::RectTransform* container = references.container.get();
  if (!container) return;
  engine::Tweens::Kill(container);
  engine::DOAnchorPosY(container, HiddenY(), 0.3f).SetEase(engine::Ease::InBack);
}

void LootboxBar::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.container);
  map.Remap(references.lootboxItemPrefab);
  map.Remap(_lootboxes);
}

}  // namespace brelmoss
