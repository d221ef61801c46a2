#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"
#include "game/match/towers/TowerAbility.h"

namespace brelmoss {

// The speed-up ability: every ball of the owner speeds up for a while. In the new variant a ring
// above the tower empties over the boost and the ability goes 0.2 s after; in the old variant it
// goes at once. A level whose duration is 0 or less gives no boost.
class TowerSpeedUp : public TowerAbility {
 public:
  float SpeedMultipler = 2.0f;
  float SpeedPerLevel = 0.2f;
  // The countdown display above the tower.
  engine::Ref<engine::GameObject> ChronoObject;
  // The countdown ring; its material's "_Arc2" is the degrees still shown.
  engine::Ref<engine::Renderer> FillSprite;
  std::vector<float> LevelSpeeds{1.5f, 1.75f, 2.0f};
  std::vector<float> DurationPerLevel{15.0f, 15.0f, 15.0f};

  void OnActivateAbility(Player& owner, const TowerParameters& parameters) override;
  float GetSpeedLevel() const { return GetByLevel(LevelSpeeds, Level()); }
  float GetDuration() const { return GetByLevel(DurationPerLevel, Level()); }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  engine::Routine Countdown(float duration);
};

// The old variant's speed ability: the same boost at every level, and gone at once.
class OldTowerSpeed : public TowerAbility {
 public:
  struct AbilitySettings {
    float Duration = 10.0f;
  };

  float Duration = 10.0f;
  int DurationPerLevel = 1;
  float SpeedMultipler = 2.0f;
  float SpeedPerLevel = 0.2f;
  AbilitySettings settings;

  void OnActivateAbility(Player& owner, const TowerParameters& parameters) override;
};

}  // namespace brelmoss
