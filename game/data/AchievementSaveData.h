#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/BaseSaveData.h"

namespace brelmoss {

// Save record of the persistent achievement counters and the validated achievements.
class AchievementSaveData : public BaseSaveData {
 public:
  // One persistent counter.
  struct Data {
    // The counter key's name ("WonGame", "ConvertedSquare", ...).
    std::string AchievementId;
    int Value = 0;

    template <class V>
    void Visit(V& v) {
      v("AchievementId", AchievementId);
      v("Value", Value);
    }
  };

  std::vector<Data> Achievements;
  // Ids of the validated achievements.
  std::vector<std::string> ValidatedAchievements;
  // Game-clock Unix seconds of the last victory.
  std::int64_t LastGamePlayedTime = 0;

  template <class V>
  void Visit(V& v) {
    v("Achievements", Achievements);
    v("ValidatedAchievements", ValidatedAchievements);
    v("LastGamePlayedTime", LastGamePlayedTime);
  }

  // Copies all three fields, the lists whole.
  bool OnLoad(const std::string& payload, std::string* error = nullptr) override;

  // The first counter with that id, or null. Valid until Achievements changes.
  Data* GetValue(const std::string& id);
  // Whether the achievement has been validated.
  bool IsUnlocked(const std::string& id) const;
};

}  // namespace brelmoss
