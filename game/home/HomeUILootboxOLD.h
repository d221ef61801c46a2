#pragma once

#include "game/home/LootboxBar.h"

namespace brelmoss {

// The old variant's lootbox bar: every record in the bar's range shows in its slot. It slides away
// while a home sub-menu is open.
class HomeUILootboxOLD : public LootboxBar {
 protected:
  float HiddenY() const override { return -160.0f; }
  void Place(LootboxSlotView& slot, const LootboxSaveData::Data& data) override { slot.SetContent(data); }
};

}  // namespace brelmoss
