/*
 * A tile holds a currency group and a lootbox group, and the dynamic type of the reward's item
 * decides which one is switched on.
 */
#include "game/match/ui/UIGameWinRewardItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "game/rewards/ItemKinds.h"
#include "game/rewards/LootboxItemParameters.h"

namespace brelmoss {

void UIGameWinRewardItem::SetReward(const ItemQuantity& reward) {
  // Both groups go off first, so a reused tile never shows two kinds and an unknown kind leaves it
  // blank.
  if (references.currencyRewardObject) references.currencyRewardObject->SetActive(false);
  if (references.lootboxRewardObject) references.lootboxRewardObject->SetActive(false);
  const ItemParameters* item = reward.Item.get();
  // A dynamic_cast of a null pointer gives null, so a reward without an item fails both tests and
  // needs no check of its own.
  if (dynamic_cast<const CurrencyItemParameters*>(item)) {
    if (references.currencyRewardObject) references.currencyRewardObject->SetActive(true);
    if (references.currencyQuantityText) references.currencyQuantityText->SetText(std::to_string(reward.Quantity));
  } else if (dynamic_cast<const LootboxItemParameters*>(item)) {
    if (references.lootboxRewardObject) references.lootboxRewardObject->SetActive(true);
    engine::Image* icon = references.lootboxIconImage.get();
    // Without a picture the tile keeps its designed chest shape.
    if (icon && item->Icon) {
      const auto& texture = item->Icon.shared();
      icon->SetSprite(engine::Sprite::Create(
          texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()))));
      // White removes any tint set on the chest shape, which would otherwise colour the picture.
      icon->SetColor(engine::Color::white);
    }
  }
}

void UIGameWinRewardItem::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.currencyRewardObject);
  map.Remap(references.currencyQuantityText);
  map.Remap(references.lootboxRewardObject);
  map.Remap(references.lootboxIconImage);
}

}  // namespace brelmoss
