#pragma once

#include "game/home/LootboxSlotView.h"

namespace brelmoss {

// A lootbox slot of the new variant's home screen: the chest manager opens its lootbox, and a
// lootbox won in the last match waits with empty icons until its chest has flown in.
class HomeUILootboxItem : public LootboxSlotView {
 public:
  using LootboxSlotView::SetContent;
  // SetContent(data), then, while the lootbox's arrival is still to play, both icons shrink to nothing.
  void SetContent(const LootboxSaveData::Data& data, bool waiting);
  // The icons grow back in 0.2 s; in the new variant the record loses IsNew (lootbox record dirty).
  void AnimateContentFill();

 protected:
  // NewLootBoxParameters by id, its World set to the record's; else the old variant's list.
  std::shared_ptr<LootboxParameters> FindLootbox(const LootboxSaveData::Data& data) const override;
  // Through the chest manager, with the new opening screen.
  bool Open() override;
};

}  // namespace brelmoss
