#pragma once

#include "game/home/LootboxSlotView.h"

namespace brelmoss {

// A lootbox slot of the old variant's home screen: its lootbox opens in place, with the home
// scene's old opening screen.
class HomeUILootboxItemOLD : public LootboxSlotView {
 protected:
  // The old variant's list by id.
  std::shared_ptr<LootboxParameters> FindLootbox(const LootboxSaveData::Data& data) const override;
  // Grants the contents, shows them on the old opening screen and removes the record; refused
  // (false) when the record is no longer held.
  bool Open() override;
};

}  // namespace brelmoss
