#pragma once

#include <string>

#include "engine/render/TextureRef.h"

namespace brelmoss {

class NakamaPlayerData;

// Base of everything the player can be given: stars, gems, power fragments, land pieces,
// lootboxes, shop bundles. Item assets are designer data shared by every list that names them; the
// reward tables also make fragment items at run time.
class ItemParameters {
 public:
  virtual ~ItemParameters() = default;

  // The power's id for fragments, the building id for land pieces, the store product id for shop items.
  std::string Id;
  // Shown by the reward tiles.
  engine::TextureRef Icon;

  template <class V>
  void Visit(V& v) {
    v("Id", Id);
    v("Icon", Icon);
  }

  // Grants `quantity` units by changing the live save records and marking them dirty. No claim
  // checks balances or limits.
  virtual void OnClaim(int quantity) = 0;

 protected:
  ItemParameters() = default;
  ItemParameters(const ItemParameters&) = default;

  // The records a claim changes; nullptr, with the refused claim logged, while no player data is loaded.
  NakamaPlayerData* Records(int quantity) const;
};

}  // namespace brelmoss
