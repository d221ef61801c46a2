/*
 * Registers a builder that makes an object with a Player component and nothing else.
 */
#include "game/scenes/prefabs/PlayerPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "game/match/Player.h"

namespace brelmoss {

void PlayerPrefabs::Register() {
  engine::Prefabs::Register(Player, [] {
    engine::GameObject* object = engine::GameObject::Create(Player);
    // The namespace is spelled out because plain Player means the name constant inside this
    // member.
    object->AddComponent<brelmoss::Player>();
    return object;
  });
}

}  // namespace brelmoss
