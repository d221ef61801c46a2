#pragma once

#include "engine/io/AssetRef.h"
#include "game/app/AbilityParameters.h"
#include "game/rewards/ItemParameters.h"

namespace brelmoss {

// Stars in the old variant; gems (counted up on the home screen) in the new one.
class CurrencyItemParameters : public ItemParameters {
 public:
  void OnClaim(int quantity) override;
};

// Fragments of a power; the first fragments of a power the player never had make it known at level 0.
class FragmentItemParameters : public ItemParameters {
 public:
  engine::AssetRef<AbilityParameters> ability;

  template <class V>
  void Visit(V& v) {
    ItemParameters::Visit(v);
    v("ability", ability);
  }

  void OnClaim(int quantity) override;
};

// A land piece for the island builder's inventory; its Id is the piece's building id.
class GroundItemParameters : public ItemParameters {
 public:
  void OnClaim(int quantity) override;
};

// A material; claiming it changes nothing.
class MaterialItemParameters : public ItemParameters {
 public:
  bool Stackable = false;

  template <class V>
  void Visit(V& v) {
    ItemParameters::Visit(v);
    v("Stackable", Stackable);
  }

  void OnClaim(int) override {}
};

}  // namespace brelmoss
