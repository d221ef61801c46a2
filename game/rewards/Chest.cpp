/*
 * Drives the chest's animator by state name, picks the visible look by chest kind and reports an
 * opening after a fixed delay.
 */
#include "game/rewards/Chest.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"

namespace brelmoss {

void Chest::Init(LootboxParameters::ChestType type) {
  Play("Idle");
  // Entries sharing a kind are all shown together; a kind without an entry leaves all the listed
  // objects hidden.
  for (const ChestTypes& look : TypeReferences) {
    if (engine::GameObject* object = look.Object.get()) object->SetActive(look.Type == type);
  }
}

void Chest::Open(std::function<void()> callback) {
  Play("Open");
  StartCoroutine(AfterOpen(std::move(callback)));
}

engine::Routine Chest::AfterOpen(std::function<void()> callback) {
  co_await engine::WaitForSeconds(OpenDelay);
  // Calling an empty std::function would throw, so Open may be given none.
  if (callback) callback();
}

void Chest::Bump() { Play("Bump"); }

void Chest::CloseInstant() { engine::Debug::Log("Close Chest"); }

void Chest::Play(const char* state) {
  if (engine::Animator* animator = references.Animator.get()) animator->Play(state);
}

void Chest::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.Animator);
  for (ChestTypes& look : TypeReferences) map.Remap(look.Object);
}

}  // namespace brelmoss
