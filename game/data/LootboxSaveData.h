#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/BaseSaveData.h"

namespace brelmoss {

// Save record of the lootboxes the player holds, in the slots and from the shop.
class LootboxSaveData : public BaseSaveData {
 public:
  // One held lootbox; a new one has every field at zero.
  struct Data {
    // Id of the lootbox asset.
    std::string LootboxId;
    // World index (0 for the first world) of the lootbox's reward table.
    int World = 0;
    // A shop chest (bought, or the free chest) rather than a slot lootbox.
    bool FromShop = false;
    // Never read by the game; kept so a stored value is written back as it was.
    int Type = 0;
    // Backend game-clock Unix seconds when the lootbox was added.
    std::int64_t ClaimTime = 0;
    // Slot index; -1 for a shop chest.
    int Slot = 0;
    // Until the home screen has played the lootbox's arrival.
    bool IsNew = false;

    template <class V>
    void Visit(V& v) {
      v("LootboxId", LootboxId);
      v("World", World);
      v("FromShop", FromShop);
      v("Type", Type);
      v("ClaimTime", ClaimTime);
      v("Slot", Slot);
      v("IsNew", IsNew);
    }
  };

  // In the order the lootboxes were added.
  std::vector<Data> Lootboxes;

  template <class V>
  void Visit(V& v) {
    v("Lootboxes", Lootboxes);
  }

  // Copies the list whole.
  bool OnLoad(const std::string& payload, std::string* error = nullptr) override;
};

}  // namespace brelmoss
