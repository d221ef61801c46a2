#pragma once

#include <vector>

#include "game/data/IAPConfig.h"

namespace brelmoss {

// The server config object, read at login and never written by the game. Its JSON keys are the field
// names; a missing key keeps the default below, so a list the server does not give reads as empty.
// Every reader of a list copes with an empty one.
struct ConfigData {
  // Stars earned per second away.
  float OfflineStarRewardPerSecond = 0.04f;
  // Cap of one offline star reward.
  int OfflineStarRewardMax = 40;
  // Fragments needed to raise a power from level L, at index L.
  std::vector<int> AbilityFragmentCost;
  // Stars needed to raise a power from level L, at index L.
  std::vector<int> AbilityStarCost;
  // One entry per home lootbox slot: slot i is open when its value is below the number of unlocked
  // worlds.
  std::vector<int> LootboxLevelLock;
  IAPConfig IAP;

  template <class V>
  void Visit(V& v) {
    v("OfflineStarRewardPerSecond", OfflineStarRewardPerSecond);
    v("OfflineStarRewardMax", OfflineStarRewardMax);
    v("AbilityFragmentCost", AbilityFragmentCost);
    v("AbilityStarCost", AbilityStarCost);
    v("LootboxLevelLock", LootboxLevelLock);
    v("IAP", IAP);
  }
};

}  // namespace brelmoss
