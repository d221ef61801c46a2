#pragma once

#include "game/home/AchievementPersistentStorage.h"

namespace brelmoss {

// The achievement store in the device's local preferences: one integer preference per counter,
// named after its key ("WonGame"), and for each validated achievement a string preference
// named after its id followed by "_v", holding "".
class AchievementPlayerPrefsStorage : public AchievementPersistentStorage {
 public:
  int GetData(AchievementKeys key) const override;
  void SetPersistentData(AchievementKeys key, int newData) override;
  void IncrementPersistentData(AchievementKeys key, int increment) override;
  void DeletePersistentData(AchievementKeys key) override;
  void Validate(const std::string& achievementId) override;
  bool IsValidated(const std::string& achievementId) const override;
  // Writes the preferences out.
  void Save() override;
};

}  // namespace brelmoss
