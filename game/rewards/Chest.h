#pragma once

#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/rewards/LootboxParameters.h"

namespace brelmoss {

// The animated chest of the opening screen and of the chests flying into the home slots: one look
// per chest kind, and an animator with the states "Idle", "Open" and "Bump".
class Chest : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::Animator> Animator;
  };
  struct ChestTypes {
    LootboxParameters::ChestType Type = LootboxParameters::ChestType::WOOD;
    engine::Ref<engine::GameObject> Object;
  };

  EditorReferences references;
  std::vector<ChestTypes> TypeReferences;

  // Plays "Idle" and shows exactly the looks of `type`.
  void Init(LootboxParameters::ChestType type);
  // Plays "Open"; `callback` follows 0.25 s later, unless the chest is gone by then.
  void Open(std::function<void()> callback);
  void Bump();
  void CloseInstant();

  void RemapReferences(engine::ReferenceMap& map) override;

  static constexpr float OpenDelay = 0.25f;

 private:
  void Play(const char* state);
  engine::Routine AfterOpen(std::function<void()> callback);
};

}  // namespace brelmoss
