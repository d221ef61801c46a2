#pragma once

#include "game/home/AchievementPersistentStorage.h"

namespace brelmoss {

class AchievementSaveData;

// The achievement store on the backend: the achievement save record of the player-data hub. A
// change stays in the live record until Save marks it dirty for the hub's save loop. Without a
// hub every read gives 0 and every change is dropped, each with an error line.
class AchievementNakamaStorage : public AchievementPersistentStorage {
 public:
  int GetData(AchievementKeys key) const override;
  // A key without an entry gets one appended.
  void SetPersistentData(AchievementKeys key, int newData) override;
  void IncrementPersistentData(AchievementKeys key, int increment) override;
  void DeletePersistentData(AchievementKeys key) override;
  void Validate(const std::string& achievementId) override;
  bool IsValidated(const std::string& achievementId) const override;
  // Marks the record dirty.
  void Save() override;

 private:
  static AchievementSaveData* Record(const char* operation);
};

}  // namespace brelmoss
