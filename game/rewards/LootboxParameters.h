#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/TextureRef.h"
#include "game/rewards/ItemQuantity.h"

namespace brelmoss {

// A lootbox (chest) asset. Won lootboxes wait in the home screen's slots until their opening time
// has passed; shop chests are opened at once. Opening grants nothing by itself: callers run the
// contents claim on the list it gives.
class LootboxParameters {
 public:
  // Picks the reward tables (new variant) and the chest's look; the tuning asset's lootbox lists
  // are indexed by it.
  enum class ChestType { WOOD = 0, SILVER = 1, GOLD = 2 };

  ChestType Type = ChestType::WOOD;
  // Stored in the lootbox save record.
  std::string Id;
  engine::TextureRef Icon;
  // Seconds from entering a slot until the lootbox can be opened.
  std::int64_t OpeningDurationInS = 60;
  // Draws of the old variant.
  int RewardCount = 1;
  // The old variant's draw entries; the entries' own quantities are not used.
  std::vector<WeightedItem> PossibleContent;
  // World index for the new variant's reward tables; a saved lootbox's world is put here before it
  // is shown or opened.
  int World = 1;

  template <class V>
  void Visit(V& v) {
    v("Type", Type);
    v("Id", Id);
    v("Icon", Icon);
    v("OpeningDurationInS", OpeningDurationInS);
    v("RewardCount", RewardCount);
    v("PossibleContent", PossibleContent);
    v("World", World);
  }

  // The contents: the reward tables' chest of World and Type in the new variant (empty, with an
  // error line, while the tables are not built); RewardCount weighted draws in the old one, one
  // entry per distinct item in the order of first draws.
  std::vector<ItemQuantity> OpenLootbox() const;

 private:
  std::vector<ItemQuantity> DrawPossibleContent() const;
};

}  // namespace brelmoss
