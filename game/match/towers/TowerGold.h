#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/io/PrefabRef.h"
#include "engine/routines/Routine.h"
#include "game/match/towers/TowerAbility.h"

namespace brelmoss {

// The gold ability: a coin above the tower pays its owner one match coin at a time, evenly over
// the power's Cooldown, every coin of its level paid before it goes. A purchase while it pays adds
// a payout of its own; the ability goes with the last coin or with its tower.
class TowerGold : public TowerAbility {
 public:
  struct EditorReferences {
    engine::PrefabRef CoinPrefab;
    // Emits one particle per coin paid.
    engine::Ref<engine::ParticleSystem> CoinParticleSystem;
    engine::Ref<engine::Transform> CoinStartPosition;
  };

  EditorReferences references;
  std::vector<int> GoldLevels{100, 200, 350};

  void OnActivateAbility(Player& owner, const TowerParameters& parameters) override;
  void TowerDestroyed() override { DestroyAbility(); }
  int GetCoins(int level) const { return GetByLevel(GoldLevels, level); }
  // Seconds between two coins; the whole Cooldown when there are none.
  float GetWaitTime(int coins) const;

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  engine::Routine Pay(int coins);

  engine::Ref<engine::GameObject> _coin;
  int _payouts = 0;
};

}  // namespace brelmoss
