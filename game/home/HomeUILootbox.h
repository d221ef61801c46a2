#pragma once

#include "game/home/LootboxBar.h"

namespace brelmoss {

// The new variant's lootbox bar: slot lootboxes only (shop chests are the chest manager's), and a
// lootbox still marked new waits, with empty icons, for the chest manager to fly its chest in.
class HomeUILootbox : public LootboxBar {
 protected:
  float HiddenY() const override { return -250.0f; }
  void Place(LootboxSlotView& slot, const LootboxSaveData::Data& data) override;
};

}  // namespace brelmoss
