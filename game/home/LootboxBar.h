#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/data/LootboxSaveData.h"
#include "game/home/LootboxSlotView.h"

namespace brelmoss {

// What both variants' lootbox bars share: one slot view per entry of the server config's
// LootboxLevelLock, locked until enough worlds are unlocked, and a panel that slides in and out.
// Which records a bar shows, and how, is the variant's.
class LootboxBar : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    // The bar's panel, slid in and out.
    engine::Ref<engine::RectTransform> container;
    // The slot view template; its copies go under its parent.
    engine::Ref<LootboxSlotView> lootboxItemPrefab;
  };

  EditorReferences references;

  // Makes the slot views: empty where unlocked, else locked with the world count they wait for.
  // A slot locked now stays locked until the bar is made again, at the next home start.
  void Initialize();
  // Shows each record of the list in its slot; records outside the bar are passed over, and slots
  // without a record keep their state.
  void SetLootbox(const std::vector<LootboxSaveData::Data>& data);
  // The panel slides to y 0 (out-back) or down to HiddenY (in-back), in 0.3 s.
  void Show();
  void Hide();

  // The slot views, index = slot index.
  const std::vector<engine::Ref<LootboxSlotView>>& Slots() const { return _lootboxes; }

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  virtual float HiddenY() const = 0;
  // Shows one record of the bar's range in `slot`.
  virtual void Place(LootboxSlotView& slot, const LootboxSaveData::Data& data) = 0;

 private:
  std::vector<engine::Ref<LootboxSlotView>> _lootboxes;
};

}  // namespace brelmoss
