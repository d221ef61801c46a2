#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/home/AchievementKeys.h"
#include "game/home/AchievementPersistentStorage.h"

namespace brelmoss {

class Achievement;

// The achievement counters of the running scene: per-match counters held here, persistent ones in
// the store the scene chose (SaveStorage), and the achievements listening to each key. A counter
// change tests every achievement listening to its key and validates those that reached their
// objective. Listeners are registered in the old variant only; in the new variant the counters
// still count and are saved, but nothing is validated.
//
// Instance() is the manager that woke last, until its scene goes; it is not kept across scene
// loads. Code that may run where no manager exists (the match, the home scene) raises counters
// through AchievementCounters, which logs the miss instead.
class AchievementManager : public engine::MonoBehaviour {
 public:
  static AchievementManager* Instance();

  // The persistent store, set by the scene before the manager's first frame.
  engine::Ref<AchievementPersistentStorage> SaveStorage;
  // The store is saved at the end of this frame (in LateUpdate).
  bool isDirty = false;

  // The per-match counter when one is set for the key, else the stored one.
  int GetData(AchievementKeys key) const;

  // Per-match counters; Set and Increment test the key's listeners afterwards.
  void SetTemporaryData(AchievementKeys key, int value);
  void IncrementTemporaryData(AchievementKeys key, int increment);
  void DeleteTemporaryData(AchievementKeys key);
  // Forgets every per-match counter (match set-up).
  void ResetTemporaryData();
  const std::map<AchievementKeys, int>& TemporaryDataStore() const { return _temporaryDataStore; }

  // Persistent counters, changed in the store at once; Set and Increment test the key's listeners
  // afterwards. With the backend store the change is written once the store is saved.
  void SetPersistentData(AchievementKeys key, int value);
  void IncrementPersistentData(AchievementKeys key, int increment);
  void DeletePersistentData(AchievementKeys key);

  // Stores the validation and saves the store at the end of the frame.
  void Validate(const std::string& achievementId);
  bool IsValidated(const std::string& achievementId) const;

  // Old variant only: `listener` is tested whenever `key` changes, after those registered before
  // it. In the new variant nothing is registered.
  void StartListening(AchievementKeys key, std::shared_ptr<Achievement> listener);
  void StopListening(AchievementKeys key, const std::shared_ptr<Achievement>& listener);
  // Validates, in registration order, each listener of `key` that has reached its objective.
  void TriggerEvent(AchievementKeys key);

  // Saves the store at the end of this frame (victory, home skin count).
  void SetDirty() { isDirty = true; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  AchievementPersistentStorage* Storage(const char* operation) const;

  std::map<AchievementKeys, std::vector<std::shared_ptr<Achievement>>> _eventDictionary;
  std::map<AchievementKeys, int> _temporaryDataStore;
};

}  // namespace brelmoss
