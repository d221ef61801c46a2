#pragma once

#include <memory>
#include <string>

#include "engine/io/JsonParse.h"
#include "engine/io/PrefabRef.h"
#include "game/app/AbilityParameters.h"

namespace brelmoss {

class Ball;

// A ball power: buying it launches one ball of its kind for the buyer from the buyer's main
// tower. Ball powers are shared assets (made with std::make_shared, as the asset loader does), so
// a ball can keep the power that launched it.
class BallParameters : public AbilityParameters, public std::enable_shared_from_this<BallParameters> {
 public:
  // The template of the ball kind: an object with a Ball on its root.
  engine::PrefabRef Prefab;
  // The kind's designer values for both variants, {"settings": {...}, "newSettings": {...}}, set
  // on every ball of the power; null for a kind without settings.
  engine::json::Json Settings;

  template <class V>
  void Visit(V& v) {
    AbilityParameters::Visit(v);
    v("Prefab", Prefab);
    v("Settings", Settings);
  }

  // The description with every "{X}" replaced by the kind's power value at that level.
  std::string GetDescription(int level) const override;
  // The kind's power value at that level; 0 when the template makes no ball.
  int GetPowerValue(int level) const;

 protected:
  // One ball of the kind, bound to `p` at once. Outside a match (no ball manager) nothing is
  // launched and an error is logged.
  void OnActivateAbility(Player& p) override;
  // The ball launched by OnActivateAbility, or nullptr when there was none.
  Ball* Launch(Player& p);
};

}  // namespace brelmoss
