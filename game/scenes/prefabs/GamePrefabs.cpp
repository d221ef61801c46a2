#include "game/scenes/prefabs/GamePrefabs.h"

#include "game/scenes/prefabs/BoardPrefabs.h"
#include "game/scenes/prefabs/EffectPrefabs.h"
#include "game/scenes/prefabs/LoginPrefabs.h"

namespace brelmoss {

void RegisterPrefabs() {
  BoardPrefabs::Register();
  EffectPrefabs::Register();
  LoginPrefabs::Register();
}

}  // namespace brelmoss
