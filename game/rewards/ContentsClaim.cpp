/*
 * Claims the items, passes them to the screen and only then clears the new flags, because the
 * screen's tiles read those flags while Show runs.
 */
#include "game/rewards/ContentsClaim.h"

#include <algorithm>

#include "game/data/NakamaPlayerData.h"
#include "game/rewards/ItemKinds.h"

namespace brelmoss {

void ClaimContents(const std::vector<ItemQuantity>& items, LootboxOpeningScreen* screen) {
  ClaimAll(items);
  const bool fragmentClaimed = std::any_of(items.begin(), items.end(), [](const ItemQuantity& entry) {
    return dynamic_cast<const FragmentItemParameters*>(entry.Item.get()) != nullptr;
  });
  if (screen) screen->Show(items);
  // Without a fragment in the list the flags stay as they are and the ability save is not marked
  // dirty.
  if (!fragmentClaimed) return;
  NakamaPlayerData* records = NakamaPlayerData::Instance();
  if (!records) return;
  for (AbilitySaveData::Data& ability : records->AbilitySaveState.State.Abilities) ability.IsNew = false;
  records->AbilitySaveState.SetDirty();
}

}  // namespace brelmoss
