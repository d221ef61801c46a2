/*
 * Forwards counter calls to the running scene's manager, looked up anew on each call, so nothing
 * here goes stale when the scene changes. The forwarded Set and Increment calls also test the
 * achievements listening to the key, so one call may end in a validation.
 */
#include "game/home/AchievementCounters.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/home/AchievementManager.h"

namespace brelmoss::AchievementCounters {
namespace {

AchievementManager* Manager(const std::string& what) {
  AchievementManager* manager = AchievementManager::Instance();
  // A key name as `what` gives, for example, "No AchievementManager in the scene: WonGame
  // skipped".
  if (!manager) engine::Debug::LogError("No AchievementManager in the scene: " + what + " skipped");
  return manager;
}

}  // namespace

int GetData(AchievementKeys key) {
  AchievementManager* manager = Manager("reading " + KeyName(key));
  return manager ? manager->GetData(key) : 0;
}

void SetTemporaryData(AchievementKeys key, int value) {
  if (AchievementManager* manager = Manager(KeyName(key))) manager->SetTemporaryData(key, value);
}

void ResetTemporaryData() {
  if (AchievementManager* manager = Manager("resetting the match counters")) manager->ResetTemporaryData();
}

void SetPersistentData(AchievementKeys key, int value) {
  if (AchievementManager* manager = Manager(KeyName(key))) manager->SetPersistentData(key, value);
}

void IncrementPersistentData(AchievementKeys key, int increment) {
  if (AchievementManager* manager = Manager(KeyName(key))) manager->IncrementPersistentData(key, increment);
}

// The manager's persistent setters do not raise its isDirty flag, so a change made through them
// needs this call, or a validation, before LateUpdate saves the store.
void SetDirty() {
  if (AchievementManager* manager = Manager("saving the counters")) manager->SetDirty();
}

}  // namespace brelmoss::AchievementCounters
