#pragma once

#include "game/app/SingletonMB.h"

namespace brelmoss {

// Progression cheats and the builder shortcut, bound to buttons of the home scene of a debug
// build. The cheats change the live progression record of the player-data hub, read the worlds of
// the tuning asset, and follow the A/B manager's progression type (level progression without
// one); without a hub a cheat logs and changes nothing.
class DebugManager : public SingletonMB<DebugManager> {
 public:
  // One more clear on every map of the current world except its last (an entry is added where a
  // map has none), then the scene reloads. A current world the tuning asset lacks changes nothing.
  void UnlockAllWorldLevel();
  // Drops the current level's entry, if any, and reloads the scene.
  void LockCurrentLevel();
  // One more clear on the current level, then the progression moves on: conquest progression opens
  // the next world once the current one is complete; level progression makes the next map current
  // and opens its world, naming the world the player was in. The home screen is refreshed, and the
  // scene reloads when a world opened.
  void UnlockCurrentLevel();
  // Loads the builder scene.
  void LoadBuilder();
};

}  // namespace brelmoss
