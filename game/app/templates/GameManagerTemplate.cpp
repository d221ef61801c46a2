#include "game/app/templates/GameManagerTemplate.h"

namespace brelmoss {

void GameManagerTemplate::GameInit() {
  if (HasGameInit) return;
  HasGameInit = true;
  HasGameStarted = false;
  HasGameEnded = false;
}

}  // namespace brelmoss
