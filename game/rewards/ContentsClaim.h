#pragma once

#include <vector>

#include "game/rewards/ItemQuantity.h"

namespace brelmoss {

// A screen that shows an opened lootbox's contents tile by tile; the home scene's opening screens
// implement it.
class LootboxOpeningScreen {
 public:
  virtual ~LootboxOpeningScreen() = default;
  // Builds the tiles now: fragment tiles read the ability records' IsNew flags as they are.
  virtual void Show(const std::vector<ItemQuantity>& items) = 0;
};

// The old variant's opening screen of the home scene, found by type by the shop's lootbox packs.
class OldLootboxOpeningScreen : public LootboxOpeningScreen {};

// Grants an opened lootbox's list and shows it: every item is claimed in list order, then the list
// goes to `screen` (none: nothing is shown), and only then, when a fragment was claimed, every
// ability record's IsNew is cleared, so a power first obtained here shows as new exactly once.
void ClaimContents(const std::vector<ItemQuantity>& items, LootboxOpeningScreen* screen);

}  // namespace brelmoss
