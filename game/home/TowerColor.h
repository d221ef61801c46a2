#pragma once

#include "engine/io/AssetRef.h"
#include "game/home/SkinParameters.h"
#include "game/match/towers/TowerParameters.h"

namespace brelmoss {

// One player colour of the colour table, keyed by the id of its ball skin.
struct TowerColor {
  // The ball skin of this colour.
  engine::AssetRef<BallSkinParameters> SkinParameter;
  // The tower power opponents may not bring while the local player plays the default tower in
  // this colour (the power's own colour would be this one); may be empty.
  engine::AssetRef<TowerParameters> ExcludedTowers;

  template <class V>
  void Visit(V& v) {
    v("SkinParameter", SkinParameter);
    v("ExcludedTowers", ExcludedTowers);
  }
};

}  // namespace brelmoss
