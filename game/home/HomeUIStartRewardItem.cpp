/*
 * Fills one reward tile by switching on at most one of two child objects, chosen by the runtime
 * type of the item. Filling starts by hiding both, so a tile can be filled again without traces of
 * its last reward.
 */
#include "game/home/HomeUIStartRewardItem.h"

#include <string>

#include "engine/core/ReferenceMap.h"
#include "engine/render/Sprite.h"
#include "game/rewards/ItemKinds.h"
#include "game/rewards/LootboxItemParameters.h"

namespace brelmoss {

void HomeUIStartRewardItem::SetContent(const ItemQuantity* item) {
  engine::GameObject* currency = references.currencyRewardObject.get();
  engine::GameObject* lootbox = references.lootboxRewardObject.get();
  if (currency) currency->SetActive(false);
  if (lootbox) lootbox->SetActive(false);
  // A null entry, or one without an item, ends here and leaves the tile empty.
  if (!item || !item->Item) return;
  if (dynamic_cast<const CurrencyItemParameters*>(item->Item.get())) {
    if (currency) currency->SetActive(true);
    // A Quantity of 250 becomes the text "250"; the lootbox branch shows no quantity.
    if (engine::Text* quantity = references.currencyQuantityText.get()) quantity->SetText(std::to_string(item->Quantity));
  } else if (const auto* chest = dynamic_cast<const LootboxItemParameters*>(item->Item.get())) {
    if (lootbox) lootbox->SetActive(true);
    engine::Image* icon = references.lootboxIconImage.get();
    // Without an icon of its own the tile keeps the chest picture the scene gave it.
    if (icon && chest->Icon) {
      const engine::Texture2D& texture = *chest->Icon;
      // The sprite covers the whole texture, so a 128 by 64 icon gives Rect(0, 0, 128, 64), with
      // its pivot at the centre.
      icon->SetSprite(engine::Sprite::Create(chest->Icon.shared(),
                                             engine::Rect(0, 0, static_cast<float>(texture.width()),
                                                          static_cast<float>(texture.height())),
                                             engine::Vector2(0.5f, 0.5f)));
    }
  }
}

void HomeUIStartRewardItem::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.currencyRewardObject);
  map.Remap(references.currencyQuantityText);
  map.Remap(references.lootboxRewardObject);
  map.Remap(references.lootboxIconImage);
}

}  // namespace brelmoss
