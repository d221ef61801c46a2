#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/SingletonMB.h"
#include "game/builder/IslandLevel.h"

namespace brelmoss {

// The builder scene's screen: the gem counter and the island XP gauge with its level.
class BuilderUIManager : public SingletonMB<BuilderUIManager> {
 public:
  struct EditorReferences {
    // The gem counter.
    engine::Ref<engine::Text> FeezText;
    // The XP gauge, filled by amount 0..1.
    engine::Ref<engine::Image> GaujeFiller;
    engine::Ref<engine::Text> XPText;
    engine::Ref<engine::Text> LvlText;
  };

  EditorReferences references;

  // The island's level and XP, which the gauge shows.
  IslandLevel Island;

  // The gem counter shows HardCurrency.
  void UpdateCoins();
  // "xp/maxXP" and the gauge at xp / max; the level text "Level " + level. Animated, a gauge that
  // would go back (a level was gained) first fills up, restarts from empty and writes the new
  // level only when it has reached its place.
  void SetXP(int xp, int max, int level, bool animate);

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  engine::Tween _xpTween;
};

}  // namespace brelmoss
