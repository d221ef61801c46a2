#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace brelmoss {

// The floating coin that rises over the board when coins are earned; the HUD pools, places and
// fades it.
class Coin : public engine::MonoBehaviour {
 public:
  // The coin picture.
  engine::Ref<engine::SpriteRenderer> CoinRenderer;

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
