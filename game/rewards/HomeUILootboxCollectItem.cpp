/*
 * Fills and reveals one reward tile. SetContent picks the currency or the picture group by the
 * item's type and leaves the texts of a picture tile hidden; ShowInfos reveals them later, either
 * through DelayedInfos once the tile is out or directly for the summary. Whether a power is new is
 * decided once, in SetContent, and kept in _isNew, so later changes to the player's records do not
 * alter the tile.
 */
#include "game/rewards/HomeUILootboxCollectItem.h"

#include <string>

#include "engine/core/ReferenceMap.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/UIPowerSelectionList.h"
#include "game/match/towers/TowerParameters.h"
#include "game/rewards/ItemIcon.h"
#include "game/rewards/ItemKinds.h"

namespace brelmoss {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.get()) target->SetActive(shown);
}

void SetShown(const engine::Ref<engine::Text>& text, bool shown) {
  if (engine::Text* target = text.get()) target->gameObject()->SetActive(shown);
}

// No player data and no record for the id both count as new; otherwise the record's own flag
// decides.
bool IsNewPower(const std::string& powerId) {
  const NakamaPlayerData* records = NakamaPlayerData::Instance();
  const AbilitySaveData::Data* ability = records ? records->AbilitySaveState.State.GetAbility(powerId) : nullptr;
  return !ability || ability->IsNew;
}

}  // namespace

void HomeUILootboxCollectItem::SetContent(const ItemQuantity& entry) {
  _item = entry;
  // Both groups go off first, so an empty entry or an item type not handled below leaves a tile
  // with neither shown.
  SetShown(references.currencyRewardObject, false);
  SetShown(references.fragmentRewardObject, false);
  const ItemParameters* item = entry.Item.get();
  if (!item) return;
  engine::Image* icon = references.fragmentIconImage.get();
  if (dynamic_cast<const CurrencyItemParameters*>(item)) {
    SetShown(references.currencyRewardObject, true);
    if (engine::Text* quantity = references.currencyQuantityText.get()) quantity->SetText(std::to_string(entry.Quantity));
    return;
  }
  if (const auto* fragments = dynamic_cast<const FragmentItemParameters*>(item)) {
    SetShown(references.fragmentRewardObject, true);
    if (const AbilityParameters* power = fragments->ability.get()) {
      // The pictures stay the template's where the content has none; the tint tells powers apart.
      if (const auto* tower = dynamic_cast<const TowerParameters*>(power); tower && icon)
        icon->SetColor(UIPowerSelectionList::TowerColorOf(*tower));
      ShowIcon(icon, power->IconNew);
    }
    _isNew = IsNewPower(item->Id);
  } else if (dynamic_cast<const GroundItemParameters*>(item)) {
    // Land pieces never carry the new mark.
    _isNew = false;
    SetShown(references.fragmentRewardObject, true);
    ShowIcon(icon, item->Icon);
  } else {
    return;
  }
  SetShown(references.fragmentNewObject, false);
  SetShown(references.FragmentCounter, false);
  if (engine::Text* earned = references.NbEarned.get()) {
    earned->SetText("x" + std::to_string(entry.Quantity));
    // Hidden with its text already set, so ShowInfos only has to switch it on and grow it.
    earned->gameObject()->SetActive(false);
  }
}

void HomeUILootboxCollectItem::ShowInfos(bool showFragments) {
  SetShown(references.fragmentNewObject, _isNew);
  SetShown(references.FragmentCounter, showFragments);
  if (engine::Text* earned = references.NbEarned.get()) {
    earned->gameObject()->SetActive(true);
    engine::Transform* transform = earned->transform();
    // ShowInfos can run twice in quick succession, from the delay and from the summary. Dropping
    // the earlier tween keeps two from driving the same scale.
    engine::Tweens::Kill(transform);
    transform->SetLocalScale(engine::Vector3::zero);
    engine::DOScale(transform, 1.0f, 0.2f);
  }
}

void HomeUILootboxCollectItem::DelayedInfos(float delay) { StartCoroutine(DelayedInfosRoutine(delay)); }

engine::Routine HomeUILootboxCollectItem::DelayedInfosRoutine(float delay) {
  // The wait suspends only this routine; the caller goes on at once.
  co_await engine::WaitForSeconds(delay);
  ShowInfos(false);
}

void HomeUILootboxCollectItem::HideInfos() {
  SetShown(references.fragmentNewObject, false);
  SetShown(references.FragmentCounter, false);
  SetShown(references.NbEarned, false);
}

void HomeUILootboxCollectItem::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.currencyRewardObject);
  map.Remap(references.currencyQuantityText);
  map.Remap(references.fragmentRewardObject);
  map.Remap(references.fragmentIconImage);
  map.Remap(references.fragmentNewObject);
  map.Remap(references.FragmentCounter);
  map.Remap(references.NbEarned);
}

}  // namespace brelmoss
