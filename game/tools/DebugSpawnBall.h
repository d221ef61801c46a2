#pragma once

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/io/AssetRef.h"
#include "engine/ui/widgets/Button.h"
#include "game/match/balls/BallParameters.h"

namespace brelmoss {

// A developer's row of buttons in the match, one per ball power: a press puts the power into play
// for the local player at no cost (unless the player is out of the match).
class DebugSpawnBall : public engine::MonoBehaviour {
 public:
  std::vector<engine::AssetRef<BallParameters>> Powers;
  // Copied once per power as a child of this object; a copy shows the power's icon on the
  // button's graphic and, when the template has a text below it, the power's name.
  engine::Ref<engine::Button> ButtonPrefab;

  // One shown button per power of Powers, in order.
  void GenerateButtons();
  // The power acts for GameReferences::LocalPlayer as if bought, without taking coins.
  static void SpawnBall(const std::shared_ptr<BallParameters>& power);

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Start() override { GenerateButtons(); }
};

}  // namespace brelmoss
