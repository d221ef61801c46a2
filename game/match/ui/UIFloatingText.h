#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/app/ObjectPool.h"

namespace brelmoss {

// The coins that pop up over the board where the local player earns them.
class UIFloatingText : public engine::MonoBehaviour {
 public:
  // Pool of Coin sprites.
  engine::Ref<ObjectPool> coinPool;

  // The next coin of the pool at `position`: it rises 3 units in 1 s (out-back) and fades out
  // over the second half of that, then goes back to the pool.
  void ShowCoin(const engine::Vector3& position);

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
