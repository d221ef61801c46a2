#pragma once

#include <utility>
#include <vector>

#include "engine/io/AssetRef.h"
#include "game/rewards/ItemParameters.h"

namespace brelmoss {

// The reward unit: an item with a count. Every reward list of the game is a list of these.
struct ItemQuantity {
  engine::AssetRef<ItemParameters> Item;
  int Quantity = 0;

  ItemQuantity() = default;
  ItemQuantity(engine::AssetRef<ItemParameters> item, int quantity) : Item(std::move(item)), Quantity(quantity) {}

  template <class V>
  void Visit(V& v) {
    v("Item", Item);
    v("Quantity", Quantity);
  }
};

// One entry of an old-variant lootbox's possible contents; Probability is a relative weight.
struct WeightedItem {
  ItemQuantity Item;
  float Probability = 0.0f;

  template <class V>
  void Visit(V& v) {
    v("Item", Item);
    v("Probability", Probability);
  }
};

// Calls OnClaim of each item with its quantity, in list order; entries without an item are skipped.
void ClaimAll(const std::vector<ItemQuantity>& items);

}  // namespace brelmoss
