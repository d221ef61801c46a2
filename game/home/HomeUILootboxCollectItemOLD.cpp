/*
 * Shows one reward as either a currency count or a fragment picture, chosen by the runtime type of
 * the item.
 */
#include "game/home/HomeUILootboxCollectItemOLD.h"

#include <string>

#include "engine/core/ReferenceMap.h"
#include "game/data/NakamaPlayerData.h"
#include "game/rewards/ItemIcon.h"
#include "game/rewards/ItemKinds.h"

namespace brelmoss {

void HomeUILootboxCollectItemOLD::SetContent(const ItemQuantity& entry) {
  // The entry is stored before its item is checked, so HasContent turns true even for an entry
  // that shows nothing.
  _item = entry;
  _hasContent = true;
  // Both parts go off first because a tile is filled again for later openings; a currency part
  // left on would stand beside the next fragment.
  if (engine::GameObject* currency = references.currencyRewardObject.get()) currency->SetActive(false);
  if (engine::GameObject* fragment = references.fragmentRewardObject.get()) fragment->SetActive(false);
  const ItemParameters* item = entry.Item.get();
  if (!item) return;
  if (dynamic_cast<const CurrencyItemParameters*>(item)) {
    if (engine::GameObject* currency = references.currencyRewardObject.get()) currency->SetActive(true);
    if (engine::Text* quantity = references.currencyQuantityText.get()) quantity->SetText(std::to_string(entry.Quantity));
    return;
  }
  if (!dynamic_cast<const FragmentItemParameters*>(item)) return;
  if (engine::GameObject* fragment = references.fragmentRewardObject.get()) fragment->SetActive(true);
  ShowIcon(references.fragmentIconImage.get(), item->Icon);
  const NakamaPlayerData* records = NakamaPlayerData::Instance();
  // Without player data there is no record to find, so the power is marked as new, just like one
  // the player has never held.
  const AbilitySaveData::Data* ability = records ? records->AbilitySaveState.State.GetAbility(item->Id) : nullptr;
  if (engine::GameObject* mark = references.fragmentNewObject.get()) mark->SetActive(!ability || ability->IsNew);
}

void HomeUILootboxCollectItemOLD::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.currencyRewardObject);
  map.Remap(references.currencyQuantityText);
  map.Remap(references.fragmentRewardObject);
  map.Remap(references.fragmentIconImage);
  map.Remap(references.fragmentNewObject);
}

}  // namespace brelmoss
