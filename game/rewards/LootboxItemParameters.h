#pragma once

#include "engine/io/AssetRef.h"
#include "game/rewards/ItemParameters.h"
#include "game/rewards/LootboxParameters.h"
#include "game/rewards/LootboxSlots.h"

namespace brelmoss {

// A lootbox won as a reward: each unit goes into the lowest free unlocked lootbox slot.
class LootboxItemParameters : public ItemParameters {
 public:
  // World index given to the placed lootbox.
  int World = 0;
  engine::AssetRef<LootboxParameters> Lootbox;

  template <class V>
  void Visit(V& v) {
    ItemParameters::Visit(v);
    v("World", World);
    v("Lootbox", Lootbox);
  }

  // A unit that finds no free unlocked slot is dropped without notice; callers that must not lose
  // it test SlotFull first.
  void OnClaim(int quantity) override;
  // Whether no unlocked slot is free (also when there is no slot, or no unlocked one).
  static bool SlotFull();
  // The slots of the loaded player; nullopt while no player data is loaded.
  static std::optional<LootboxSlots> PlayerSlots();
};

}  // namespace brelmoss
