/*
 * Calls the Register method of ten template families one after another, so that a single call
 * fills engine::Prefabs.
 */
#include "game/scenes/prefabs/GamePrefabs.h"

#include "game/scenes/prefabs/AbilityPrefabs.h"
#include "game/scenes/prefabs/BallPrefabs.h"
#include "game/scenes/prefabs/BallSkinPrefabs.h"
#include "game/scenes/prefabs/BoardPrefabs.h"
#include "game/scenes/prefabs/CharacterPrefabs.h"
#include "game/scenes/prefabs/EffectPrefabs.h"
#include "game/scenes/prefabs/HomePrefabs.h"
#include "game/scenes/prefabs/LoginPrefabs.h"
#include "game/scenes/prefabs/PlayerPrefabs.h"
#include "game/scenes/prefabs/TowerPrefabs.h"

namespace brelmoss {

// A template can be found by name once its family has registered, so a new family needs its call
// added here, and scenes that use the names must be built afterwards.
void RegisterPrefabs() {
  BallSkinPrefabs::Register();
  BoardPrefabs::Register();
  CharacterPrefabs::Register();
  EffectPrefabs::Register();
  HomePrefabs::Register();
  LoginPrefabs::Register();
  BallPrefabs::Register();
  TowerPrefabs::Register();
  AbilityPrefabs::Register();
  PlayerPrefabs::Register();
}

}  // namespace brelmoss
