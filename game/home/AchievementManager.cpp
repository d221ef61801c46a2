/*
 * Keeps counters in two layers and turns a change into validations. GetData looks in the temporary
 * map first and then in the store; the Set and Increment methods change one layer and then call
 * TriggerEvent, which tests the key's achievements. A reached achievement comes back through
 * Validate, which records it in the store and raises isDirty for LateUpdate to save. Without a
 * SaveStorage the temporary counters still work, while each store operation logs an error.
 */
#include "game/home/AchievementManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/app/SingletonMB.h"
#include "game/config/ABTestManager.h"
#include "game/home/Achievement.h"

namespace brelmoss {
namespace {

engine::Ref<AchievementManager>& Registered() {
  // Being local to the function, the reference is constructed on first use, whichever of Awake and
  // Instance comes first.
  static engine::Ref<AchievementManager> instance;
  return instance;
}

}  // namespace

AchievementManager* AchievementManager::Instance() { return Registered().get(); }

void AchievementManager::Awake() { Registered() = this; }

void AchievementManager::LateUpdate() {
  if (!isDirty) return;
  // Cleared before saving, so a change marked while Save runs is saved in the next frame. Several
  // marks within one frame lead to one save.
  isDirty = false;
  if (AchievementPersistentStorage* storage = Storage("Save")) storage->Save();
}

AchievementPersistentStorage* AchievementManager::Storage(const char* operation) const {
  AchievementPersistentStorage* storage = SaveStorage.get();
  if (!storage) engine::Debug::LogError(std::string("AchievementManager.") + operation + ": no SaveStorage");
  return storage;
}

int AchievementManager::GetData(AchievementKeys key) const {
  // A temporary value hides the stored one even when it is 0: with 0 set here and 5 stored, the
  // result is 0 until the temporary value is deleted or reset.
  if (auto found = _temporaryDataStore.find(key); found != _temporaryDataStore.end()) return found->second;
  AchievementPersistentStorage* storage = Storage("GetData");
  return storage ? storage->GetData(key) : 0;
}

void AchievementManager::SetTemporaryData(AchievementKeys key, int value) {
  _temporaryDataStore[key] = value;
  TriggerEvent(key);
}

void AchievementManager::IncrementTemporaryData(AchievementKeys key, int increment) {
  // A missing key starts at 0, not at the stored value: with 5 stored, a first increment of 3
  // makes GetData return 3.
  _temporaryDataStore[key] += increment;
  TriggerEvent(key);
}

void AchievementManager::DeleteTemporaryData(AchievementKeys key) { _temporaryDataStore.erase(key); }

void AchievementManager::ResetTemporaryData() { _temporaryDataStore.clear(); }

void AchievementManager::SetPersistentData(AchievementKeys key, int value) {
  if (AchievementPersistentStorage* storage = Storage("SetPersistentData")) storage->SetPersistentData(key, value);
  // Listeners read through GetData, so while a temporary value is set for this key they are tested
  // against it and not against the value just stored.
  TriggerEvent(key);
}

void AchievementManager::IncrementPersistentData(AchievementKeys key, int increment) {
  if (AchievementPersistentStorage* storage = Storage("IncrementPersistentData"))
    storage->IncrementPersistentData(key, increment);
  TriggerEvent(key);
}

void AchievementManager::DeletePersistentData(AchievementKeys key) {
  if (AchievementPersistentStorage* storage = Storage("DeletePersistentData")) storage->DeletePersistentData(key);
}

void AchievementManager::Validate(const std::string& achievementId) {
  if (AchievementPersistentStorage* storage = Storage("Validate")) storage->Validate(achievementId);
  isDirty = true;
}

bool AchievementManager::IsValidated(const std::string& achievementId) const {
  AchievementPersistentStorage* storage = Storage("IsValidated");
  return storage && storage->IsValidated(achievementId);
}

void AchievementManager::StartListening(AchievementKeys key, std::shared_ptr<Achievement> listener) {
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  // The variant is checked at registration only; with no ABTestManager in the scene nothing is
  // registered either.
  if (!abTests || !abTests->OldVersion()) return;
  _eventDictionary[key].push_back(std::move(listener));
}

void AchievementManager::StopListening(AchievementKeys key, const std::shared_ptr<Achievement>& listener) {
  // Compares pointers, not ids, and removes each registration of that object, so one call undoes a
  // double StartListening.
  if (auto found = _eventDictionary.find(key); found != _eventDictionary.end()) std::erase(found->second, listener);
}

void AchievementManager::TriggerEvent(AchievementKeys key) {
  auto found = _eventDictionary.find(key);
  if (found == _eventDictionary.end()) return;
  // A validation's effect may start or stop listeners; walk the list as it stood.
  const std::vector<std::shared_ptr<Achievement>> listeners = found->second;
  // The copied pointers keep the listeners alive during the walk. One stopped midway is still
  // tested; one added midway waits for the key's next trigger.
  for (const std::shared_ptr<Achievement>& listener : listeners) {
    if (listener->IsValid()) listener->Validate();
  }
}

}  // namespace brelmoss
