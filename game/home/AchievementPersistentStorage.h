#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "game/home/AchievementKeys.h"

namespace brelmoss {

// Where the persistent achievement counters and the validations live; the scene picks one
// store for its AchievementManager. Counters missing from the store read as 0.
class AchievementPersistentStorage : public engine::MonoBehaviour {
 public:
  virtual int GetData(AchievementKeys key) const = 0;
  virtual void SetPersistentData(AchievementKeys key, int newData) = 0;
  virtual void IncrementPersistentData(AchievementKeys key, int increment) = 0;
  virtual void DeletePersistentData(AchievementKeys key) = 0;
  // Records the achievement as validated; a second call changes nothing.
  virtual void Validate(const std::string& achievementId) = 0;
  virtual bool IsValidated(const std::string& achievementId) const = 0;
  // Makes the changes since the last call permanent.
  virtual void Save() = 0;

 protected:
  AchievementPersistentStorage() = default;
  AchievementPersistentStorage(const AchievementPersistentStorage&) = default;
};

}  // namespace brelmoss
