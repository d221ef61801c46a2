#pragma once

#include "game/app/PersistentManager.h"

namespace brelmoss {

// The application object of a new game made from this one's skeleton: App without a tuning asset,
// for a game played with one finger. The game itself runs App.
class AppTemplate : public PersistentManager<AppTemplate> {
 public:
  // Frames per second asked of the engine when the object starts.
  int targetFPS = 30;

 protected:
  // Multi-touch goes off before the frame rate is set.
  void Start() override;
};

}  // namespace brelmoss
